/*
 * Creates or adopts a skeleton object and steers its animation through the one handle skelAnima.
 * Play and PlayByGo both end in Hold, which sets that handle; the other methods do nothing while
 * it is null.
 */
#include "ui/widget/SkeletonSystem.h"

#include "platform/animation/Skeleton2D.h"
#include "platform/base/Log.h"
#include "platform/scene/Template.h"
#include "resource/ResourceManager.h"

namespace vuror {

Handle<SceneObject> SkeletonSystem::Play(const std::string& name, bool loop, const std::string& animationName) {
    // Comes before the name check, so even a call with an empty name ends what was playing.
    Destory();
    if (name.empty()) {
        Log::Error("puppet文件名错误: {}", name);
        return nullptr;
    }
    // For the name "hero" this loads "Prefab/Puppet/hero_Prefab".
    const Handle<SceneObject> object =
        Instantiate(ResourceManager::LoadPrefab(fmt::format("{}{}{}", PATH, name, SUFFIX)));
    if (object) Hold(*object, name, loop, animationName);
    // The object is returned even if Hold found no skeleton on it. It is then not held, and a
    // later Destory leaves it alone.
    return object;
}

void SkeletonSystem::PlayByGo(Handle<SceneObject> object, bool loop, const std::string& animationName) {
    // Passing the held object again must not destroy it, since it is about to be used; only its
    // animation and loop setting change.
    const bool isHeldAlready = skelAnima && &skelAnima->object() == object.get();
    if (!isHeldAlready) Destory();
    if (object) Hold(*object, object->name(), loop, animationName);
}

void SkeletonSystem::Hold(SceneObject& object, const std::string& name, bool loop, const std::string& animationName) {
    skelAnima = object.GetComponent<Skeleton2D>();
    if (!skelAnima) return Log::Error("puppet动作没有绑定,文件：{}", name);
    if (!animationName.empty()) skelAnima->SetAnimationName(animationName);
    SetLoop(loop);
}

void SkeletonSystem::PlayAction(const std::string& animationName, bool loop) {
    if (skelAnima) skelAnima->SetAnimationName(animationName);
    SetLoop(loop);
}

void SkeletonSystem::SetLoop(bool loop) {
    if (skelAnima) skelAnima->loop = loop;
}

void SkeletonSystem::Stop() {
    if (skelAnima) skelAnima->StopAllRoutines();
}

void SkeletonSystem::Destory() {
    Stop();
    // The member is emptied before the destruction, so a second call finds nothing to destroy. The
    // whole scene object goes, not just its skeleton component.
    if (const Handle<Skeleton2D> held = std::exchange(skelAnima, nullptr)) DestroyImmediate(held->object());
}

}  // namespace vuror
