/*
 * Plays a half-second tone, padded to one second, through an audio source and checks what the
 * loopback mixer gives back, after testing the decoding of WAV and Ogg files on its own. The
 * fixture makes the source and its clip; a test that wants to hear something calls UseMixer first,
 * because Listen reads from the mixer stored there. Listen then alternates game frames with mixed
 * frames. Many durations are chosen against the clip's layout, audible up to 0.5 s and silent from
 * there to 1 s, so that loudness reveals the playing position.
 */
#include "SoundFiles.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTypes.h"
#include "platform/audio/MixerBackend.h"
#include "support/PlatformTest.h"

namespace vuror {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

TEST(SoundTest, DecodesEveryWavEncoding) {
    // Each entry holds two samples, half of full scale and then the negative limit. In 8 bits zero
    // sits at 128, so 0xC0 = 192 gives 64/128 = 0.5 and 0x00 gives -1. The float entry holds 0.5
    // and -2.0, so it also needs clamping. The s suffix keeps the zero bytes inside the strings.
    const std::tuple<int, int, Bytes> cases[] = {{1, 8, "\xC0\x00"s},
                                                 {1, 16, "\x00\x40\x00\x80"s},
                                                 {1, 24, "\x11\x00\x40\x11\x00\x80"s},
                                                 {3, 32, "\x00\x00\x00\x3F\x00\x00\x00\xC0"s}};
    for (const auto& [encoding, bits, data] : cases) {
        const Sound sound = DecodeSound(WavFile(encoding, 1, bits, data));
        EXPECT_THAT(sound.samples, ElementsAre(testing::Ge(16383), testing::Le(-32767))) << bits;
        EXPECT_LE(sound.samples[0], 16384);
    }
    // Two channels of 16 bits take 4 bytes a frame, so 8002 bytes hold 2000 whole frames and 2
    // stray bytes. The stray bytes must not count: 2000 / 8000 = 0.25 s.
    EXPECT_EQ(DecodeSound(WavFile(1, 2, 16, Bytes(8002, '\0'))).seconds(), 0.25);
}

TEST(SoundTest, DecodesOgg) {
    const Sound sound = DecodeSound(OggTone(22050, 44100));
    EXPECT_EQ(sound.seconds(), 0.5);
    // Amplitude 0.5 is 16384 in 16-bit samples; the wide tolerance is there because Vorbis is
    // lossy.
    EXPECT_NEAR(std::ranges::max(sound.samples), 16384, 2000);
}

TEST(SoundTest, AMalformedFileThrowsOrDecodesButNeverCrashes) {
    // In order: empty, two bare tags, no channels, no bits, an unsupported encoding, a rate of
    // zero and no sample data.
    for (const Bytes& file : {""s, "RIFF"s, "OggS"s, WavFile(1, 0, 16, "ab"), WavFile(1, 1, 0, "ab"),
                              WavFile(2, 1, 16, "ab"), WavFile(1, 1, 16, "ab", 0), WavFile(1, 1, 16, "")}) {
        EXPECT_THROW(DecodeSound(file), std::runtime_error);
    }
    for (const Bytes& good : {WavFile(1, 1, 16, "abcd"), OggTone(4000, 22050)}) {
        // The step limits the work to about a hundred positions a file. At each one the file is
        // once cut short and once has a byte overwritten with 0xFF. An exception of another type
        // than runtime_error escapes the catch and fails the test.
        for (size_t at = 0; at < good.size(); at += 1 + good.size() / 100) {
            for (const Bytes& file : {good.substr(0, at), Bytes(good).replace(at, 1, "\xFF")}) {
                try {
                    EXPECT_GT(DecodeSound(file).seconds(), 0);
                } catch (const std::runtime_error&) {
                }
            }
        }
    }
}

class AudioTest : public PlatformTest {
protected:
    AudioTest() {
        RegisterAudioTypes(types());
        source = Make<AudioSource>();
        source->SetClip(HalfSecondTone());
    }

    /// One second long; the second half is silent.
    static AssetRef<AudioClip> HalfSecondTone() {
        Sound sound = DecodeSound(OggTone(22050, 44100));
        // The tone fills 22050 samples; growing to 44100 appends zeros, which makes the silent
        // second half.
        sound.samples.resize(44100);
        return MakeAsset<AudioClip>("tone", std::move(sound));
    }

    // The test keeps its own reference to the backend it hands over, since Listen has to pull the
    // mix from it.
    void UseMixer() { Global<AudioOutput>().SetBackend(mixer = MixerBackend::OpenLoopback()); }

    /// Runs the game and the mixer side by side, and gives the left and right peaks of the last frame.
    Vec2 Listen(float seconds = 0.1f) {
        Vec2 peak;
        for (int i = RoundToInt(seconds / kFrame); i > 0; --i) {
            RunFrames();
            // Starting afresh each frame leaves the peak of the last one, so sound from earlier in
            // the interval can't hide a later silence.
            peak = {};
            for (const Vec2& sample : mixer->Mix(kFrame)) peak = glm::max(peak, glm::abs(sample));
        }
        return peak;
    }

    Handle<AudioSource> source;
    std::shared_ptr<MixerBackend> mixer;
};

constexpr float kSilence = 0.001f;
constexpr float kAudible = 0.1f;

TEST_F(AudioTest, PlayStateFollowsRealTimeWhateverTheBackendOrTheTimeScale) {
    // With game time standing still, the source can only advance by real time.
    Time::SetScale(0);
    RunFrames();
    for (const bool withMixer : {false, true}) {
        if (withMixer) UseMixer();
        EXPECT_EQ(Global<AudioOutput>().isSilent(), !withMixer);
        source->Play();
        Advance(0.4f);
        // The 2 s spent paused must not count: 0.4 + 0.5 gives 0.9 s, and another 0.2 s passes the
        // end at 1 s. The second round then shows that Play starts a finished source from the
        // beginning.
        source->Pause();
        Advance(2);
        EXPECT_FALSE(source->isPlaying());
        source->Play();
        Advance(0.5f);
        EXPECT_TRUE(source->isPlaying());
        EXPECT_NEAR(source->time(), 0.9f, 0.001f);
        Advance(0.2f);
        EXPECT_FALSE(source->isPlaying());
    }
}

TEST_F(AudioTest, ALoopWrapsUntilItIsSwitchedOff) {
    UseMixer();
    source->SetLoops(true);
    source->Play();
    // 2.3 s is 0.3 s into the third pass, within the audible half.
    EXPECT_GT(Listen(2.3f).x, kAudible);
    // Switching the loop off lets the current pass finish: 0.7 s of it remain, so the source still
    // plays now and has stopped 0.9 s later.
    source->SetLoops(false);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_LT(Listen(0.9f).x, kSilence);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, VolumesMultiplyAndMuteSilences) {
    UseMixer();
    source->Play();
    const float full = Listen().x;
    ASSERT_GT(full, kAudible);
    source->SetVolume(0.5f);
    AudioListener::SetVolume(0.5f);
    // Both volumes apply, 0.5 * 0.5 = 0.25 of the level measured before.
    EXPECT_NEAR(Listen().x / full, 0.25f, 0.03f);
    source->SetMuted(true);
    EXPECT_LT(Listen().x, kSilence);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, TheMixGoesOnWhereItWasPaused) {
    UseMixer();
    source->Play();
    Listen(0.3f);
    source->Pause();
    EXPECT_LT(Listen().x, kSilence);
    source->Play();
    // Resuming at 0.3 s, this listens up to 0.4 s and the next line up to 0.7 s, in the silent
    // half. Had Play started over, the last line would end at 0.4 s and still hear the tone.
    EXPECT_GT(Listen().x, kAudible);
    EXPECT_LT(Listen(0.3f).x, kSilence);
}

TEST_F(AudioTest, ASpatialSourceIsHeardFromItsSideAndFadesWithDistance) {
    UseMixer();
    Transform& ear = Make<AudioListener>()->transform();
    source->spatial = true;
    source->transform().SetPosition({5, 0, 0});
    source->Play();
    const Vec2 facingForward = Listen();
    // The source lies on the positive x side, to the right of a listener facing forward, and y is
    // the right channel. Turning by 180 degrees swaps the sides.
    EXPECT_GT(facingForward.y, 2 * facingForward.x);
    ear.SetEulerAngles({0, 180, 0});
    const Vec2 facingBack = Listen();
    EXPECT_GT(facingBack.x, 2 * facingBack.y);
    // The distance grows from 5 to 95. Only 0.3 s are played in all, so the silence can't come
    // from the clip's own quiet half.
    ear.SetPosition({100, 0, 0});
    EXPECT_LT(glm::length(Listen()), kSilence);
}

TEST_F(AudioTest, LosingItsObjectOrItsClipSilencesASourceButAnUnloadOfUnusedAssetsDoesNot) {
    UseMixer();
    // The lambdas capture the fixture, so each acts on the source that the loop has just made.
    const std::function<void()> endings[] = {[&] { source->object().SetActive(false); },
                                             [&] { DestroyImmediate(source->clip()); },
                                             [&] { DestroyImmediate(source); }};
    for (const auto& end : endings) {
        source = Make<AudioSource>();
        source->SetClip(HalfSecondTone());
        source->Play();
        // The clip is held through the source alone at this point, and that reference has to be
        // enough to keep it.
        Global<AssetStore>().ReleaseUnreferenced();
        EXPECT_GT(Listen().x, kAudible);
        end();
        EXPECT_LT(Listen().x, kSilence);
        // The last ending destroys the source itself, so the handle is tested before it is used.
        EXPECT_FALSE(source && source->isPlaying());
    }
}

}  // namespace
}  // namespace vuror
