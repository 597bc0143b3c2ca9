/*
 * Describes the content and developer tools to the type registry, so that they can be found and
 * used by name at run time. One entry point runs two groups of registrations, and each entry ties
 * a text name to a C++ type and to the members it exposes. The text names are independent of the
 * C++ namespaces, so renaming a class in code does not change them, while editing a string does
 * change what a lookup must ask for.
 */
#include "platform/base/TypeRegistry.h"
#include "presentation/PresentationTypes.h"
#include "presentation/tools/ContentTools.h"
#include "presentation/tools/DevTools.h"
#include "presentation/tools/ParticleCounter.h"
#include "presentation/tools/SerializePrefab.h"
#include "presentation/tools/UIViewHelper.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

void RegisterContentTools(TypeRegistry& types) {
    // Registered before the two classes that name it as their base. ToJson and LoadJson are
    // virtual, so a call through these entries on an effect prefab runs its override.
    types.Class<SerializePrefab>("ZelvoTools.SerializePrefab")
        .Property("gameObject", &SerializePrefab::gameObject)
        .Property("name", &SerializePrefab::name)
        .Method("ToJson", &SerializePrefab::ToJson)
        .Method("LoadJson", &SerializePrefab::LoadJson);
    // Adds only a constructor; the members come from the base entry, and both JSON methods keep
    // the base's empty behaviour.
    types.Class<SerializeActorPrefab, SerializePrefab>("ZelvoTools.SerializeActorPrefab")
        .Constructor<Handle<SceneObject>>();
    types.Class<SerializeEffectPrefab, SerializePrefab>("ZelvoTools.SerializeEffectPrefab")
        .Constructor<Handle<SceneObject>>();
    types.Class<UIViewHelper, Behaviour>("ZelvoTools.UIViewHelper")
        .Field("uiView", &UIViewHelper::uiView)
        .Property("output", &UIViewHelper::output)
        .Method("GetLua", &UIViewHelper::GetLua);
    // The C++ class shares its short name with its base, so the qualified text is what tells this
    // entry apart.
    types.Class<tools::BoneAnchor, BoneAnchor>("ZelvoTools.BoneAnchor");
    types.Class<PreViewTool, Behaviour>("ZelvoTools.PreViewTool")
        .Field("Owner", &PreViewTool::Owner)
        .Field("BossUIPosition", &PreViewTool::BossUIPosition);
    // The texts are written out by hand next to the values, so a new enumerator has no name here
    // until a pair is added.
    types.Enum<CreatePrefabType>("ZelvoTools.CreatePrefabType", {{"None", CreatePrefabType::None},
                                                                 {"Actor", CreatePrefabType::Actor},
                                                                 {"Effect", CreatePrefabType::Effect},
                                                                 {"LuaUI", CreatePrefabType::LuaUI}});
    types.Enum<ActorType>("ZelvoTools.ActorType", {{"None", ActorType::None},
                                                   {"Hero", ActorType::Hero},
                                                   {"Monster", ActorType::Monster},
                                                   {"Boss", ActorType::Boss},
                                                   {"Weapon", ActorType::Weapon}});
    types.Class<PrefabData>("VurorUdidaz.Resource.PrefabData")
        .Property("name", &PrefabData::name)
        .Property("path", &PrefabData::path)
        .Property("json", &PrefabData::json);
}

void RegisterDeveloperTools(TypeRegistry& types) {
    // DrawLine and DrawRay are each entered twice. A pointer to a function does not carry its
    // default arguments, so a small lambda offers the two-argument form and lets the compiler fill
    // in the rest, while the pointer offers the full form.
    types.Class<DebugLine, Behaviour>("DebugLine")
        .StaticMethod("DrawLine", [](Vec3 start, Vec3 end) { DebugLine::DrawLine(start, end); })
        .StaticMethod("DrawLine", &DebugLine::DrawLine)
        .StaticMethod("DrawRay", [](Vec3 start, Vec3 direction) { DebugLine::DrawRay(start, direction); })
        .StaticMethod("DrawRay", &DebugLine::DrawRay)
        .StaticMethod("CalcPixelHeightAtDist", &DebugLine::CalcPixelHeightAtDist)
        .Property("destroy_time", &DebugLine::destroy_time)
        .Property("fixed_destroy_time", &DebugLine::fixed_destroy_time);
    // Only Save is exposed; the table itself and the path helpers stay out of reach by name
    // through this entry.
    types.Class<ParticleCounter, Behaviour>("ParticleCounter").Method("Save", &ParticleCounter::Save);
    // Like DirectoryTool below, it is entered without a base or a constructor, with static methods
    // alone.
    types.Class<MobaProfiler>("MobaProfiler")
        .StaticMethod("StartProfile", &MobaProfiler::StartProfile)
        .StaticMethod("EndProfile", &MobaProfiler::EndProfile);
    types.Class<DirectoryTool>("DirectoryTool")
        .StaticMethod("extractFileFromPath", &DirectoryTool::extractFileFromPath)
        .StaticMethod("extractPath", &DirectoryTool::extractPath)
        .StaticMethod("extractResPathFromAssetPath", &DirectoryTool::extractResPathFromAssetPath);
}

}  // namespace

void RegisterPresentationToolTypes(TypeRegistry& types) {
    RegisterContentTools(types);
    RegisterDeveloperTools(types);
}

}  // namespace vuror
