/*
 * Tests path finding, agent movement and baking in a small world made of box colliders. The
 * fixture lays a ground with its top at y = 0 and puts an agent at x = -10. Blocks have to be in
 * place before the surface is baked, while carving obstacles come after the bake and change the
 * paths without another one. Results are checked in two ways: by the status and corners of a
 * queried path, and by letting the agent walk frame by frame and looking at its trail. The last
 * two tests work on baked data itself, first from a scene template, then with damaged bytes.
 */
#include "platform/navigation/Navigation.h"

#include "platform/assets/AssetLoaders.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/navigation/NavSurface.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scene.h"
#include "support/PlatformTest.h"

namespace vuror::platform {
namespace {

constexpr int kGroundLayer = 1;

// Adds up the horizontal lengths between neighbouring corners, so a climb counts by its ground
// distance alone. A path with no corner or a single one has length 0.
float LengthOf(const NavPath& path) {
    float length = 0;
    for (size_t i = 1; i < path.corners.size(); ++i) length += Length(Flat(path.corners[i] - path.corners[i - 1]));
    return length;
}

class NavigationTest : public PlatformTest {
protected:
    NavigationTest() {
        Layers::SetNames({"Default", "Ground"});
        // Its centre is half its height below zero, which puts the top at y = 0. The ground covers
        // x from -30 to 30 and z from -20 to 20.
        Block({0, -0.5f, 0}, {60, 1, 40}, kGroundLayer);
        surface->groundLayers = {"Ground"};
        agent->speed = 6;
        // Speeding up and turning take next to no time at these values, so the tests can work out
        // frame counts and distances from the speed alone.
        agent->acceleration = 1000;
        agent->angularSpeed = 9000;
        agent->transform().SetPosition({-10, 0, 0});
    }

    // The size goes into the transform's scale and the collider keeps its defaults. The transform
    // is returned so that a caller can still tilt the block before baking.
    static Transform& Block(Vec3 center, Vec3 size, int layer = 0) {
        const auto object = SceneObject::Create("block");
        object->transform().SetLocalPose(center, kNoRotation, size);
        object->SetLayer(layer);
        return object->AddComponent<BoxCollider>()->transform();
    }

    static Handle<NavObstacle> Obstacle(Vec3 position, float radius) {
        const auto obstacle = SceneObject::Create("obstacle")->AddComponent<NavObstacle>();
        obstacle->transform().SetPosition(position);
        obstacle->SetRadius(radius);
        obstacle->SetCarving(true);
        return obstacle;
    }

    Vec3 position() const { return agent->transform().position(); }

    /// Where the agent stood in each frame until it arrived.
    std::vector<Vec3> Walk() {
        std::vector<Vec3> trail;
        // The limit ends the loop for an agent that never arrives. 600 frames at 30 a second and a
        // speed of 6 are 120 units, far more than the routes here need.
        while (agent->hasPath() && trail.size() < 600) {
            RunFrames(1);
            trail.push_back(position());
        }
        return trail;
    }

    // Both components exist before the constructor's body runs, which relies on them.
    Handle<NavSurface> surface = SceneObject::Create("surface")->AddComponent<NavSurface>();
    Handle<NavAgent> agent = SceneObject::Create("agent")->AddComponent<NavAgent>();
};

TEST_F(NavigationTest, AnAgentWalksRoundAWallAndACarvedObstacleAndLandsExactly) {
    // Reaches from z = -20, the edge of the ground, to z = 8, so the way past it is the gap
    // between 8 and 20.
    Block({0, 1, -6}, {1, 2, 28});
    surface->Bake();
    const Vec3 goal(10.3f, 0, 0.7f);
    const Vec3 pillar(5, 0, 5);
    // Stands almost on the straight line from the wall's end to the goal, so the path has to bend
    // a second time.
    Obstacle(pillar, 2);

    ASSERT_TRUE(agent->SetPath(agent->FindPath(goal)));
    const float length = agent->RemainingDistance();
    EXPECT_NEAR(length, 28, 1.5);
    const std::vector<Vec3> trail = Walk();
    for (Vec3 point : trail) {
        EXPECT_EQ(point.y, 0);
        // The sphere is raised by one unit so that the ground does not count as a hit.
        EXPECT_TRUE(Physics::OverlapSphere(point + kUp, 0.25f).empty());
        // Obstacle() adds no collider that the overlap test could find, so the pillar is checked
        // by distance: its radius of 2 and some clearance for the agent.
        EXPECT_GT(Distance(point, pillar), 2.2f);
    }
    // 30 frames a second at speed 6 make 0.2 units a frame: a path of 28 takes about 140 frames.
    EXPECT_NEAR(trail.size(), length / 6 * 30, 1.5);
    EXPECT_EQ(position(), goal);
    EXPECT_EQ(agent->RemainingDistance(), 0);
    EXPECT_EQ(agent->Status(), PathStatus::Complete);
    // The last point is the goal itself and gives no direction. The third from the end lies two
    // frames back, up to 0.4 units away.
    EXPECT_LT(Angle(agent->transform().forward(), goal - trail[trail.size() - 3]), 1);
}

TEST_F(NavigationTest, OpenGroundIsCrossedInAStraightLine) {
    // Covers z from 14 to 16. The points are drawn from z = 12 downwards, so no straight line
    // between two of them meets it.
    Block({20, 1, 15}, {2, 2, 2});
    surface->Bake();
    Random random(7);
    for (int i = 0; i < 200; ++i) {
        // Whole numbers fall on the seams between tiles and polygons.
        const auto anywhere = [&] { return Vec3(random.Range(-28, 28), 0, random.Range(-18, 12)); };
        const Vec3 from = anywhere();
        const Vec3 to = anywhere();
        const NavPath path = Navigation::FindPath(from, to);
        ASSERT_TRUE(path.isComplete());
        // The factor allows one percent of detour, and the constant covers two equal points, whose
        // distance is 0.
        EXPECT_LT(LengthOf(path), Distance(from, to) * 1.01f + 0.01f) << i;
    }
}

TEST_F(NavigationTest, StatusAndSamplingTellWhereOneCanGo) {
    EXPECT_EQ(agent->FindPath(kZero).status, PathStatus::Invalid) << "nothing is baked yet";
    // Longer than the ground is deep, so it cuts off everything beyond x = 20.5.
    Block({20, 1, 0}, {1, 2, 60});
    // A house over x and z from -3 to 3, standing on the ground.
    Block({0, 3, 0}, {6, 6, 6});
    surface->Bake();

    struct Case {
        const char* what;
        Vec3 goal;
        PathStatus status;
        // Left empty where nothing walkable lies within the 5 units searched.
        std::optional<Vec3> sample;
    };
    for (const Case& c : {
             // Samples keep clear of walls and edges: the house ends at x = 3 and the sample lies
             // at 3.6, the ground ends at z = 20 and the sample lies at 19.3. From z = 23 that is
             // 3.7 away and found, from z = 25 it is 5.7 and too far.
             Case{"open ground", {10, 0, 0}, PathStatus::Complete, Vec3(10, 0, 0)},
             Case{"a little under it", {10, -0.7f, 0}, PathStatus::Complete, Vec3(10, 0, 0)},
             Case{"far under it", {10, -7, 0}, PathStatus::Invalid},
             Case{"walled off", {25, 0, 0}, PathStatus::Partial, Vec3(25, 0, 0)},
             Case{"inside a house", {1, 0, 0}, PathStatus::Invalid, Vec3(3.6f, 0, 0)},
             Case{"just off the edge", {0, 0, 23}, PathStatus::Invalid, Vec3(0, 0, 19.3f)},
             Case{"far off the edge", {0, 0, 25}, PathStatus::Invalid},
             Case{"very far", Vec3(1e30f), PathStatus::Invalid},
             Case{"nowhere", Vec3(NAN), PathStatus::Invalid},
         }) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(agent->FindPath(c.goal).status, c.status);
        const auto sample = Navigation::Sample(c.goal, 5, Navigation::Area("Walkable"));
        // Has to stop the test on a mismatch, because the expected sample is dereferenced below.
        ASSERT_EQ(sample.has_value(), c.sample.has_value());
        if (!sample) continue;
        EXPECT_LT(Distance(*sample, *c.sample), 0.3f);
        EXPECT_NE(agent->FindPath(*sample).status, PathStatus::Invalid);
    }
    EXPECT_FALSE(Navigation::Sample({10, 0, 0}, 5, Navigation::Area("Lava")));
    // A partial path leads up to the obstruction: the wall's face is at x = 19.5, and the agent's
    // clearance takes off about half a unit.
    EXPECT_NEAR(agent->FindPath({25, 0, 0}).corners.back().x, 19, 0.3);
    // The start is half a unit inside the house and still accepted, whereas a goal inside it is
    // invalid.
    EXPECT_TRUE(Navigation::FindPath({2.5f, 0, 0}, {10, 0, 0}).isComplete()) << "out of a wall";
}

TEST_F(NavigationTest, ObstaclesChangeTheVeryNextQueryAndReroute) {
    surface->Bake();
    const Vec3 goal(10, 0, 0);
    // Asks for a new path at each call. No frame runs between the changes below and these calls,
    // so a change must take effect at once.
    const auto length = [&] { return LengthOf(agent->FindPath(goal)); };
    const auto obstacle = Obstacle(kZero, 3);
    // The straight way is 20. Hugging a circle of radius 3 would give about 20.9, so passing 21
    // takes the agent's clearance as well.
    EXPECT_GT(length(), 21);
    obstacle->SetEnabled(false);
    EXPECT_FLOAT_EQ(length(), 20);
    obstacle->SetEnabled(true);
    obstacle->transform().SetPosition({0, 0, 10});
    EXPECT_FLOAT_EQ(length(), 20);

    obstacle->SetForm(NavObstacle::Form::Box);
    // Lies along z = 10 for now, clear of the straight way at z = 0.
    obstacle->SetSize({80, 2, 1});
    EXPECT_FLOAT_EQ(length(), 20);
    // Turned by 60 degrees, the box runs from (0, 10) in the direction (0.5, -0.87) and cuts the
    // ground in two between agent and goal. Ten units along, it passes (5, 1.34), the point
    // sampled below.
    obstacle->transform().SetEulerAngles({0, 60, 0});
    EXPECT_EQ(agent->FindPath(goal).status, PathStatus::Partial);
    EXPECT_FALSE(Navigation::Sample({5, 0, 1.34f}, 0.3f)) << "a positive yaw turns its x axis towards -z";
    obstacle->SetCarving(false);

    // The obstacle appears in the agent's way after three frames of walking. Without autoRepath
    // the agent loses its path and stops short, with it the agent goes round. The second round
    // starts where the first one ended, and its obstacle must be gone by then.
    for (bool autoRepath : {false, true}) {
        agent->autoRepath = autoRepath;
        agent->SetDestination(goal);
        RunFrames(3);
        const auto late = Obstacle(kZero, 3);
        for (Vec3 point : Walk()) EXPECT_GT(Length(point), 3.2f);
        EXPECT_EQ(agent->Status(), autoRepath ? PathStatus::Complete : PathStatus::Invalid);
        DestroyImmediate(late->object());
    }
    EXPECT_EQ(position(), goal);
}

TEST_F(NavigationTest, AnAgentStopsResumesAndAcceptsOutsideWrites) {
    surface->Bake();
    agent->stoppingDistance = 2;
    agent->SetDestination({10, 0, 0});
    RunFrames(5);
    Time::SetScale(0);
    RunFrames(5);
    Time::SetScale(1);
    // Five frames at 0.2 units cover 1 of the 20, and the five at time scale 0 add nothing. The
    // distance counts to the goal, not to the stopping distance.
    EXPECT_NEAR(agent->RemainingDistance(), 19, 1e-3);

    agent->Stop();
    // Position and rotation are written from outside while the agent is stopped. It must leave
    // both alone, yet measure its remaining distance from the new place.
    agent->transform().SetPosition({10, 0, -12});
    agent->transform().SetEulerAngles({0, 200, 0});
    RunFrames(5);
    EXPECT_EQ(position(), Vec3(10, 0, -12));
    EXPECT_NEAR(agent->transform().eulerAngles().y, 200, 1e-2);
    EXPECT_FLOAT_EQ(agent->RemainingDistance(), 12);

    agent->Resume();
    agent->transform().Translate(kUp * 3.0f, Space::World);
    RunFrames(5);
    // One unit further along z, with the height of 3 that was written from outside kept.
    EXPECT_LT(Distance(position(), {10, 3, -11}), 1e-3f);
    agent->transform().SetPosition(Flat(position()));
    Walk();
    EXPECT_LT(Distance(position(), {10, 0, -2}), 1e-3f);
    EXPECT_LE(agent->RemainingDistance(), 2);

    agent->SetDestination({-20, 0, 0});
    agent->object().SetActive(false);
    // Moved while inactive, as a pool would do it. Once active again, the agent must not head for
    // the old destination.
    agent->transform().SetPosition(kZero);
    agent->object().SetActive(true);
    RunFrames(5);
    EXPECT_EQ(position(), kZero) << "a pooled agent forgets its path";
    agent->SetDestination({0, 0, 5});
    Walk();
    // The stopping distance of 2 still holds, so it halts at 5 - 2 = 3.
    EXPECT_NEAR(position().z, 3, 1e-3);
}

TEST_F(NavigationTest, AnAgentKeepsToTheGroundUpARampAndUnderABridge) {
    // Tilted by 14.5 degrees, 12.4 units of ramp span about 12 and climb about 3.1. Its upper end
    // meets the near edge of the bridge, whose top is at 3 + 0.125.
    Block({0, 1.5f, 0}, {12.4f, 0.2f, 4}, kGroundLayer).SetEulerAngles({0, 0, 14.5f});
    Block({10, 3, 0}, {8.2f, 0.25f, 10}, kGroundLayer);
    surface->Bake();

    // The two goals lie one above the other. The second walk starts on the bridge and has to come
    // back down the ramp to pass beneath it.
    for (Vec3 goal : {Vec3(11, 3.125f, 3), Vec3(11, 0, 3)}) {
        ASSERT_TRUE(agent->FindPath(goal).isComplete());
        agent->SetDestination(goal);
        for (Vec3 point : Walk()) {
            // Starts one unit above the agent, which is still below the bridge's underside at
            // 2.875, so under the bridge the ray finds the lower ground.
            const auto ground = Physics::CastRay({point + kUp, -kUp});
            EXPECT_NEAR(point.y, ground.value().point.y, 0.3);
        }
        EXPECT_LT(Distance(position(), goal), 0.01f);
    }
}

TEST_F(NavigationTest, ASceneIsBakedFromItsTemplateLeavingOutWhatMoves) {
    RegisterPhysicsTypes(types());
    RegisterNavigationTypes(types());
    const AssetRef<Template> scene = TemplateFrom(R"({"children": [
        {"components": [{"class": "NavSurface", "settings": {"agentRadius": 1}}]},
        {"components": [{"class": "BoxCollider", "size": [40, 1, 40], "center": [0, -0.5, 0]}]},
        {"position": [0, 1, 10], "components": [{"class": "CapsuleCollider", "radius": 1, "height": 6}]},
        {"position": [2, 1, 0], "components": [{"class": "BoxCollider", "isTrigger": true}]},
        {"position": [4, 1, 0], "components": [{"class": "BoxCollider"}], "active": false},
        {"position": [6, 1, 0], "components": [{"class": "CharacterController"}]}]})");
    const SceneBaker& baker = AssetLoaders::sceneBakers().at(0);
    const Bytes baked = baker.bake(*scene).value();
    // Baking the same template twice must give identical bytes.
    EXPECT_TRUE(baker.bake(*scene) == baked);
    baker.attach(*scene, baked);

    Scene::Replace("Field", scene);
    // The straight way runs through the trigger, the inactive box and the character controller.
    // Had one of them been baked, the path would be longer than 10.
    EXPECT_FLOAT_EQ(LengthOf(Navigation::FindPath(kZero, {10, 0, 0})), 10);
    // The capsule's radius and the agent's are 1 each, so the nearest walkable point is about 2
    // away.
    EXPECT_FALSE(Navigation::Sample({0, 0, 10}, 1.7f));
    Scene::Replace("Void", nullptr);
    EXPECT_FALSE(Navigation::Sample(kZero, 5));
}

TEST_F(NavigationTest, DamagedDataIsRefusedOrHarmless) {
    Block({0, 1, 0}, {3, 2, 12});
    const std::string good = surface->BakeFrom(Scene::Roots()).Encode();
    EXPECT_THROW(NavMeshData::Decode(good.substr(0, good.size() - 1)), std::runtime_error);
    EXPECT_THROW(NavMeshData::Decode("VNAV"), std::runtime_error);

    Random random(1);
    int accepted = 0;
    for (int round = 0; round < 60; ++round) {
        NavMeshData data = NavMeshData::Decode(good);
        NavLayer& layer = data.layers[random.Range(0, static_cast<int>(data.layers.size()))];
        // The damage grows by three cells a round: none in round 0, which leaves at least one mesh
        // to accept, and 177 in round 59. The remainder by 3 selects the kind of data that is hit.
        for (int i = 0; i < round * 3; ++i) {
            const int cell = random.Range(NavLayer::kSide, NavLayer::kCells - NavLayer::kSide);
            if (round % 3 == 0) layer.heights[cell] = random.Range(0, 256);
            if (round % 3 == 1) layer.areas[cell] ^= NavMeshData::kWalkable;
            // The low four bits can lose links but gain none, while the high four take any value.
            // With links of 0x03, a draw of 0xf5 gives 0xf5 & 0xf3 = 0xf1.
            if (round % 3 == 2) layer.links[cell] = random.Range(0, 256) & (layer.links[cell] | 0xf0);
        }
        try {
            // Damage may be refused with a runtime_error or accepted, but then the search has to
            // end normally. Any other exception fails the test, and the path found does not
            // matter.
            NavMesh(NavMeshData::Decode(data.Encode())).FindPath({-25, 0, -15}, {25, 0, 15});
            ++accepted;
        } catch (const std::runtime_error&) {
        }
    }
    EXPECT_GT(accepted, 0);

    Block(kZero, {5000, 1, 5000}, kGroundLayer);
    EXPECT_THROW(surface->Bake(), std::runtime_error);
}

}  // namespace
}  // namespace vuror::platform
