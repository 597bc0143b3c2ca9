/*
 * Checks how settings are filled from script globals, how a quality level is chosen and which
 * variables a restart resets. The fixture hooks CoreLinks so that lookups of globals read a map
 * and lookups of the device's row return one replaceable value. A test therefore edits these first
 * and then calls InitSettings or Init. The chosen quality level is kept in KeyValueStore, where it
 * outranks the device table on later calls.
 */
#include "core/settings/GlobalSettings.h"
#include "core/settings/GlobalVariables.h"
#include "core/settings/ZelvoQualitySetting.h"
#include "core/support/CoreTest.h"
#include "platform/os/Application.h"
#include "platform/os/KeyValueStore.h"
#include "platform/os/Screen.h"

namespace vuror {
namespace {

class SettingsTest : public CoreTest {
protected:
    // Each seat's x is its own number, so a seat stored in the wrong place shows up. Both hooks
    // capture this and must not be called once the fixture is gone.
    SettingsTest() {
        for (int seat = 1; seat <= 11; ++seat) globals[fmt::format("SeatSetting.Seat{}", seat)] = Vec3(seat, 0, 0);
        Application::facts().deviceModel = "Pad";
        CoreLinks::Instance().getVariable = [this](const std::string& path) { return globals.ValueOr(path); };
        CoreLinks::Instance().getConfigRow = [this](const std::string& table, const std::string& id) {
            return table == "SysDeviceVo" && id == "Pad" ? deviceRow : Value();
        };
    }

    // -1 means that no level is stored, since 0 is a real level.
    static int StoredLevel() { return KeyValueStore::GetInt("ZelvoQualityLevel", -1); }

    ValueMap globals{{"GameSetting.sceneGroundHeight", 0.25},   {"GameSetting.setApplicationRate", true},
                     {"GameSetting.enableCameraClip", false},   {"GameSetting.isShowShadow", true},
                     {"BattleSetting.movement", Vec3(1, 2, 3)}, {"BattleSetting.warningPlayerTime", 29.9},
                     {"BattleSetting.fadeOutDuration", 9}};
    Value deviceRow;
};

TEST_F(SettingsTest, TheScriptsOverwriteTheDefaultsAndAMissingNumberIsZero) {
    EXPECT_EQ(GlobalSettings::maxScale(), 1.5f);
    GlobalSettings::Instance()->InitSettings();
    EXPECT_EQ(GlobalSettings::sceneGroundHeight(), 0.25f);
    EXPECT_TRUE(GlobalSettings::isSetApplicationRate());
    EXPECT_FALSE(GlobalSettings::isEnableCameraClip());
    EXPECT_TRUE(GlobalSettings::useShadow());
    EXPECT_THAT(GlobalSettings::movement(), IsAt(1, 2, 3));
    EXPECT_THAT(GlobalSettings::seatsConfig()[10], IsAt(11, 0, 0));
    // 29.9 is cut to a whole number, not rounded to 30.
    EXPECT_EQ(GlobalSettings::warningPlayerTime(), 29);
    // maxScale has no entry in the map, and a missing number overwrites the default 1.5 with 0.
    // The 9 given for fadeOutDuration, by contrast, does not show up in the setting.
    EXPECT_EQ(GlobalSettings::maxScale(), 0);
    EXPECT_EQ(GlobalSettings::fadeOutDuration(), 0.1f);
}

TEST_F(SettingsTest, ABadGlobalIsLoggedKeepsItsDefaultAndStopsNothing) {
    // Three kinds of bad global: a number where a bool is due, a text where a number is due, and a
    // missing vector. Each is logged once under its name.
    globals["GameSetting.enableCameraClip"] = 0;
    globals["BattleSetting.minScale"] = "small";
    globals.Erase("SeatSetting.Seat2");
    GlobalSettings::Instance()->InitSettings();
    for (const char* name : {"GameSetting.enableCameraClip", "BattleSetting.minScale", "SeatSetting.Seat2"}) {
        EXPECT_EQ(TakeError(name), 1) << name;
    }
    EXPECT_TRUE(GlobalSettings::isEnableCameraClip());
    EXPECT_EQ(GlobalSettings::minScale(), 0.5f);
    // Seat 2 keeps its default position, while seat 3 after it is still read from the map.
    EXPECT_THAT(GlobalSettings::seatsConfig()[1], IsAt(3, 0, 2));
    EXPECT_THAT(GlobalSettings::seatsConfig()[2], IsAt(3, 0, 0));
    // A stored quality level shows that InitSettings carried on to the end of its work after the
    // errors.
    EXPECT_EQ(StoredLevel(), 2);
}

TEST_F(SettingsTest, WithoutTheComponentFlagsAreOffAndNumbersAreTheDefaults) {
    DestroyImmediate(GlobalSettings::Instance());
    // The default is true, so this false comes from the component being absent.
    EXPECT_FALSE(GlobalSettings::isEnableCameraClip());
    EXPECT_EQ(GlobalSettings::doubleDis(), 1.5f);
}

TEST_F(SettingsTest, TheDeviceTableChoosesTheQualityOnlyUntilOneIsStored) {
    const auto& resets = Listen(UIMessageType::Reset_Resolution);
    deviceRow = ValueMap{{"other", 1}};
    ZelvoQualitySetting::Init();
    // A row without a qualityLevel stores nothing, which leaves the choice open for a later Init.
    EXPECT_EQ(StoredLevel(), -1);
    deviceRow = ValueMap{{"qualityLevel", 1}};
    ZelvoQualitySetting::Init();
    EXPECT_EQ(StoredLevel(), 0) << "the table counts from 1";
    KeyValueStore::Remove("ZelvoQualityLevel");

    // A level given as text works too: "2" becomes the stored level 1. The next row asks for
    // another level but is ignored, because one is already stored.
    deviceRow = ValueMap{{"qualityLevel", "2"}};
    ZelvoQualitySetting::Init();
    deviceRow = ValueMap{{"qualityLevel", 1}};
    ZelvoQualitySetting::Init();
    EXPECT_EQ(StoredLevel(), 1);
    EXPECT_EQ(Application::qualityLevel(), 1);

    // A direct call to InitLevel replaces the stored level, which Init would not do.
    ZelvoQualitySetting::InitLevel(ZelvoQualityLevel{5});
    RunFrames();
    EXPECT_EQ(StoredLevel(), 5);
    EXPECT_EQ(Screen::width(), 1136);
    EXPECT_EQ(resets.size(), 3u) << "one for each level applied";
}

TEST_F(SettingsTest, ARestartResetsOnlySomeVariables) {
    GlobalVariables::prefabChapter = 4;
    GlobalVariables::Shop_WhenGetItems_7 = 3;
    GlobalVariables::fabaoChipId = "chip";
    GlobalVariables::ResetForRestart();
    // The starting chapter is 1, not 0.
    EXPECT_EQ(GlobalVariables::prefabChapter, 1);
    EXPECT_EQ(GlobalVariables::Shop_WhenGetItems_7, 0);
    EXPECT_EQ(GlobalVariables::fabaoChipId, "chip");
}

}  // namespace
}  // namespace vuror
