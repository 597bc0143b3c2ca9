#pragma once
// Two arrow buttons that move a scroll bar smoothly, by one interval a click and one full range a second.

#include "platform/scene/Behaviour.h"

namespace vuror::platform {
class Panel;
class ScrollBar;
}  // namespace vuror::platform

namespace vuror {

class ClickToDragBtn : public Behaviour {
public:
    enum class Orientation { None, Left, Right };

    Handle<ScrollBar> scrollbar;
    float interval = 0;
    Handle<SceneObject> leftBtn;
    Handle<SceneObject> rightBtn;
    // Templates may store these; nothing reads them.
    Orientation orientaion = Orientation::Left;
    Handle<Panel> draggablePanel;
    Vec4 vector;

private:
    void OnCreation() override;
    void OnLateFrame() override;
    void StepLeft(Handle<SceneObject> button);
    void StepRight(Handle<SceneObject> button);

    /// The direction and the target of the running move.
    Orientation orientation = Orientation::None;
    float scrollValue = 0;
};

}  // namespace vuror
