// Applies and remembers the graphics quality and the screen resolution that goes with it.
#pragma once

namespace vuror {

enum class ZelvoQualityLevel { None = -1, Fast = 0, Hd = 1, P1080 = 2 };

class ZelvoQualitySetting {
public:
    /// Applies the stored level; the first time, the one that the device table gives, or else the highest.
    static void Init();
    /// Applies and stores a level. Any number is stored, but only the named levels have a resolution.
    static void InitLevel(ZelvoQualityLevel level);
    static void InitResolution(ZelvoQualityLevel level);
    static void InitShadow(ZelvoQualityLevel level);
    /// Fog is the same at every level.
    static void InitFog(ZelvoQualityLevel) {}
};

}  // namespace vuror
