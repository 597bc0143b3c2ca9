/*
 * Assigns all the loader's hooks in one go, replacing whatever was installed before.
 */
#include "scripting/panel/PanelHooks.h"

#include "platform/base/Log.h"

namespace vuror {

void PanelHooks::InstallDefaults() {
    showLoadAnimation = [](const std::string& name) { Log::Info("showLoadAnimation : " + name); };
    CloseLoading = [](const std::string& name) { Log::Info("CloseLoading : " + name); };
    ShowLoading = [](bool isShow) { Log::Info("ShowLoading : {}", isShow ? "True" : "False"); };
    RemoveUIAB = [](const std::string& name) { Log::Info("RemoveUIAB : " + name); };
    GetAtlasConfig = [](const std::string& name) {
        Log::Info("GetAtlasConfig : " + name);
        // A config that is present but has Unload false makes IsUnLoad false; an absent one would
        // make it true.
        return AtlasCtrlConfig();
    };
    GetUIAssetBundle = [](const std::string& name) {
        Log::Info("GetUIAssetBundle : " + name);
        // IsDone stays false here, so a load keeps waiting frame after frame.
        return std::make_shared<AssetBundleInfo>();
    };
}

}  // namespace vuror
