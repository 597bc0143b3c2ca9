/*
 * Takes a component through creation, enabling, disabling and destruction, running a hook only
 * when its flags call for one. `RunCreation` has to come first, since `SyncRunning` does nothing
 * before it, and it leaves the enable hook to a later `SyncRunning`.
 */
#include "platform/scene/Component.h"

#include "platform/scene/FrameLoop.h"
#include "platform/scene/SceneObject.h"

namespace vuror::platform {

const std::string& Component::name() const {
    return object_->name();
}

void Component::SetName(std::string name) {
    object_->SetName(std::move(name));
}

std::shared_ptr<void> Component::Share() {
    return object_ ? object_->Share() : nullptr;
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    SyncRunning();
}

void Component::WatchTransform() {
    watchesTransform_ = true;
    transform().isWatched_ = true;
}

void Component::DestroyNow() {
    object_->DestroyComponent(*this);
}

void Component::RunCreation() {
    // On an inactive object `created_` stays false, so a later call can still run the hook.
    if (created_ || dying_ || !object_->activeInHierarchy()) return;
    created_ = true;
    // Held back so that a hook which enables its own component does not get the enable hook in mid-creation.
    creating_ = true;
    RunGuarded("creation hook", this, [this] { OnCreation(); });
    creating_ = false;
}

void Component::SyncRunning() {
    if (!created_ || creating_) return;
    const bool shouldRun = enabled_ && !dying_ && object_->activeInHierarchy();
    if (running_ == shouldRun) return;
    // Set before the hook: if `OnEnabled` disables its own component, the nested call sees true
    // against false and runs the disable hook at once.
    running_ = shouldRun;
    if (shouldRun) {
        FrameLoop::Enlist(*this);
        RunGuarded("enable hook", this, [this] { OnEnabled(); });
    } else {
        RunGuarded("disable hook", this, [this] { OnDisabled(); });
    }
}

void Component::RunDestruction() {
    if (created_ && !std::exchange(destructionRan_, true)) {
        RunGuarded("destruction hook", this, [this] { OnDestruction(); });
    }
    // Outside the condition, so it also happens when no creation hook ran or the destruction hook
    // has run already.
    EndRoutines();
}

}  // namespace vuror::platform
