// General tunables. `GlobalSettings` owns them; the scripts' table "GameSetting" overwrites them at start-up.
#pragma once

namespace vuror {

struct GameSetting {
    /// A missing number reads as 0. Any other bad global is logged and its field gets the default.
    void Init();

    float sceneGroundHeight = 0.1f;
    /// Whether requests for a frame rate take effect.
    bool setApplicationRate = false;
    bool enableCameraClip = true;
    bool isShowShadow = false;
};

}  // namespace vuror
