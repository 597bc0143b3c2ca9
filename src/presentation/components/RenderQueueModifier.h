#pragma once
// Three ways of keeping effect renderers drawn in the right order: a fixed queue for the particles of a template, and
// a queue just in front of or behind a widget of the interface, kept in step with the call that draws the widget.

#include <vector>

#include "platform/scene/Behaviour.h"

namespace vuror::platform {
class Material;
class MeshRenderer;
class ParticleSystem;
class Renderer;
class Widget;
}  // namespace vuror::platform

namespace vuror {

class RenderQueue : public Behaviour {
public:
    std::vector<AssetRef<Material>> mat;
    Handle<MeshRenderer> meshRender;
    std::vector<Handle<ParticleSystem>> particles;
    int renderQueue = 4000;

private:
    void OnCreation() override;
};

class RenderQueueModifier : public Behaviour {
public:
    enum class RenderType { FRONT = 0, BACK = 1 };

    void SetTargetRenderType(Handle<Widget> widget, RenderType type);

    Handle<Widget> mtarget;
    RenderType mtype = RenderType::FRONT;

private:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

    std::vector<Handle<Renderer>> _renderers;
    int _lastQueue = 0;
};

class ControlParticle : public Behaviour {
public:
    /// Every renderer of its tree, inactive ones too.
    void CollectObjects();
    void SetWidget(Handle<Widget> widget, int offset);
    /// Puts the shared materials of `renders` just after the widget's draw call, every frame.
    void SetRenderQueue();

    std::vector<Handle<Renderer>> renders;
    bool active = false;

private:
    void OnFirstFrame() override;
    void OnFrame() override { SetRenderQueue(); }
    void OnDestruction() override { active = false; }

    Handle<Widget> widget;
    int rendererQOffset = 0;
};

}  // namespace vuror
