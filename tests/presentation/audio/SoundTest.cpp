/*
 * Plays generated clips through the audio manager and checks which pooled sources are in use,
 * their volume and mute state, and what reaches a loopback mixer. Each clip lasts two seconds, and
 * the times advanced are chosen around that length. The fixture fakes the game's data with Lua
 * tables, installs the clips as a content bundle and starts the manager last. Sounds are triggered
 * directly, by game messages or by components, and the pool is then read back as names such as
 * "UI_x", made of the kind and the clip. No role is logged in until a case sets the Lua global
 * Role.
 */
#include "content/TestContent.h"
#include "core/message/MessageFacades.h"
#include "core/message/MessageIds.h"
#include "core/task/TaskManager.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioTypes.h"
#include "platform/audio/MixerBackend.h"
#include "platform/os/Application.h"
#include "platform/os/KeyValueStore.h"
#include "platform/ui/controls/Button.h"
#include "presentation/audio/AudioClipEventInfo.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/audio/AudioPoolMgr.h"
#include "presentation/audio/EffectSoundPlay.h"
#include "presentation/audio/SoundTypes.h"
#include "presentation/audio/UISoundPlayer.h"
#include "resource/AssetLoader.h"
#include "resource/ResourceManager.h"
#include "resource/ResourceTable.h"
#include "ui/support/ScriptedUiTest.h"
#include "ui/widget/SmallWidgets.h"

namespace vuror {
namespace {

using enum eAudioSourceType;

/// Two seconds of a loud square wave, 8-bit mono at 8 kHz.
Bytes Tone() {
    // Takes the low bytes of the value as they lie in memory, which gives the little-endian order
    // of a WAV header on a little-endian machine.
    const auto number = [](uint32_t value, int width) { return Bytes(reinterpret_cast<const char*>(&value), width); };
    Bytes samples;
    // 8-bit samples are unsigned around 128, so 16 and 240 swing 112 to either side. Forty samples
    // a period at 8 kHz make 200 Hz.
    for (int i = 0; i < 16000; ++i) samples += i % 40 < 20 ? '\x10' : '\xF0';
    // The RIFF size is the 16000 bytes of samples plus 36 for the header fields that follow it.
    return "RIFF" + number(16036, 4) + "WAVEfmt " + number(16, 4) + number(1, 2) + number(1, 2) + number(8000, 4) +
           number(8000, 4) + number(1, 2) + number(8, 2) + "data" + number(16000, 4) + samples;
}

class SoundTest : public ScriptedUiTest {
protected:
    void SetUp() override {
        // The audio types are registered before the base SetUp runs.
        RegisterAudioTypes(types());
        RegisterSoundTypes(types());
        ScriptedUiTest::SetUp();
        // Role is looked up at each call, so a case can log in later by setting it. GetItem
        // ignores which table is asked for, so views and sound events share `rows`. The hero's
        // clip name has a leading space, which has to be trimmed before "y" is found.
        Do(R"(ModelTools = {Get_roleData_X = function() return Role end}
              HomeBGM = {sun = "town"}
              LuaEnvironmentManager = {GetHomeWeather = function() return "sun" end}
              local rows = {Shop = {bgm_id = "shop"}, Bag = {}, win = {sound_id = "x"}}
              DataManager = {
                  GetItem = function(_, key) return rows[key] end,
                  GetHero = function() return {hero_dubbing = " y"} end,
              })");

        TestContent content{{"content.json", R"({"bundles": [{"files": "*.wav", "type": "Sound", "bundle": "s"}]})"}};
        ValueMap rows;
        for (const std::string name : {"x", "y", "town", "shop", "sound_click001"}) {
            content.Add(name + ".wav", Tone());
            rows[name] = ValueMap{{"type", ResourcesType::Sound}, {"bundle", "s.assetbundle"}, {"bundle_type", 1}};
        }
        content.Install(tempDir() / "install");
        // Clips, resource table and mixer are in place before the manager is added, so the first
        // sound can already be loaded and heard.
        ResourceTable::Set(rows);
        Global<AudioOutput>().SetBackend(mixer);
        globalObject->GetOrAddComponent<TaskManager>();
        audio = globalObject->AddComponent<AudioManager>();
        RunFrames();
    }

    /// The names of the playing sources, the last made first.
    static std::string Playing(eAudioSourceType kind) {
        std::vector<std::string> names;
        for (auto source : Sources(kind)) names.push_back(source->name());
        return Join(names, " ");
    }
    static std::vector<Handle<AudioSourceControl>> Sources(eAudioSourceType kind) {
        return AudioPoolMgr::Instance()->GetAudioPoolByType(kind).GetUsingAudioSourceControlList();
    }
    void Send(int message, Value payload = {}) {
        // The frame after the message lets work that was started by it take effect before the pool
        // is read.
        GameMessageManager::SendMsg(message, std::move(payload));
        RunFrames();
    }
    float Loudness() {
        RunFrames();
        // Two moments are sampled, as one could fall on a sign change of the wave. The second is 1
        // ms later, a fifth of the 5 ms period, so it can't be on a sign change as well.
        return std::abs(mixer->Mix(0.1).back().x) + std::abs(mixer->Mix(0.001).back().x);
    }

    std::shared_ptr<MixerBackend> mixer = MixerBackend::OpenLoopback();
    Handle<AudioManager> audio;
};

TEST_F(SoundTest, OneShotFreesItsSourceInRealTimeAndThePoolGrowsOnlyWithOverlap) {
    Time::SetScale(0);
    const auto first =
        Eval("VurorUdidaz.Framework.AudioManager.Instance:Play('x', 1, 2)").As<Handle<AudioSourceControl>>();
    // The first source is still busy, so an overlapping sound needs a second one.
    EXPECT_NE(AudioManager::Play("y", 1, UI), first);
    Advance(2.4f);
    // A two-second clip is still listed after 2.4 seconds and gone by 2.6, although game time
    // stands still.
    EXPECT_EQ(Playing(UI), "UI_y UI_x");
    Advance(0.2f);
    EXPECT_EQ(Playing(UI), "");
    // With both sources free, the pool hands out the first again instead of making a third.
    EXPECT_EQ(AudioManager::Play("y", 1, UI), first);

    // An empty name yields no source at all. A name that can't be loaded yields one that isn't
    // playing, and logs an error.
    EXPECT_FALSE(AudioManager::Play("", 1, UI));
    EXPECT_FALSE(AudioManager::Play("gone", 1, UI)->isPlaying());
    EXPECT_GT(TakeError("gone"), 0);

    // A cached clip that was unloaded is loaded again, not left to silence its name for the rest of the scene.
    DestroyImmediate(AudioManager::Play("x", 1, UI)->audioSource->clip().handle());
    EXPECT_TRUE(AudioManager::Play("x", 1, UI)->isPlaying());
}

TEST_F(SoundTest, MutingSilencesTheMixAndIsStoredForTheRole) {
    for (eAudioSourceType kind : {World_Loop, UI_Loop}) AudioManager::Play("x", 1, kind);
    EXPECT_GT(Loudness(), 0.05f);
    // The role is set before muting because its id is part of the stored keys, as in "BGM7".
    Do("Role = {id = 7}");
    audio->MuteAll();
    // This voice starts after MuteAll and has to be silent too.
    AudioManager::Play("y", 1, Voice);
    EXPECT_LT(Loudness(), 0.001f);
    for (const char* key : {"BGM7", "SoundEffect7", "Voice7"}) EXPECT_EQ(KeyValueStore::GetInt(key), 1) << key;

    audio->UnMuteEff();
    EXPECT_GT(Loudness(), 0.05f);
    // Unmuting the effects leaves the stored voice setting closed, yet a voice started now is not
    // muted.
    EXPECT_FALSE(AudioManager::Play("y", 1, Voice)->audioSource->isMuted());
    EXPECT_FALSE(AudioManager::IsVoiceOpen());
}

TEST_F(SoundTest, EachKindMutesOnItsOwnAndTheMusicSettingIsReadFromTheStore) {
    EXPECT_FALSE(AudioManager::IsBGMOpen()) << "no role";
    Do("Role = {id = 7}");
    // Nothing is stored for this role yet, and a missing value counts as open.
    EXPECT_TRUE(AudioManager::IsBGMOpen());
    const Handle<AudioSourceControl> music = AudioManager::Play("x", 1, BGM);
    const Handle<AudioSourceControl> voice = AudioManager::Play("y", 1, Voice);
    const auto muted = [&] { return std::pair{music->audioSource->isMuted(), voice->audioSource->isMuted()}; };

    audio->MuteBg();
    EXPECT_EQ(muted(), std::pair(true, false));
    EXPECT_TRUE(AudioManager::Play("x", 1, BGM)->audioSource->isMuted()) << "later music takes the music flag";
    EXPECT_FALSE(AudioManager::Play("x", 1, World)->audioSource->isMuted());
    EXPECT_TRUE(audio->isBgMute());
    EXPECT_FALSE(AudioManager::IsBGMOpen());
    EXPECT_EQ(KeyValueStore::GetInt("BGM7"), 1);
    audio->MuteVoice();
    EXPECT_EQ(muted(), std::pair(true, true));
    // Music and voice are muted at this point; the effects were not touched.
    EXPECT_TRUE(audio->muteSound());
    audio->UnMuteBg();
    audio->UnMuteVoice();
    EXPECT_EQ(muted(), std::pair(false, false));
    EXPECT_TRUE(AudioManager::IsBGMOpen());
    EXPECT_FALSE(audio->isEffMute() || audio->isBgMute() || audio->isVoiceMute());
    // IsBGMOpen logs its answer. With a role it was asked three times: open, closed after MuteBg,
    // and open again.
    EXPECT_EQ(TakeError("IsBGM True"), 2);
    EXPECT_EQ(TakeError("IsBGM False"), 1) << "a question without a role is not logged";
}

TEST_F(SoundTest, PauseKeepsTheRemainingTimeAndSceneLoadSparesTheMusic) {
    for (eAudioSourceType kind : {World, World_Loop, UI, Voice, BGM}) AudioManager::Play("x", 1, kind);
    audio->PauseAll();
    Advance(3);
    audio->ResumeAll();
    Advance(2);
    // Five seconds have passed, but the world sound and the voice were held for three of them and
    // have had just two of playing time. The UI sound isn't held by the pause and has run out. The
    // names are joined without a separator, so the gap for UI leaves nothing between the other
    // two.
    EXPECT_EQ(Playing(World) + Playing(UI) + Playing(Voice), "World_xVoice_x");

    Send(GameMessageType::LoadScene_Start);
    EXPECT_EQ(Playing(World) + Playing(World_Loop) + Playing(BGM), "BGM_x");
    // The music's source is all that is left under the root, so the freed sources are removed as
    // well and not kept for reuse.
    EXPECT_EQ(AudioPoolMgr::Instance()->AudioRoot()->childCount(), 1);
    RunFrames(3);
    EXPECT_GT(Loudness(), 0.05f);
}

TEST_F(SoundTest, MusicCrossFadesAndFollowsViewsAndWeather) {
    Send(GameMessageType::PlayHomeBGM);
    // Long enough for the first music to fade in completely, so that the volumes below start from
    // 1.
    Advance(2.2f);
    // Bag has no music in its row, and "town" is already playing. Neither message may start a
    // second source.
    Send(GameMessageType::Close_One_View, "Bag");
    Send(GameMessageType::PlayBGM, "town");
    EXPECT_EQ(Playing(BGM), "BGM_town");

    Send(GameMessageType::Open_One_View, "Shop");
    Advance(0.5f);
    ASSERT_EQ(Playing(BGM), "BGM_shop BGM_town");
    // Half a second in, the new music is at a quarter and the old one at a half: the fade in takes
    // two seconds and the fade out one.
    EXPECT_NEAR(Sources(BGM)[0]->audioSource->volume(), 0.25f, 0.04f);
    EXPECT_NEAR(Sources(BGM)[1]->audioSource->volume(), 0.5f, 0.07f);
    Advance(0.7f);
    EXPECT_EQ(Playing(BGM), "BGM_shop");

    // The message returns to the town's music, while calling StopBGM on the manager leaves none
    // playing.
    Send(GameMessageType::StopBGM);
    Advance(1.2f);
    EXPECT_EQ(Playing(BGM), "BGM_town");
    audio->StopBGM();
    Advance(1.2f);
    EXPECT_EQ(Playing(BGM), "");
}

TEST_F(SoundTest, VoicesOverlapAndTownLinesNeedARole) {
    // No role is set yet, so this line is dropped. Otherwise "y" would be listed twice below.
    Send(GameMessageType::PlayHomeVoice, "hero");
    Send(GameMessageType::PlayUIEventSound, "win");
    Do("Role = {id = 7}");
    Send(GameMessageType::PlayHomeVoice, "hero");
    EXPECT_EQ(Playing(Voice), "Voice_y Voice_x");
    Send(GameMessageType::StopVoice);
    // StopVoice ends the hero's line but not the voice that the UI event started.
    EXPECT_EQ(Playing(Voice), "Voice_x");
}

TEST_F(SoundTest, PlayersLeaveASourceAloneOnceAnotherSoundHasIt) {
    Send(GameMessageType::PlaySound, "x");
    AudioManager::UISound()->Play(UISoundType::ButtonClick, 1);
    // Both sounds have ended and their sources are free, while the players that started them may
    // still refer to them. The next two sounds take those sources over.
    Advance(2.6f);
    const auto reused = AudioManager::Play("y", 1, UI);
    AudioManager::Play("y", 1, Voice);
    Send(GameMessageType::StopVoice);
    AudioManager::UISound()->Stop();
    Advance(1.5f);
    // Neither stop may reach the new sounds, which are 1.5 seconds into their two.
    EXPECT_EQ(Playing(Voice) + " " + Playing(UI), "Voice_y UI_y");

    reused->stopPlaying();
    // The fade is asked of a source that has already been given back, so it must not turn down the
    // sound that uses the source next.
    reused->FadeOut(1);
    AudioManager::Play("x", 1, UI);
    Advance(1.5f);
    EXPECT_EQ(reused->audioSource->volume(), 1);
}

TEST_F(SoundTest, EffectSoundFollowsItsObjectAndNeverLeavesALoopBehind) {
    const Handle<SceneObject> effect = Instantiate(TemplateFrom(R"({"position": [4, 0, 0], "components": [
        {"class": "EffectSoundPlay", "soundName": "x", "isLoop": true, "delay": 0.2, "exitTime": 3}]})"));
    effect->CallByName("Play");
    // The delay of 0.2 seconds has not passed yet.
    EXPECT_EQ(Playing(World_Loop), "");
    Advance(1);
    effect->CallByName("Play");
    Advance(3);
    // The second Play replaced the first loop, so one source is listed and not two. The first
    // loop's own exit time has passed meanwhile and must not end the second.
    ASSERT_EQ(Playing(World_Loop), "World_Loop_x");
    EXPECT_THAT(Sources(World_Loop)[0]->transform().position(), IsAt(4, 0, 0));
    EXPECT_FLOAT_EQ(Sources(World_Loop)[0]->audioSource->volume(), 0.3f);
    // Delay and exit time add up to 3.2 seconds after the second Play; 3.3 have passed now.
    Advance(0.3f);
    EXPECT_EQ(Playing(World_Loop), "");

    effect->CallByName("Play");
    Advance(1);
    // The object is destroyed in the middle of its loop, long before the exit time, and has to
    // take the sound with it.
    DestroyImmediate(effect);
    EXPECT_EQ(Playing(World_Loop), "");
}

TEST_F(SoundTest, AWidgetSoundsOnItsOwnTriggerUnlessTheButtonIsDisabled) {
    const Handle<SceneObject> object = Show(R"({"components": [{"class": "Widget"}, {"class": "Button"},
        {"class": "UIPlaySoundExtend", "soundName": "x", "volume": 0.5},
        {"class": "UIPlaySoundExtend", "soundName": "y", "trigger": "PointerOver"},
        {"class": "UIPlaySoundExtend", "soundName": "town", "trigger": "Press"},
        {"class": "UIPlaySoundExtend", "soundName": "shop", "trigger": "Disable"}]})");
    Hover({1, 1});
    Hover({2, 2});
    Tap({2, 2});
    // Moving within the widget doesn't repeat the hover sound. The tap gives the press sound and
    // then the click sound, and the list has the latest first.
    ASSERT_EQ(Playing(UI), "UI_x UI_town UI_y");
    EXPECT_EQ(Sources(UI)[0]->audioSource->volume(), 0.5f);

    object->GetComponent<Button>()->SetEnabled(false);
    Tap({2, 2});
    object->SetActive(false);
    // The tap on the disabled button adds neither press nor click sound. Deactivating the object
    // adds the one for Disable.
    EXPECT_EQ(Playing(UI), "UI_shop UI_x UI_town UI_y");
}

TEST_F(SoundTest, AHoverSoundDisabledWhileHoveredPlaysOnTheNextPointerOver) {
    // Whether the pointer leaves while the sound is off, or only once it is on again.
    for (const bool leavesWhileOff : {true, false}) {
        SCOPED_TRACE(leavesWhileOff);
        const Handle<SceneObject> object =
            Show(R"({"components": [{"class": "Widget", "touchable": true, "size": [20, 20]},
            {"class": "UIPlaySoundExtend", "soundName": "y", "trigger": "PointerOver"}]})");
        const Handle<UIPlaySoundExtend> sound = object->GetComponent<UIPlaySoundExtend>();
        // Counted anew in each pass, because the sounds of the first pass are still playing during
        // the second.
        const size_t before = Sources(UI).size();
        Hover({1, 1});
        sound->SetEnabled(false);
        if (leavesWhileOff) Hover({200, 200});
        sound->SetEnabled(true);
        Hover({200, 200});
        Hover({2, 2});
        // One sound for the first hover and one for the return; enabling the component again makes
        // none by itself.
        EXPECT_EQ(Sources(UI).size(), before + 2);
        DestroyImmediate(object);
    }
}

TEST_F(SoundTest, ClipEventKeepsItsValuesWhenTheTextIsBad) {
    AudioClipEventInfo event;
    // The first text has three fields instead of four, and the second has no number where one is
    // needed.
    for (const char* bad : {"1,a,1", "x,a,1,2"}) event.parseFromString(bad);
    EXPECT_FALSE(event.updated());
    event.parseFromString("0.5,roar,0.25,3,extra");
    EXPECT_TRUE(event.updated());
    EXPECT_EQ(event.toStringParam(), "0.5,roar,0.25,3");
    // The text with a fifth field is accepted without it but is reported too, which makes three
    // errors.
    EXPECT_EQ(TakeError("wrong format:"), 3);
}

}  // namespace
}  // namespace vuror
