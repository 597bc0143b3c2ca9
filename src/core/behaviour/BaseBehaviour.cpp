/*
 * Finds what belongs to the behaviour's object and remembers it in handles. The typed getters
 * share one template that refills a handle reading as null, so a lost component is fetched or
 * added again on the next call. Named children go into a map whose entries are final, and the text
 * box is placed afresh on each call.
 */
#include "core/behaviour/BaseBehaviour.h"

#include "core/NotFoundException.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/TypeRegistry.h"
#include "platform/os/Screen.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/Overlay.h"
#include "platform/render/Renderer.h"

namespace vuror {

template <class T>
Handle<T> BaseBehaviour::Cached(Handle<T>& cache) {
    if (!cache) cache = getComponent<T>(true);
    return cache;
}

Handle<AudioSource> BaseBehaviour::audioSource() {
    return Cached(audioSource_);
}

Handle<ClipPlayer> BaseBehaviour::anim() {
    return Cached(anim_);
}

Handle<Animator> BaseBehaviour::mator() {
    return Cached(mator_);
}

Handle<RigidBody> BaseBehaviour::rb() {
    return Cached(rb_);
}

Handle<qmAnim> BaseBehaviour::qmAnim() {
    if (qmAnim_) return qmAnim_;
    // The class belongs to the units' layer, so it is reached by name.
    const TypeInfo* type = TypeRegistry::Instance().Find("qmAnim");
    // The cache stays empty here, so a call made after the type is registered can still succeed.
    if (!type) return nullptr;
    Handle<Component> player = object().GetComponent(*type);
    if (!player) player = object().AddComponent(*type);
    // The class is only declared here, so the handle is rebuilt from the raw value, which was
    // fetched under that same type. The qualified name is needed because this method hides the
    // class name.
    return qmAnim_ = Handle<vuror::qmAnim>::FromRaw(player.raw());
}

Handle<Renderer> BaseBehaviour::rd() {
    if (!rd_) rd_ = object().GetComponent<Renderer>();
    return rd_;
}

Handle<SceneObject> BaseBehaviour::getChild(const std::string& name) {
    const auto cached = cachedChildren_.find(name);
    // Never looked up again: a child that is gone stays gone, even when another of its name appears.
    if (cached != cachedChildren_.end()) return cached->second;

    for (Handle<SceneObject> candidate : object().Tree()) {
        if (candidate->name() == name) return cachedChildren_[name] = candidate;
    }
    // A failed search stores nothing, so the next call walks the tree again.
    const Handle<SceneObject> parent = object().parent();
    const std::string& owner = parent ? parent->name() : object().name();
    throw NotFoundException(FormatText("{0,-15}'s child gameObject:{1,-15} is not found!", {owner, name}));
}

void BaseBehaviour::guiLog(int width, int height, const Value& text) const {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec3 point = camera->WorldToScreen(transform().position());
    // Whole pixels, as the overlay places them.
    const int halfWidth = width / 2;
    const int halfHeight = height / 2;
    const float left = point.x - static_cast<float>(halfWidth);
    // Flips y to count from the top: screen height 1080, point y 300 and box height 41 give 1080 -
    // 300 - 20 = 760.
    const float top = static_cast<float>(Screen::height()) - point.y - static_cast<float>(halfHeight);
    Overlay::TextArea({left, top, static_cast<float>(width), static_cast<float>(height)}, text.ToText());
}

}  // namespace vuror
