#pragma once
// Puts the grey screen on the battle camera and ends it. The battle's end calls `FinishGray`; nothing in the client
// starts it.

#include <string>

#include "camera/fog/Gray.h"

namespace vuror {

class PostEffectX {
public:
    /// The camera of the battle camera's object, as the battle presenter gives it; none outside a battle.
    static Handle<Camera> BattleCamera();

    static void DoGrayBat();
    /// Reuses the kept effect.
    static void DoGray();
    /// Makes every other camera stop drawing, and tells which it switched off.
    static std::string DoGrayBat1();
    static void DoGrayBat2();
    static void FinishGray();

    static inline Handle<Gray> gr;

private:
    /// A new effect on the battle camera, in place of the kept one.
    static void StartNew(Camera& battleCamera);
};

}  // namespace vuror
