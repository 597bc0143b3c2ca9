/*
 * Fills the general tunables from script globals, after a reset to the defaults that lets `Init`
 * run again without keeping earlier values.
 */
#include "core/settings/GameSetting.h"

#include "core/settings/ScriptSetting.h"

namespace vuror {

void GameSetting::Init() {
    *this = {};
    ReadScriptSetting("GameSetting.sceneGroundHeight", sceneGroundHeight);
    ReadScriptSetting("GameSetting.setApplicationRate", setApplicationRate);
    ReadScriptSetting("GameSetting.enableCameraClip", enableCameraClip);
    ReadScriptSetting("GameSetting.isShowShadow", isShowShadow);
}

}  // namespace vuror
