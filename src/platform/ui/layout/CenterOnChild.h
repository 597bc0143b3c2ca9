#pragma once
// Makes the scroll view around it come to rest with one of its object's children in the middle.

#include "platform/scene/Behaviour.h"
#include "platform/ui/CallbackList.h"

namespace vuror::platform {

class ScrollView;

class CenterOnChild : public Behaviour {
public:
    /// Run when another child has been chosen.
    CallbackList onCenter;

    Handle<SceneObject> centeredObject() const { return centered_; }
    void CenterOn(Handle<Transform> child);
    /// Chooses the child nearest to where the view would stop.
    void Recenter();

protected:
    void OnFirstFrame() override;

private:
    void OnLateFrame() override;
    Handle<ScrollView> view() const;

    Handle<SceneObject> centered_;
    bool isFirstLateFrame_ = true;
};

}  // namespace vuror::platform
