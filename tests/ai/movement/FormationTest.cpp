/*
 * Checks the seats that a queue hands out around a centre transform: the offsets of each queue
 * type, their conversion to world positions, and the ids under which queues are found. Offsets
 * stay empty until BuildSeats has run, so tests that read seats call it first. All queues share
 * the hero transform as centre, and one test moves, turns and finally destroys it.
 */
#include "ai/movement/QueueManager.h"
#include "support/PlatformTest.h"

namespace vuror {
namespace {

using testing::IsEmpty;

class FormationTest : public PlatformTest {
protected:
    Handle<Transform> hero = SceneObject::Create("Hero")->transform();
};

TEST_F(FormationTest, EachVariantPutsItsCloseFightersInFront) {
    EXPECT_THAT(QueueManager::CreateQueue(hero, QueueType::OneClose, 4)->QueueOffsets(), IsEmpty()) << "no seats yet";
    QueueManager::BuildSeats();

    const std::vector<std::pair<QueueType, std::vector<Vec3>>> variants{
        {QueueType::NoClose, {{4, 0, -1}, {2, 0, -3}, {-2, 0, -3}, {-4, 0, -1}, {0, 0, -5}}},
        {QueueType::OneClose, {{0, 0, 4}, {4, 0, -1}, {0, 0, -4}, {-4, 0, -1}, {0, 0, -5}}},
        {QueueType::TwoClose, {{-2, 0, 3}, {2, 0, 3}, {2, 0, -3}, {-2, 0, -3}, {0, 0, -5}}},
        {QueueType::ThreeClose, {{-4, 0, 1}, {0, 0, 4}, {4, 0, 1}, {0, 0, -4}, {0, 0, -5}}},
        {QueueType::FourClose, {{-4, 0, 1}, {-2, 0, 3}, {2, 0, 3}, {4, 0, 1}, {0, 0, -5}}},
        {QueueType::Rect, {}},
    };
    for (const auto& [type, seats] : variants)
        EXPECT_EQ(QueueManager::CreateQueue(hero, type, 2)->QueueOffsets(), seats);
}

TEST_F(FormationTest, SeatsMoveAndTurnWithTheCentre) {
    QueueManager::BuildSeats();
    const auto queue = QueueManager::CreateQueue(hero, QueueType::OneClose, 2);
    hero->SetPosition({10, 0, 0});
    hero->SetEulerAngles({0, 90, 0});
    // Seat 0 is (0, 0, 4). A yaw of 90 turns +z into +x, which gives (4, 0, 0), and the centre at
    // x = 10 makes it 14. Seat 1, (4, 0, -1), turns into (-1, 0, -4) and lands on (9, 0, -4).
    EXPECT_THAT(queue->GetPosition_A(0), IsAt(14, 0, 0));
    EXPECT_THAT(queue->GetPosition_A(1), IsAt(9, 0, -4));
    // Valid indexes are 0 to 4. Outside them the result is the zero vector, not the centre's
    // position.
    EXPECT_EQ(queue->GetPosition_A(5), kZero);
    EXPECT_EQ(queue->GetPosition_A(-1), kZero);
    // Dealt positions follow the centre's place but not its turn: seat 0 gives (10, 0, 4) and seat
    // 1 (14, 0, -1). The queue was created with 2, and the third deal is back at seat 0's x, but 8
    // ahead instead of 4.
    for (Vec3 dealt : {Vec3(10, 0, 4), Vec3(14, 0, -1), Vec3(10, 0, 8)}) EXPECT_EQ(queue->GetNextPosition(), dealt);

    DestroyImmediate(hero->object());
    // Without a centre the bare offset comes back, neither moved nor turned.
    EXPECT_THAT(queue->GetPosition_A(0), IsAt(0, 0, 4));
}

TEST_F(FormationTest, IdsKeepCountingThroughRefusalsAndClearing) {
    const auto first = QueueManager::CreateQueue(hero, QueueType::Rect, 1);
    EXPECT_EQ(QueueManager::GetQueue(0), first);
    // A refused queue still uses up an id: the first took 0, this one takes 1, and so the next one
    // below gets 2 even though the queues were cleared in between.
    EXPECT_FALSE(QueueManager::CreateQueue(hero, QueueType::Random, 1));
    QueueManager::ClearQueues();
    EXPECT_FALSE(QueueManager::GetQueue(0));
    EXPECT_EQ(QueueManager::CreateQueue(hero, QueueType::Rect, 1)->QueueId(), 2);
    QueueManager::RemoveQueue(2);
    EXPECT_FALSE(QueueManager::GetQueue(2));
}

}  // namespace
}  // namespace vuror
