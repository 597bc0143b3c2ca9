/*
 * Keeps track of the current settings object and serves its records to the static getters.
 * `OnCreation` publishes the object; until `InitSettings` has run, the getters see the values the
 * object was created with.
 */
#include "core/settings/GlobalSettings.h"

#include "core/log/LoggerTags.h"
#include "core/settings/ZelvoQualitySetting.h"
#include "platform/base/Global.h"

namespace vuror {
namespace {

Handle<GlobalSettings> instance;
const ResetWithProcess kReset{instance};

}  // namespace

Handle<GlobalSettings> GlobalSettings::Instance() {
    return instance;
}

void GlobalSettings::OnCreation() {
    // A later object replaces an earlier one here, without any merging of their values.
    instance = this;
    if (LogTags) LogTags->Apply();
}

void GlobalSettings::InitSettings() {
    gameSetting.Init();
    battleSetting.Init();
    ZelvoQualitySetting::Init();
}

const GameSetting& GlobalSettings::game() {
    // Built once from the member initializers and not touched by the scripts, so the returned
    // reference stays valid without an instance.
    static const GameSetting defaults;
    return instance ? instance->gameSetting : defaults;
}

const BattleSetting& GlobalSettings::battle() {
    static const BattleSetting defaults;
    return instance ? instance->battleSetting : defaults;
}

}  // namespace vuror
