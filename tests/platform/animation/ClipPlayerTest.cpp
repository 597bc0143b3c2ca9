/*
 * Plays clips frame by frame and compares the pose with values worked out from the curves.
 * RunFrames is the clock: 30 frames make one second, so an expected pose depends on the frames run
 * earlier in its test. The first player is told what to play, while the skeleton starts the clip
 * named in its description by itself.
 */
#include "platform/animation/ClipPlayer.h"

#include "AnimationTest.h"
#include "platform/animation/Skeleton2D.h"
#include "platform/scene/ObjectReader.h"

namespace vuror::platform {
namespace {

using ClipPlayerTest = AnimationTest;

TEST_F(ClipPlayerTest, EasesAlongCurvesBuiltAtRunTimeAndThenLetsGo) {
    Handle<ClipPlayer> player = Make<ClipPlayer>("Box");
    Transform& box = player->transform();
    box.SetLocalPosition({0, 7, 0});
    const Quat turned = FromEuler({0, 90, 0});
    AssetRef<AnimationClip> clip = MakeAsset<AnimationClip>("move");
    clip->SetCurve("", "localPosition.x", Curve::EaseInOut(0, 0, 2, 32));
    clip->SetCurve("", "localRotation.y", Curve::EaseInOut(0, 0, 2, turned.y));
    clip->SetCurve("", "localRotation.w", Curve::EaseInOut(0, 1, 2, turned.w));
    // This clip has no curves. The box moves below only if the next clip, added under the same
    // name, replaces it.
    player->AddClip(MakeAsset<AnimationClip>("move"));
    player->AddClip(clip);
    EXPECT_FALSE(player->Play("other"));
    EXPECT_TRUE(player->Play("move"));

    RunFrames(15);
    // Half a second is a quarter of the curve: 32 * (3 * 0.0625 - 2 * 0.015625) = 5. Nothing
    // animates y, so it stays 7.
    EXPECT_THAT(box.position(), IsAt(5, 7, 0));
    RunFrames(15);
    // Halfway, y is 0.354 and w is 0.854, which is shorter than a unit quaternion; normalised, it
    // is a turn of 45 degrees.
    EXPECT_THAT(box.forward(), IsAt(0.707f, 0, 0.707f));
    RunFrames(31);
    EXPECT_THAT(box.position(), IsAt(32, 7, 0));
    EXPECT_FALSE(player->isPlaying());
    // A finished clip must no longer write the pose, or x would jump back to 32.
    box.SetPosition(kZero);
    RunFrames(1);
    EXPECT_EQ(box.position(), kZero);

    // Two frames long, with an event on the end of the first: it ends in its second frame and the event comes once.
    const Handle<EventRecorder> recorder = player->object().AddComponent<EventRecorder>();
    player->AddClip(AnimationClip::Read(
        "blink",
        ParseJson(fmt::format(R"({{"length": {}, "events": [{{"time": {}, "method": "Hear", "text": "shut"}}]}})",
                              2 * kFrame, kFrame))));
    EXPECT_TRUE(player->Play("blink"));
    RunFrames(1);
    EXPECT_THAT(recorder->heard, testing::IsEmpty());
    RunFrames(1);
    EXPECT_THAT(recorder->heard, testing::ElementsAre("shut"));
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(ClipPlayerTest, SkeletonPlaysItsNamedAnimationInALoopOrOnce) {
    const AssetRef<AnimationClip> wave = AnimationClip::Read("wave", ParseJson(R"({
        "curves": [{"path": "Arm", "property": "localEulerAngles.z",
                    "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]}],
        "events": [{"time": 1, "method": "Hear", "text": "end"}]})"));
    const Value description = ParseJson(R"({"children": [{"name": "Arm"}], "components": [{"class": "EventRecorder"},
        {"class": "Skeleton2D", "clips": [{"asset": "wave"}], "animationName": "wave", "loop": true}]})");
    Handle<SceneObject> puppet =
        Instantiate(ReadTemplate("Puppet", description, [&](const std::string&) { return wave; }));
    Handle<Skeleton2D> skeleton = puppet->GetComponent<Skeleton2D>();
    const auto angle = [&] { return puppet->transform().Find("Arm")->localEulerAngles().z; };

    RunFrames(40);
    // Naming the clip that already plays must not restart it: 45 frames are 1.5 seconds, so the
    // second pass stands at 45 degrees.
    skeleton->SetAnimationName("wave");
    RunFrames(5);
    EXPECT_NEAR(angle(), 45, 0.1);
    skeleton->loop = false;
    RunFrames(60);
    EXPECT_NEAR(angle(), 90, 0.1);
    // One event for the end of each pass.
    EXPECT_EQ(puppet->GetComponent<EventRecorder>()->heard.size(), 2u);

    // Once the clip has ended, the same name does start it again.
    skeleton->SetAnimationName("wave");
    RunFrames(15);
    skeleton->SetAnimationName("");
    RunFrames(15);
    EXPECT_NEAR(angle(), 45, 0.1);
}

}  // namespace
}  // namespace vuror::platform
