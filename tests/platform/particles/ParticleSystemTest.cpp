/*
 * Particle systems are spawned from JSON templates, run for a known time, and checked by their
 * particle counts, positions, bounds or drawn pixels. Time reaches a system either through
 * simulated frames, 30 to the second, or through a direct call to Advance. Expected counts follow
 * from rate times time, rounded down, and then from lifetime, delay and caps. Only the last test
 * opens a display; the others read the simulation itself.
 */
#include "platform/particles/ParticleSystem.h"

#include "platform/base/Random.h"
#include "platform/particles/ParticleTypes.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Renderer.h"
#include "support/PlatformTest.h"

namespace vuror::platform {
namespace {

class ParticleSystemTest : public PlatformTest {
protected:
    ParticleSystemTest() {
        // The templates name their components by class string, so the types have to be registered
        // before a test spawns one.
        RegisterRenderTypes(types());
        RegisterParticleTypes(types());
    }

    static Handle<ParticleSystem> Spawn(std::string_view settings, Handle<Transform> parent = nullptr) {
        // The settings are bare JSON members, pasted in behind the class name. Doubled braces
        // stand for single ones in the format string, while braces inside the settings pass
        // through untouched because they are an argument.
        const std::string description = fmt::format(
            R"({{"components": [{{"class": "ParticleSystem", {}}}, {{"class": "ParticleRenderer"}}]}})", settings);
        return Instantiate(TemplateFrom(description), parent)->GetComponent<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, SettingsDecideHowManyAreAliveAfterTwoAndAHalfSeconds) {
    // At 7 a second, 2.5 seconds give 17.5, hence 17; a delay of 1 leaves 1.5 seconds and 10; half
    // speed leaves 1.25 seconds and 8. With a lifetime of 1 only the last second's 7 survive. The
    // bursts reach 17 in a loop of one second: five at 0, 1 and 2, and one at 0.7 and 1.7. The
    // last case shows that a huge rate, a zero duration and a huge limit still end at 10000.
    const std::pair<std::string_view, int> cases[] = {
        {R"("emissionRate": 7, "startLifetime": 9)", 17},
        {R"("emissionRate": 7, "startLifetime": 1)", 7},
        {R"("emissionRate": 7, "startLifetime": 9, "startDelay": 1)", 10},
        {R"("emissionRate": 7, "startLifetime": 9, "playbackSpeed": 0.5)", 8},
        {R"("emissionRate": 7, "startLifetime": 9, "loop": false, "duration": 1.5)", 10},
        {R"("emissionRate": 7, "startLifetime": 9, "maxParticles": 4)", 4},
        {R"("emissionRate": 7, "emissionEnabled": false)", 0},
        {R"("emissionRate": 7, "playWhenActivated": false)", 0},
        {R"("emissionRate": 0, "startLifetime": 9, "bursts": [{"time": 0, "count": 5}, {"time": 0.7, "count": 1}])",
         17},
        {R"("emissionRate": 1e30, "startLifetime": 9, "duration": 0, "maxParticles": 2000000000)", 10000},
    };
    std::vector<Handle<ParticleSystem>> systems;
    for (const auto& [settings, count] : cases) systems.push_back(Spawn(settings));
    RunFrames(75);
    for (size_t i = 0; i < systems.size(); ++i)
        EXPECT_EQ(systems[i]->particleCount(), cases[i].second) << cases[i].first;
}

TEST_F(ParticleSystemTest, StopLetsParticlesRunOutAndPlayOrReactivationStartsAgain) {
    Handle<ParticleSystem> parent = Spawn(R"("emissionRate": 0)");
    Handle<ParticleSystem> child = Spawn(R"("emissionRate": 0, "bursts": [{"count": 3}])", parent->transform());
    RunFrames(5);
    // The system is already playing here, so this call must not fire the burst again: the child
    // would hold 6 particles instead of 3.
    parent->Play();
    RunFrames(5);
    parent->Stop();
    RunFrames(5);
    EXPECT_EQ(child->particleCount(), 3);
    // Stop was called on the parent alone, yet the child ends too, once its particles have run
    // out.
    RunFrames(30);
    EXPECT_FALSE(child->isPlaying());

    parent->Play();
    RunFrames(1);
    EXPECT_EQ(child->particleCount(), 3);
    // Deactivation clears the particles at once, without a frame in between, and activation starts
    // over with a fresh burst.
    parent->object().SetActive(false);
    EXPECT_EQ(child->particleCount(), 0);
    parent->object().SetActive(true);
    RunFrames(1);
    EXPECT_EQ(child->particleCount(), 3);
}

TEST_F(ParticleSystemTest, AdvancingByHandTakesOverFromTheFrameUntilPlayed) {
    Handle<ParticleSystem> system = Spawn(R"("emissionRate": 10, "startLifetime": 9)");
    // 2.05 seconds at 10 a second give 20, and the frames that follow add none. After Play one
    // more second brings the time to 3.05 and the count to 30.
    system->Advance(2.05f);
    RunFrames(30);
    EXPECT_EQ(system->particleCount(), 20);
    system->Play();
    RunFrames(30);
    EXPECT_EQ(system->particleCount(), 30);
}

TEST_F(ParticleSystemTest, WorldSpaceLeavesAnEvenTrailWhileLocalSpaceFollows) {
    // With neither speed nor size the bounds are those of the bare origins, so they can be
    // compared exactly. The text ends at the space key, whose value each caller appends.
    constexpr std::string_view kStill = R"("emissionRate": 300, "startSpeed": 0, "startSize": 0, "space": )";
    Handle<ParticleSystem> trail = Spawn(fmt::format("{}\"World\"", kStill));
    Handle<ParticleSystem> aura = Spawn(fmt::format("{}\"Local\"", kStill), trail->transform());
    RunFrames(1);
    // A frame emits 10 particles, and they are spread along the 10 units moved, about one unit
    // apart. The first frame's particles stay at 0 in world space but come along in local space.
    trail->transform().SetPosition({10, 0, 0});
    RunFrames(1);
    std::set<int> places;
    for (const Particle& particle : trail->particles()) places.insert(RoundToInt(particle.origin.x));
    EXPECT_GE(places.size(), 10u);
    EXPECT_EQ(trail->renderer()->bounds().min.x, 0);
    EXPECT_EQ(aura->renderer()->bounds().min.x, 10);
}

TEST_F(ParticleSystemTest, ShapesKeepToTheirBoundsAndLeaveTheGameDiceAlone) {
    // Each check takes a particle's origin and its velocity. The ring's compares the origin with
    // twice the velocity, which holds only when the velocity has length 1 and points straight
    // outward.
    const std::pair<std::string_view, bool (*)(Vec3, Vec3)> cases[] = {
        {"Sphere", [](Vec3 at, Vec3 way) { return Length(at) <= 2 && Angle(at, way) < 1; }},
        {"Cone", [](Vec3 at, Vec3 way) { return at.y == 0 && Length(at) <= 2 && Angle(way, kUp) < 25.1f; }},
        {"Ring", [](Vec3 at, Vec3 way) { return way.y == 0 && Distance(at, way * 2.0f) < 1e-3f; }},
        {"Box", [](Vec3 at, Vec3 way) { return Bounds::Around(kZero, kOne).Contains(at) && way == kUp; }},
    };
    // This is a copy of the game's generator, so both give the same next bits only if emitting
    // drew nothing from the original.
    Random untouched = Random::Game();
    for (const auto& [shape, fits] : cases) {
        Handle<ParticleSystem> system = Spawn(fmt::format(R"("shape": "{}", "radius": 2, "emissionRate": 200)", shape));
        system->Advance(0.5f);
        EXPECT_EQ(system->particleCount(), 100);
        for (const Particle& particle : system->particles())
            EXPECT_TRUE(fits(particle.origin, particle.velocity)) << shape;
    }
    EXPECT_EQ(Random::Game().NextBits(), untouched.NextBits());
}

TEST_F(ParticleSystemTest, ParticlesAreDrawnInOneCallFallingGrowingAndChangingColour) {
    Display display({.width = 100, .height = 100, .offScreen = true});
    Handle<Camera> camera = Make<Camera>("Camera");
    camera->orthographic = true;
    camera->backgroundColor = kBlack;
    camera->transform().SetPosition({0, 0, -10});
    Spawn(R"("emissionRate": 0, "bursts": [{"count": 50}], "loop": false, "startLifetime": 2, "startSpeed": 0,
             "gravityModifier": 0.6116, "colorOverLife": ["#FF0000", "#00FF00", "#0000FF"],
             "sizeOverLife": {"keys": [{"time": 0, "value": 1}, {"time": 0.5, "value": 3}]})");
    RunFrames(1);
    EXPECT_GT(Graphics::Screenshot().Pixel(50, 50).r, 0.9);
    EXPECT_EQ(Graphics::Screenshot().Pixel(62, 50), kBlack);
    // Together with the first frame this makes one second, half the lifetime: the colour is at its
    // middle key, green, and the size at 3. A pixel 12 to the side of the centre is now covered,
    // though it was black at size 1, and the fall has cleared the middle of the picture.
    RunFrames(29);
    EXPECT_EQ(Graphics::Screenshot().Pixel(50, 50), kBlack);
    EXPECT_GT(Graphics::Screenshot().Pixel(62, 20).g, 0.9);
    EXPECT_EQ(Graphics::statistics().drawCalls, 1);
}

}  // namespace
}  // namespace vuror::platform
