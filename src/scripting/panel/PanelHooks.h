#pragma once
// Where the scripted panel loader gets its panels, atlases and textures, and whom it tells. Process-wide. Each new
// `LuaPanelManager` installs defaults that only log, with which no load ever finishes; whoever uses the loader replaces
// them afterwards.

#include <memory>
#include <optional>
#include <string>

#include "platform/base/Delegate.h"
#include "platform/base/Global.h"
#include "platform/base/Object.h"

namespace vuror {

/// The provider's answer, which the loader looks at once a frame.
struct AssetBundleInfo {
    bool IsDone = false;
    /// A panel's root in the scene, or its `LuaPanel`; an object that carries the atlas or font; the texture.
    Handle<Object> objInst;
};

struct AtlasCtrlConfig {
    /// Whether the scripts may unload the atlas.
    bool Unload = false;
};

struct PanelHooks {
    static PanelHooks& Instance() { return Global<PanelHooks>(); }
    void InstallDefaults();

    Delegate<std::shared_ptr<AssetBundleInfo>(const std::string& assetName)> GetUIAssetBundle;
    Delegate<std::optional<AtlasCtrlConfig>(const std::string& atlasName)> GetAtlasConfig;
    Delegate<void(const std::string& panelName)> showLoadAnimation;
    Delegate<void(bool isShow)> ShowLoading;
    /// For the panels' own use; the loader never calls it.
    Delegate<void(const std::string& panelName)> CloseLoading;
    /// After an atlas's assets have been destroyed.
    Delegate<void(const std::string& atlasName)> RemoveUIAB;
};

}  // namespace vuror
