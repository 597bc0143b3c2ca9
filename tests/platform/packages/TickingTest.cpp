/*
 * Ticked entries, a radar and a value tween run over simulated frames, and what they record is
 * compared with exact results. An entry gathers game time and calls back once its tick length is
 * reached, while the queue that holds it limits how much ticking one frame may do. Thirty frames
 * make a second, so 0.2 seconds are 6 frames and 0.1 seconds are 3.
 */
#include "platform/base/Time.h"
#include "platform/packages/Radar.h"
#include "platform/packages/ValueTween.h"
#include "platform/physics/Collider.h"
#include "support/PlatformTest.h"

namespace vuror::platform {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

using TickingTest = PlatformTest;

TEST_F(TickingTest, AnEntryTicksByGameTime) {
    std::vector<int> frames;
    TickedEntry entry(0.2f, [&] { frames.push_back(Time::frame()); });
    TickedQueue::Named("A").Add(entry);
    RunFrames(13);
    // Scale 0 stops game time but not the frame count. Frame 13 left one frame of credit after the
    // tick at 12, so after the pause frames 24 and 25 complete the new length of three, and the
    // next tick falls on 28.
    Time::SetScale(0);
    RunFrames(10);
    Time::SetScale(1);
    entry.tickLength = 0.1f;
    RunFrames(5);
    TickedQueue::Named("A").Remove(entry);
    RunFrames(10);
    EXPECT_THAT(frames, ElementsAre(6, 12, 25, 28));

    // A length of whole frames ticks on exactly those frames, whether or not their sum is exact.
    for (const int length : {1, 2, 3}) {
        std::vector<int> since;
        const int start = Time::frame();
        TickedEntry counted(length * kFrame, [&] { since.push_back(Time::frame() - start); });
        TickedQueue::Named("B").Add(counted);
        RunFrames(3 * length);
        TickedQueue::Named("B").Remove(counted);
        EXPECT_THAT(since, ElementsAre(length, 2 * length, 3 * length)) << length;
    }
}

TEST_F(TickingTest, TheSurplusOverACapGoesFirstInTheNextFrame) {
    TickedQueue& queue = TickedQueue::Named("A");
    std::string order;
    // The queue is handed references to the elements, and a deque keeps those valid while it grows
    // at the end.
    std::deque<TickedEntry> entries;
    for (char name : {'a', 'b', 'c'}) {
        queue.Add(entries.emplace_back(0, [&order, name] {
            order += name;
            Time::clock().SleepUntil(Time::realNow() + 0.001);
        }));
    }
    // The first frame ticks a and b; the second starts with the c left over and then has room for
    // a.
    queue.maxTicksPerFrame = 2;
    RunFrames(2);
    EXPECT_EQ(order, "abca");
    // One callback sleeps for 0.001 seconds of real time, more than this cap, so a single tick
    // uses up the frame. It is b's, because a ticked last.
    queue.maxSecondsPerFrame = 0.0005f;
    RunFrames(1);
    EXPECT_EQ(order, "abcab");
}

TEST_F(TickingTest, ATickMayRemoveAndDestroyEntries) {
    TickedQueue& queue = TickedQueue::Named("A");
    std::string order;
    TickedEntry removed(0.1f, [&] { order += "removed"; });
    TickedEntry last(0.1f, [&] { order += "last"; });
    std::unique_ptr<TickedEntry> first;
    first = std::make_unique<TickedEntry>(0.1f, [&] {
        queue.Remove(removed);
        first.reset();
        order += "first ";
    });
    // All three fall due in the third frame, with first ahead of the two others. It withdraws
    // removed before its turn and destroys itself, so last still ticks and is the one entry left.
    for (TickedEntry* entry : {first.get(), &removed, &last}) queue.Add(*entry);
    RunFrames(3);
    EXPECT_EQ(order, "first last");
    EXPECT_EQ(queue.size(), 1u);
}

template <class Body>
Handle<Body> PlaceBody(float x) {
    const auto object = SceneObject::Create("body");
    object->transform().SetPosition({x, 0, 0});
    object->AddComponent<SphereCollider>()->SetTrigger(true);
    return object->AddComponent<Body>();
}

TEST_F(TickingTest, ARadarFindsOtherBodiesByTheirColliders) {
    const auto radar = PlaceBody<Vehicle>(0)->object().AddComponent<Radar>();
    // The nearest point of a collider decides, not its centre: with a sphere radius of 0.5 the
    // body at 7.4 begins at 6.9 and counts, while the one at 7.6 begins at 7.1 and does not.
    radar->detectionRadius = 7;
    radar->SetTickLength(0.2f);
    const auto near = PlaceBody<Vehicle>(7.4f);
    const auto far = PlaceBody<Vehicle>(7.6f);
    const auto rock = PlaceBody<DetectableBody>(-2);
    PlaceBody<Vehicle>(1)->SetEnabled(false);
    RunFrames(5);
    EXPECT_THAT(radar->detected(), IsEmpty());
    RunFrames(1);
    EXPECT_THAT(radar->vehicles(), ElementsAre(near));
    EXPECT_THAT(radar->obstacles(), ElementsAre(rock));

    radar->detectionRadius = 14;
    near->object().SetActive(false);
    RunFrames(6);
    EXPECT_THAT(radar->vehicles(), ElementsAre(far));
    // A disabled radar keeps its last result, so near stays unlisted although two tick lengths
    // pass.
    radar->SetEnabled(false);
    near->object().SetActive(true);
    RunFrames(12);
    EXPECT_THAT(radar->vehicles(), ElementsAre(far));
}

TEST_F(TickingTest, AValueTweenGlidesEndsOnItsTargetAndGoes) {
    std::vector<float> values;
    int ends = 0;
    const auto host = SceneObject::Create("bar");
    const auto tween = ValueTween::Start(*host, {.from = 1,
                                                 .to = 0.3f,
                                                 .duration = 0.07f,
                                                 .onValue = [&](float value) { values.push_back(value); },
                                                 .onEnd = [&] { ++ends; }});
    // The duration is 2.1 frames, so each full frame covers 0.333 of the 0.7 to go. The third
    // would overshoot and gives exactly 0.3, and the last two frames add nothing.
    RunFrames(5);
    EXPECT_THAT(values, ElementsAre(FloatNear(0.667f, 1e-3f), FloatNear(0.333f, 1e-3f), 0.3f));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(tween);
}

}  // namespace
}  // namespace vuror::platform
