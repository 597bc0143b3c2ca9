/*
 * Checks that obstacle behaviours cut holes into a baked mesh and close them again, and that a row
 * of obstacles keeps its children in step with its count. The fixture bakes bare ground, each test
 * adds its obstacles, and IsWalkable samples the mesh to see where holes are. The row applies a
 * changed count only when a frame runs, so its tests set Num first and look at the children
 * afterwards.
 */
#include "ai/movement/MultiObstacleHelper.h"
#include "ai/movement/NavgationMeshObstacle.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/navigation/NavSurface.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Physics.h"
#include "support/PlatformTest.h"

namespace vuror {
namespace {

using testing::ElementsAre;

class ObstacleTest : public PlatformTest {
protected:
    ObstacleTest() {
        RegisterNavigationTypes(types());
        Layers::SetNames({"Default", "DynamicObstacle"});
        Make<BoxCollider>("Ground")->SetSize({30, 0, 30});
        // The ground is baked before any obstacle exists, so a spot that is not walkable later was
        // carved out.
        Make<NavSurface>()->Bake();
    }

    // The small search distance matters: with a larger one, a point inside a hole would find the
    // mesh at the hole's edge and pass as walkable.
    static bool IsWalkable(Vec3 point) { return Navigation::Sample(point, 0.1f).has_value(); }
};

TEST_F(ObstacleTest, AnAutomaticObstacleCarvesUntilItsBehaviourGoes) {
    const auto tower = SceneObject::Create("Tower");
    // The object sleeps while it is put together, so that isAutoCreate is set and the NavObstacle
    // is present by the time the behaviour wakes.
    tower->SetActive(false);
    const auto behaviour = tower->AddComponent<NavgationMeshObstacle>();
    behaviour->isAutoCreate = true;
    tower->AddComponent<NavObstacle>();
    tower->SetActive(true);
    EXPECT_EQ(tower->layer(), Layers::Find("DynamicObstacle"));
    EXPECT_FALSE(IsWalkable(kZero));
    // Only the behaviour is destroyed. The NavObstacle stays on the tower, but must stop carving.
    DestroyImmediate(behaviour);
    EXPECT_TRUE(IsWalkable(kZero));
}

TEST_F(ObstacleTest, AnObstacleMadeByCodeIsFoundAgainAndResized) {
    const auto behaviour = Make<NavgationMeshObstacle>();
    behaviour->CreateObstacle(behaviour->transform(), 1);
    // Creating the obstacle does not carve yet; that takes EnableObstacle.
    EXPECT_TRUE(IsWalkable(kZero));
    behaviour->EnableObstacle(true);
    EXPECT_FALSE(IsWalkable(kZero));
    EXPECT_TRUE(IsWalkable({3, 0, 0}));
    behaviour->CreateObstacle(behaviour->transform(), 4);
    // The second call resized the child it had made before. At size 4 the hole covers x = 3, which
    // it did not at size 1.
    EXPECT_EQ(behaviour->transform().childCount(), 1);
    EXPECT_FALSE(IsWalkable({3, 0, 0}));
}

TEST_F(ObstacleTest, ARowOfObstaclesGrowsShrinksAndGrowsAgain) {
    const auto row = Make<MultiObstacleHelper>();
    row->Interval = 2;
    const auto layOut = [&](int count) {
        row->Num = count;
        RunFrames();
        std::vector<float> places;
        for (Handle<Transform> child : row->transform().children()) places.push_back(child->localPosition().x);
        return places;
    };
    // The row is centred: four at an interval of 2 span 6, so the first sits at -3.
    EXPECT_THAT(layOut(4), ElementsAre(-3, -1, 1, 3));
    // This point is 0.3 beyond the last obstacle at 3. With three in the row the last one sits at
    // 2, and the hole must be gone.
    EXPECT_FALSE(IsWalkable({3.3f, 0, 0}));
    EXPECT_THAT(layOut(3), ElementsAre(-2, 0, 2));
    EXPECT_TRUE(IsWalkable({3.3f, 0, 0}));
    EXPECT_THAT(layOut(0), ElementsAre(-2, 0, 2));
    // A count of 0 is refused on a row already laid out: the children stay and Num goes back to 3.
    EXPECT_EQ(row->Num, 3);
    EXPECT_THAT(layOut(5), ElementsAre(-4, -2, 0, 2, 4));
}

// The first place is minus half the count, with the half cut towards zero, plus half a step when
// the count is even. So -1 gives 0, -2 gives 1 + 0.5 and -3 gives 1; the rest follow in steps of
// 1.
TEST_F(ObstacleTest, ARowPlacedWithACountBelowOneLaysOutWhatIsLeftFromHalfItsCount) {
    struct Case {
        int count;
        std::vector<float> places;
    };
    // The row starts with one child; a count of n below 1 destroys 1 - n children from the start, so 3 are left here.
    for (const Case& c : {Case{-1, {0, 1, 2}}, {-2, {1.5f, 2.5f, 3.5f}}, {-3, {1, 2, 3}}}) {
        SCOPED_TRACE(c.count);
        const auto holder = SceneObject::Create("Row");
        holder->SetActive(false);
        SceneObject::Create("Sub_Obstacle", holder->transform());
        // For -1 this adds 4 posts to the one child, 5 in all. Two are destroyed and 3 are left.
        for (int i = 0; i < 3 - c.count; ++i) SceneObject::Create("Post", holder->transform());
        const auto row = holder->AddComponent<MultiObstacleHelper>();
        row->Num = c.count;
        holder->SetActive(true);
        RunFrames(2);
        std::vector<float> places;
        for (Handle<Transform> child : row->transform().children()) places.push_back(child->localPosition().x);
        EXPECT_EQ(places, c.places);
        DestroyImmediate(holder);
    }
}

TEST_F(ObstacleTest, ARowPlacedWithNoCountStartsEmpty) {
    const auto holder = SceneObject::Create("Row");
    holder->SetActive(false);
    const auto row = holder->AddComponent<MultiObstacleHelper>();
    row->Num = 0;
    holder->SetActive(true);
    RunFrames(3);
    EXPECT_EQ(row->transform().childCount(), 0);
    // Unlike in a row already laid out, a count of 0 is kept here, as there are no children to go
    // back to.
    EXPECT_EQ(row->Num, 0);
    EXPECT_TRUE(IsWalkable(kZero));
}

}  // namespace
}  // namespace vuror
