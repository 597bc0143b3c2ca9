/*
 * Chooses a quality level, applies it with its resolution and stores it for the next start. `Init`
 * prefers the stored level and asks the device table only when there is none; `InitLevel` does the
 * applying and storing.
 */
#include "core/settings/ZelvoQualitySetting.h"

#include "core/CoreLinks.h"
#include "core/message/MessageFacades.h"
#include "core/util/Numbers.h"
#include "platform/os/Application.h"
#include "platform/os/KeyValueStore.h"
#include "platform/os/Screen.h"

namespace vuror {
namespace {

constexpr const char* kStoreKey = "ZelvoQualityLevel";

ZelvoQualityLevel LevelOfDevice() {
    const Value row = CoreLinks::Instance().getConfigRow("SysDeviceVo", Application::facts().deviceModel);
    if (row.isNull()) return ZelvoQualityLevel::P1080;
    // The table counts levels from 1, the enum from 0: 1 becomes `Fast` and 3 becomes `P1080`.
    // Zero, a negative number or no number becomes `None`.
    const int countedFromOne = RoundToInt(NumberOf(row["qualityLevel"]).value_or(0));
    return countedFromOne > 0 ? ZelvoQualityLevel{countedFromOne - 1} : ZelvoQualityLevel::None;
}

}  // namespace

void ZelvoQualitySetting::Init() {
    ZelvoQualityLevel level{KeyValueStore::GetInt(kStoreKey, static_cast<int>(ZelvoQualityLevel::None))};
    if (level == ZelvoQualityLevel::None) level = LevelOfDevice();
    // With `None` nothing is applied or stored, so the next start asks the device table again.
    if (level >= ZelvoQualityLevel::Fast) InitLevel(level);
}

void ZelvoQualitySetting::InitLevel(ZelvoQualityLevel level) {
    Application::SetQualityLevel(static_cast<int>(level));
    InitResolution(level);
    KeyValueStore::SetInt(kStoreKey, static_cast<int>(level));
    KeyValueStore::Save();
}

void ZelvoQualitySetting::InitResolution(ZelvoQualityLevel level) {
    switch (level) {
        case ZelvoQualityLevel::Fast: Screen::SetResolution(960, 540, true); break;
        case ZelvoQualityLevel::Hd: Screen::SetResolution(1136, 640, true); break;
        // Keeps the current resolution but still sends the message below, whereas an unnamed level
        // returns without sending it.
        case ZelvoQualityLevel::P1080: break;
        default: return;
    }
    UIMessageManager::SendMsg(UIMessageType::Reset_Resolution);
}

// Sets the quality level as `InitLevel` does, but leaves the resolution and the stored level
// alone.
void ZelvoQualitySetting::InitShadow(ZelvoQualityLevel level) {
    Application::SetQualityLevel(static_cast<int>(level));
}

}  // namespace vuror
