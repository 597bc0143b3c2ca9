// Holds the tunables. No code adds it: the start scene must hold one. Without it the three flags read false and
// everything else reads its default.
#pragma once

#include "core/settings/BattleSetting.h"
#include "core/settings/GameSetting.h"
#include "platform/scene/Behaviour.h"

namespace vuror {

class LoggerTags;

class GlobalSettings : public Behaviour {
public:
    /// The one made last.
    static Handle<GlobalSettings> Instance();

    /// Reads both records from the scripts, then applies the graphics quality.
    void InitSettings();

    static bool isSetApplicationRate() { return Instance() && game().setApplicationRate; }
    static bool isEnableCameraClip() { return Instance() && game().enableCameraClip; }
    static bool useShadow() { return Instance() && game().isShowShadow; }
    static float sceneGroundHeight() { return game().sceneGroundHeight; }

    static float waitBeforeFadeOut() { return battle().waitBeforeFadeOut; }
    static float fadeOutDuration() { return battle().fadeOutDuration; }
    static float OffsetToHeroHeadBlood() { return battle().offsetToHeroHeadBlood; }
    static float CAmFOLLOW_DOUBLE_SPD() { return battle().CAmFOLLOW_DOUBLE_SPD; }
    static float maxScale() { return battle().maxScale; }
    static float minScale() { return battle().minScale; }
    static float doubleDis() { return battle().doubleDis; }
    static Vec3 movement() { return battle().movement; }
    static int warningPlayerTime() { return battle().warningPlayerTime; }
    static float playerWarningAddition() { return battle().playerWarningAddition; }
    static float tankHeroBoostDistance() { return battle().tankHeroBoostDistance; }
    static const BattleSetting::Seats& seatsConfig() { return battle().seatsConfig; }

    GameSetting gameSetting;
    BattleSetting battleSetting;
    /// Optional; applied at creation.
    Handle<LoggerTags> LogTags;

protected:
    void OnCreation() override;

private:
    static const GameSetting& game();
    static const BattleSetting& battle();
};

}  // namespace vuror
