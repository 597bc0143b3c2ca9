/*
 * Writes render queues into the materials of effect renderers. `RenderQueue` does it once at
 * creation, while the other two read the queue of a widget again and again and add an offset to
 * it. Both do nothing until they have a widget and that widget reports a queue.
 */
#include "presentation/components/RenderQueueModifier.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Widget.h"

namespace vuror {

void RenderQueue::OnCreation() {
    particles = object().GetComponentsInChildren<ParticleSystem>();
    for (Handle<ParticleSystem> system : particles) {
        if (const AssetRef<Material> material = system->renderer()->material()) material->SetRenderQueue(renderQueue);
    }
}

void RenderQueueModifier::SetTargetRenderType(Handle<Widget> widget, RenderType type) {
    mtarget = widget;
    mtype = type;
}

void RenderQueueModifier::OnFirstFrame() {
    // Gathered once, so renderers added to the tree later keep their own queue.
    _renderers = object().GetComponentsInChildren<Renderer>();
}

void RenderQueueModifier::OnPhysicsStep() {
    if (!mtarget) return;
    const std::optional<int> drawn = mtarget->renderQueue();
    if (!drawn) return;
    // For a widget drawn at 3000, FRONT gives 3001 and BACK gives 2999.
    const int queue = *drawn + (mtype == RenderType::FRONT ? 1 : -1);
    // Materials are written only when the queue changes, so a material replaced meanwhile waits
    // for the next change.
    if (queue == _lastQueue) return;
    _lastQueue = queue;
    for (Handle<Renderer> renderer : _renderers) {
        if (!renderer) continue;
        if (const AssetRef<Material> material = renderer->material()) material->SetRenderQueue(queue);
    }
}

void ControlParticle::OnFirstFrame() {
    active = true;
    CollectObjects();
}

void ControlParticle::CollectObjects() {
    renders = object().GetComponentsInChildren<Renderer>(Search::IncludeInactive);
}

void ControlParticle::SetWidget(Handle<Widget> widget_, int offset) {
    widget = widget_;
    rendererQOffset = offset;
}

void ControlParticle::SetRenderQueue() {
    if (renders.empty() || !widget) return;
    const std::optional<int> drawn = widget->renderQueue();
    if (!drawn) return;
    const int queue = *drawn + rendererQOffset;
    // A negative offset can bring the sum to 0 or below; the materials then keep their last queue.
    if (queue <= 0) return;
    // The shared material: every renderer that uses it follows.
    for (Handle<Renderer> renderer : renders) {
        if (!renderer) continue;
        if (const AssetRef<Material> material = renderer->sharedMaterial()) material->SetRenderQueue(queue);
    }
}

}  // namespace vuror
