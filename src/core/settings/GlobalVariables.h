// Process-wide values that the scripts read and write by name: time stamps for throttling, flags of the start-up flow.
#pragma once

#include <optional>
#include <string>

#include "platform/base/Global.h"
#include "platform/base/Math.h"
#include "platform/os/DateTime.h"

namespace vuror {

class GlobalVariables {
public:
    /// What a restart of the game does to them.
    static void ResetForRestart();

    // A restart puts these back.
    static inline bool needCheckUpdate = true;
    static inline int prefabChapter = 1;
    static inline int prefabLevel = 1;
    static inline bool mark = true;
    static inline float WhenLogin = 0;
    static inline float Arena_WhenGetCooltime = 0;
    static inline float Shop_WhenGetItems_1 = 0;
    static inline float Shop_WhenGetItems_2 = 0;
    static inline float Shop_WhenGetItems_3 = 0;
    static inline float Shop_WhenGetItems_4 = 0;
    static inline float Shop_WhenGetItems_5 = 0;
    static inline float Shop_WhenGetItems_6 = 0;
    static inline float Shop_WhenGetItems_7 = 0;
    static inline float PropertySkillTime = 0;

    // These survive a restart.
    static inline std::optional<std::string> fabaoChipId;
    static inline Vec3 bossPosition;
    static inline DateTime whenLogin_Time;
    static inline bool isExit = false;
    static inline float pixelHeight = 0;
    static inline float pixelWidth = 0;
    static inline bool useGoogle = false;
    static inline bool useCommonSDK = true;

private:
    static const ResetWithProcess reset_;
};

}  // namespace vuror
