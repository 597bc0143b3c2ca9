/*
 * Describes the environment and lightmap classes to the type registry by name, with those of their
 * fields and methods that can be reached through it. `VisibleToScripts` is given to the manager,
 * the menu switcher and the lightmap index setter, and not to the rest.
 */
#include "platform/base/TypeRegistry.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "presentation/PresentationTypes.h"
#include "presentation/environment/EnvironmentManager.h"
#include "presentation/environment/LightmapSwitches.h"
#include "presentation/environment/PrefabLightmapData.h"

namespace vuror {

// The text names are separate from the C++ identifiers, so renaming a member in C++ leaves its
// registered name unchanged unless the text is edited too.
void RegisterEnvironmentTypes(TypeRegistry& types) {
    // The map of parsed presets is left unregistered, so only the two operations are offered under
    // this name.
    types.Class<EnvironmentManager, Manager>("EnvironmentManager")
        .StaticMethod("ChangeEnvironment", &EnvironmentManager::ChangeEnvironment)
        .StaticMethod("GetConfigContent", &EnvironmentManager::GetConfigContent)
        .VisibleToScripts();
    types.Class<RendererInfo>("Tulm.Scene.RendererInfo")
        .Field("renderer", &RendererInfo::renderer)
        .Field("LightmapIndex", &RendererInfo::LightmapIndex)
        .Field("LightmapOffsetScale", &RendererInfo::LightmapOffsetScale);
    // The registered name has a prefix that the C++ class lacks. Of the static helpers only the
    // texture comparison is listed.
    types.Class<PrefabLightmapData, Behaviour>("Tulm.Scene.PrefabLightmapData")
        .Field("mRendererInfos", &PrefabLightmapData::mRendererInfos)
        .Field("mLightmapFars", &PrefabLightmapData::mLightmapFars)
        .Field("mLightmapNears", &PrefabLightmapData::mLightmapNears)
        .Field("objBatchRoot", &PrefabLightmapData::objBatchRoot)
        .Method("ApplySelfSettingLightmaps", &PrefabLightmapData::ApplySelfSettingLightmaps)
        .StaticMethod("checkTowTextureSame", &PrefabLightmapData::checkTowTextureSame);
    // The three texture lists are registered, but not the `Lightmap` lists, which `OnFirstFrame`
    // derives from them.
    types.Class<MainmenuLightmapSwitcher, Behaviour>("MainmenuLightmapSwitcher")
        .Field("duskLMs", &MainmenuLightmapSwitcher::duskLMs)
        .Field("nightLMs", &MainmenuLightmapSwitcher::nightLMs)
        .Field("dayLMs", &MainmenuLightmapSwitcher::dayLMs)
        .Field("objDusk", &MainmenuLightmapSwitcher::objDusk)
        .Field("objNight", &MainmenuLightmapSwitcher::objNight)
        .Field("objDay", &MainmenuLightmapSwitcher::objDay)
        .Method("ChangeToDusk", &MainmenuLightmapSwitcher::ChangeToDusk)
        .Method("ChangeToNight", &MainmenuLightmapSwitcher::ChangeToNight)
        .Method("ChangeToDay", &MainmenuLightmapSwitcher::ChangeToDay)
        .VisibleToScripts();
    types.Class<SetLightmapIndex, Behaviour>("SetLightmapIndex")
        .Field("lightmapIndex", &SetLightmapIndex::lightmapIndex)
        .Field("lightmapScaleOffset", &SetLightmapIndex::lightmapScaleOffset)
        .Method("ResetRenderLightMapIndex", &SetLightmapIndex::ResetRenderLightMapIndex)
        .VisibleToScripts();
    // Registered without members: its work happens in `OnFirstFrame`.
    types.Class<AlreadyLightmap, Behaviour>("AlreadyLightmap");
    types.Class<StaticBatching, Behaviour>("StaticBatching");
}

}  // namespace vuror
