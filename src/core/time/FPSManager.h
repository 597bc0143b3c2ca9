// Owns the battle speed: the time scale is the config factor of the current level, or 0 while a battle is paused.
// The start-up and each battle call its set-up hook, which goes back to the default level and listens once more.
#pragma once

#include "core/Singleton.h"

namespace vuror {

enum class BattleSpeedLevel { Level0 = 1, Level1 = 2, Level2 = 3, Level3 = 4 };

class FPSManager : public Singleton<FPSManager> {
public:
    static constexpr BattleSpeedLevel kDefaultLevel = BattleSpeedLevel::Level1;

    void SingletonCreate() override;
    void SingletonDestroy() override;

    /// Also ends a pause.
    static void SetTimeScale(BattleSpeedLevel level);
    static void SetTimeScaleByIndex(int index) { SetTimeScale(BattleSpeedLevel{index}); }
    /// The level, not its factor.
    static BattleSpeedLevel GetTimeScale() { return Instance().currentSpeedLevel_; }
    /// Back to real speed. A restart or reload begins with this: in a pause its timed waits would never end, and a
    /// battle's speed would last into the next login.
    static void ResetTimeScale();

    /// Has an effect only when the settings allow it.
    static void SetTargetFPS(int targetfps);

private:
    BattleSpeedLevel currentSpeedLevel_ = kDefaultLevel;
};

}  // namespace vuror
