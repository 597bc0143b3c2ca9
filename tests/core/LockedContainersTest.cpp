/*
 * Tests the locked list and queue: index ranges, order after edits, behaviour on failure, and use
 * from several threads. Callbacks run while the container holds its lock, so calling back into the
 * same container throws LockRecursionError instead of hanging. Enumerators work on a copy taken at
 * their first step. The last test relies on batches that sum to zero to detect one that was split.
 */
#include <gmock/gmock.h>
#include <thread>

#include "core/concurrent/TList.h"
#include "core/concurrent/TQueue.h"

// Compiles every member, also those that no test calls.
template class vuror::TList<std::string>;
template class vuror::TQueue<std::string>;

namespace vuror {
namespace {

using testing::ElementsAre;

bool IsEven(int number) {
    return number % 2 == 0;
}

TEST(TListTest, SearchesKeepToTheirRanges) {
    const TList<int> list(std::vector{1, 2, 3, 2, 5});
    EXPECT_EQ(list.IndexOf(2, 2), 3);
    // The last argument is a count: one element from index 2 covers just the 3, so the 2 at index
    // 3 is out of reach.
    EXPECT_EQ(list.IndexOf(2, 2, 1), -1);
    EXPECT_EQ(list.LastIndexOf(2), 3);
    EXPECT_EQ(list.LastIndexOf(2, 2), 1);
    // Backward searches start at the index and run towards the front, so a count of 1 looks at
    // index 2 alone.
    EXPECT_EQ(list.FindLastIndex(2, 1, IsEven), -1);
    EXPECT_EQ(list.BinarySearch(0, 3, 3), 2);
    // A missing value gives the complement of its insertion point: 4 would go to index 3 of the
    // sorted part 1, 2, 3, so the result is ~3, or -4.
    EXPECT_EQ(list.BinarySearch(0, 3, 4), ~3);
    EXPECT_THAT(list.FindAll(IsEven), ElementsAre(2, 2));

    const TList<int> empty;
    EXPECT_TRUE(empty.TrueForAll(IsEven));
    // With no match the result is a default-constructed item, here 0, which cannot be told from a
    // real 0.
    EXPECT_EQ(empty.FindLast(IsEven), 0);
    EXPECT_EQ(empty.FindIndex(IsEven), -1);
}

TEST(TListTest, EditsKeepTheOrder) {
    TList<int> list(std::vector{5, 2, 3});
    EXPECT_FALSE(list.AddIfNotExist(2));
    EXPECT_TRUE(list.AddIfNotExist(4));
    list.Insert(4, 1);
    // Sorts four items from index 1, turning 5, 2, 3, 4, 1 into 5, 1, 2, 3, 4.
    list.Sort(1, 4);
    EXPECT_THAT(list.ToArray(), ElementsAre(5, 1, 2, 3, 4));
    EXPECT_EQ(list.RemoveAll(IsEven), 2);
    // The list keeps its items and stays usable after this. Appending 5, 1, 3 to itself, removing
    // the first 5 and reversing three items gives 5, 3, 1, 1, 3.
    list.Dispose();
    list.AddRange(list.AsReadOnly());
    list.Remove(5);
    list.Reverse(0, 3);
    EXPECT_THAT(list.ToArray(), ElementsAre(5, 3, 1, 1, 3));
}

TEST(TListTest, AFailureChangesNothingAndFreesTheLock) {
    TList<std::string> list(std::vector<std::string>{"b", "c", "a"});
    EXPECT_THROW(list.Insert(4, "x"), std::out_of_range);
    EXPECT_THROW(list.RemoveRange(2, 2), std::out_of_range);
    EXPECT_THROW(list.LastIndexOf("a", 3), std::out_of_range);
    EXPECT_THROW(list.SetCapacity(2), std::out_of_range);
    EXPECT_THROW(list.Exists(nullptr), std::invalid_argument);
    EXPECT_THROW(list.ForEach([&](const std::string&) { list.Count(); }), LockRecursionError);
    EXPECT_THROW(list.Exists([&](const std::string& item) { return list.Contains(item); }), LockRecursionError);
    EXPECT_THROW(list.Sort([&](const std::string&, const std::string&) { return list.Count(); }), LockRecursionError);
    // Recursion is an error for the thread that holds the lock, while another thread waits. If a
    // throw above had left the list locked, this join would not return.
    std::thread([&] { list.Add("d"); }).join();
    EXPECT_THAT(list.ToArray(), ElementsAre("b", "c", "a", "d"));
}

TEST(TListTest, AnEnumerationSeesTheListAsOfItsFirstStep) {
    TList<int> list(std::vector{1, 2});
    auto begun = list.GetEnumerator();
    auto unbegun = list.GetEnumerator();
    ASSERT_TRUE(begun.MoveNext());
    list.Clear();
    ASSERT_TRUE(begun.MoveNext());
    EXPECT_EQ(begun.Current(), 2);
    EXPECT_FALSE(begun.MoveNext());
    // This enumerator takes its first step after the list was cleared, so it sees nothing.
    EXPECT_FALSE(unbegun.MoveNext());
}

TEST(TQueueTest, BatchesKeepTheOrder) {
    TQueue<int> queue;
    EXPECT_THROW(queue.Dequeue(), std::logic_error);
    queue.Enqueue(1);
    queue.EnqueueAll(TList<int>(std::vector{2, 3}));
    EXPECT_THROW(queue.EnqueueAll(queue), LockRecursionError);
    std::vector<long> copy(4);
    // Three items fit from index 1 of a vector of four. From index 2 they would need five slots,
    // so the second copy throws.
    queue.CopyTo(copy, 1);
    EXPECT_THAT(copy, ElementsAre(0, 1, 2, 3));
    EXPECT_THROW(queue.CopyTo(copy, 2), std::out_of_range);
    EXPECT_EQ(queue.Dequeue(), 1);
    EXPECT_THAT(queue.DequeueAll().ToArray(), ElementsAre(2, 3));
    EXPECT_EQ(queue.Count(), 0);
}

TEST(TQueueTest, ThreadsLoseNothingAndNeverSeeHalfABatch) {
    constexpr int kWriters = 4;
    constexpr int kBatches = 500;
    TQueue<int> queue;
    // Declared after the queue so that the threads are joined before it is destroyed, also when
    // the assertion below leaves the test early.
    std::vector<std::jthread> writers;
    for (int i = 0; i < kWriters; ++i) {
        writers.emplace_back([&] {
            for (int batch = 0; batch < kBatches; ++batch) queue.EnqueueAll(std::array{1, -1});
        });
    }
    // Runs until all 4000 items have been taken, so a lost item would keep it from ending. An
    // empty take sums to 0 and passes.
    for (int taken = 0; taken < 2 * kWriters * kBatches;) {
        int sum = 0;
        for (int item : queue.DequeueAll()) {
            sum += item;
            ++taken;
        }
        ASSERT_EQ(sum, 0);
    }
}

}  // namespace
}  // namespace vuror
