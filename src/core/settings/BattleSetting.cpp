/*
 * Fills the battle tunables from script globals. `Init` first puts every field back to its
 * default, so on a repeated call a bad global falls back to that default and not to the value read
 * earlier.
 */
#include "core/settings/BattleSetting.h"

#include "core/settings/ScriptSetting.h"

namespace vuror {

void BattleSetting::Init() {
    *this = {};
    ReadScriptSetting("BattleSetting.offsetToHeroHeadBlood", offsetToHeroHeadBlood);
    ReadScriptSetting("BattleSetting.CAmFOLLOW_DOUBLE_SPD", CAmFOLLOW_DOUBLE_SPD);
    ReadScriptSetting("BattleSetting.maxScale", maxScale);
    ReadScriptSetting("BattleSetting.minScale", minScale);
    ReadScriptSetting("BattleSetting.doubleDis", doubleDis);
    ReadScriptSetting("BattleSetting.movement", movement);
    ReadScriptSetting("BattleSetting.warningPlayerTime", warningPlayerTime);
    ReadScriptSetting("BattleSetting.playerWarningAddition", playerWarningAddition);
    ReadScriptSetting("BattleSetting.tankHeroBoostDistance", tankHeroBoostDistance);
    // Seats count from 1 in the scripts: index 0 reads `SeatSetting.Seat1` and index 10 reads
    // `SeatSetting.Seat11`.
    for (size_t i = 0; i < seatsConfig.size(); ++i) {
        ReadScriptSetting("SeatSetting.Seat" + std::to_string(i + 1), seatsConfig[i]);
    }
}

}  // namespace vuror
