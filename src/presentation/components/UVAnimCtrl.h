#pragma once
// Plays a frame sheet on its renderer's material copies, cell by cell and row by row, or scrolls their texture
// offset by a fixed step each frame.

#include "platform/scene/Behaviour.h"

namespace vuror::platform {
class Renderer;
}

namespace vuror {

class UVAnimCtrl : public Behaviour {
public:
    bool isEnable() const { return _isEnable; }
    /// True enables the component again.
    void SetIsEnable(bool enable);
    void UpdateFrame();

    bool loop = true;
    /// Cells a second.
    float scrollSpeed = 5;
    float countX = 4;
    float countY = 4;
    float offsetX = 0;
    float offsetY = 0;
    Vec2 singleTextureSize{0, 0};
    float _frame = 0;
    float stepx = 0;
    float stepy = 0;
    bool isOffset = false;
    // Per frame, not per second.
    float ox = 0;
    float oy = 0;
    bool _isEnable = true;

private:
    void OnCreation() override;
    void OnFrame() override;
    /// False when the sheet or the scroll has ended and the materials stay as they are.
    bool Step();

    Handle<Renderer> renderer_;
};

}  // namespace vuror
