#pragma once
// The smaller texture animators of effect templates and scene objects: random or timed cells of a frame sheet, a
// material scrolling by a step each frame, and a bobbing, turning wave. `UVSetOffset` only carries values.

#include "platform/base/Curve.h"
#include "platform/scene/Behaviour.h"

namespace vuror::platform {
class Material;
class Renderer;
}  // namespace vuror::platform

namespace vuror {

/// Shows a random cell of its sheet each frame.
class UVdhC : public Behaviour {
public:
    float scrollSpeed = 5;
    int countX = 4;
    int countY = 4;
    Vec2 offsetVector{0, 0};
    Vec2 singleTexSize{0, 0};
    float frame = 0;
    bool _isHaveDetailTex = false;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Handle<Renderer> renderer_;
};

/// Shows the cell that the game time has reached.
class UVdh : public Behaviour {
public:
    int scrollSpeed = 5;
    int countX = 4;
    int countY = 4;
    bool _isHasDetailTex = false;
    float offsetX = 0;
    float offsetY = 0;
    Value singleTexSize;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Handle<Renderer> renderer_;
};

/// Scrolls a material that its renderers share, by a step each frame.
class UVFlow : public Behaviour {
public:
    float xSpeed = 0.1f;
    float ySpeed = 0.1f;
    float xCur = 0;
    float yCur = 0;
    float xScale = 1;
    float yScale = 1;
    AssetRef<Material> mat;

private:
    void OnFrame() override;
};

class UVSetOffset : public Behaviour {
public:
    float offsetX = 0;
    float offsetY = 0;
    float scaleX = 1;
    float scaleY = 1;
};

/// Scrolls its first material copy by a physics step's worth each drawn frame.
class test_uv : public Behaviour {
public:
    float xspeed = 0;
    float yspeed = 0;
    Vec2 v2{0, 0};

private:
    void OnFirstFrame() override { v2 = {0, 0}; }
    void OnFrame() override;
};

/// Lifts its object along its own z by a curve repeating with the game time, and turns it about that axis.
class WaveController : public Behaviour {
public:
    /// Degrees a second.
    float rotationY = 0;
    float scaleY = 0.2f;
    float scaleX = 1;
    Curve positionY;

private:
    void OnFrame() override;
};

}  // namespace vuror
