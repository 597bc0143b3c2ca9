/*
 * Makes the animation classes known to the type registry and ties file endings to the functions
 * that load them. `RegisterAnimationTypes` is the way in from outside: it registers the clips and
 * their players, then the animator, and then adds the loaders. Members of the engine classes are
 * bound under the names given as strings, and these need not match the C++ names. The two model
 * endings share one loader, while clips and controllers are read from JSON.
 */
#include "platform/animation/AnimationTypes.h"

#include "platform/animation/Animator.h"
#include "platform/animation/Skeleton2D.h"
#include "platform/animation/gltf/ModelImport.h"
#include "platform/assets/AssetLoaders.h"
#include "platform/base/TypeRegistry.h"

namespace vuror::platform {
namespace {

// A model yields several assets: each part is added to the file under its own name, and the tree
// is returned as the result of the load. The importer asks for further files through the callback,
// which puts "./" in front, so "body.bin" is requested as "./body.bin".
AssetRef<Asset> LoadModel(AssetFile& file) {
    const ImportedModel model =
        ImportModel(file.name(), file.bytes(), [&](const std::string& address) { return file.Read("./" + address); });
    for (const AssetRef<Asset>& part : model.parts) file.AddPart(part->name(), part);
    return model.tree;
}

void RegisterClipPlayers(TypeRegistry& types) {
    types.Class<AnimationClip, Asset>("Engine.AnimationClip")
        .Factory([](std::string name) { return MakeAsset<AnimationClip>(std::move(name)); })
        .Property("length", &AnimationClip::length)
        .Property("loops", &AnimationClip::loops, &AnimationClip::SetLoops)
        .Method("SetCurve", &AnimationClip::SetCurve)
        .VisibleToScripts();
    // `Play` is bound as "PlayClip" to keep clear of the name that effects send. `clips` is
    // written through its setter, whereas `startClip` is plain data that `OnEnabled` reads.
    types.Class<ClipPlayer, Behaviour>("Engine.ClipPlayer")
        .Field("clips", &ClipPlayer::clips, &ClipPlayer::SetClips)
        .Field("startClip", &ClipPlayer::startClip)
        .Property("isPlaying", &ClipPlayer::isPlaying)
        .Method("AddClip", &ClipPlayer::AddClip)
        .Method("FindClip", &ClipPlayer::FindClip)
        .Method("PlayClip", &ClipPlayer::Play)
        .Method("Stop", &ClipPlayer::Stop)
        .VisibleToScripts();
    types.Class<Skeleton2D, ClipPlayer>("Engine.Skeleton2D")
        .Field("animationName", &Skeleton2D::animationName, &Skeleton2D::SetAnimationName)
        .Field("loop", &Skeleton2D::loop)
        .VisibleToScripts();
}

void RegisterAnimator(TypeRegistry& types) {
    types.Class<AnimatorController, Asset>("Engine.AnimatorController");
    types.Class<AnimatorStatus>("Engine.AnimatorStatus")
        .Property("nameHash", &AnimatorStatus::nameHash)
        .Property("tagHash", &AnimatorStatus::tagHash)
        .Property("normalizedTime", &AnimatorStatus::normalizedTime)
        .Property("length", &AnimatorStatus::length)
        .Method("HasTag", &AnimatorStatus::HasTag)
        .Method("HasName", &AnimatorStatus::HasName)
        .VisibleToScripts();
    // The parameter methods take a name and hash it on each call, while the C++ ones expect the
    // hash. A misspelt name therefore raises no error: the getters give false or 0 and the setters
    // change nothing. "PlayState" without a time leaves a state that is already current as it is.
    types.Class<Animator, Component>("Engine.Animator")
        .Field("modelClips", &Animator::modelClips, &Animator::SetModelClips)
        .Field("controller", &Animator::controller, &Animator::SetController)
        .Field("speed", &Animator::speed, &Animator::SetSpeed)
        .Field("rootMotion", &Animator::rootMotion, &Animator::SetRootMotion)
        .Property("clips", &Animator::clips)
        .Property("currentClip", &Animator::currentClip)
        .Property("status", &Animator::status)
        .Property("isInTransition", &Animator::isInTransition)
        .StaticMethod("NameHash", &NameHash)
        .Method("GetBool", [](Animator& self, std::string name) { return self.GetBool(NameHash(name)); })
        .Method("SetBool", [](Animator& self, std::string name, bool on) { self.SetBool(NameHash(name), on); })
        .Method("GetInteger", [](Animator& self, std::string name) { return self.GetInteger(NameHash(name)); })
        .Method("SetInteger", [](Animator& self, std::string name, int n) { self.SetInteger(NameHash(name), n); })
        .Method("PlayState", [](Animator& self, std::string state, std::optional<float> at) { self.Play(state, at); })
        .VisibleToScripts();
}

}  // namespace

// Only particles answer to "Play", the name that an effect sends to the components of its object when it is shown.
void RegisterAnimationTypes(TypeRegistry& types) {
    RegisterClipPlayers(types);
    RegisterAnimator(types);
    AssetLoaders::Add(".glb", &LoadModel);
    AssetLoaders::Add(".gltf", &LoadModel);
    AssetLoaders::Add(".clip", [](AssetFile& file) { return AnimationClip::Read(file.name(), file.Json()); });
    AssetLoaders::Add(".controller",
                      [](AssetFile& file) { return AnimatorController::Read(file.name(), file.Json()); });
}

}  // namespace vuror::platform
