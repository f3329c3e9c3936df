#include "layout/work_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace meridia {
namespace {

TEST(WorkPool, RunsEveryPieceExactlyOnceAndWaitsForThemAll) {
    for (int count : {0, 1, 2, 7, 86, 1000}) {
        std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
        RunInParallel(count, [&](int i) {
            std::this_thread::yield();
            runs[static_cast<std::size_t>(i)]++;
        });
        for (int i = 0; i < count; ++i) ASSERT_EQ(runs[static_cast<std::size_t>(i)], 1) << i;
    }
}

TEST(WorkPool, ManyShortRunsInARowAllFinish) {
    // A drawing runs the pool twice; a long session thousands of times.
    std::atomic<long> total{0};
    for (int run = 0; run < 2000; ++run) RunInParallel(run % 5, [&](int i) { total += i + 1; });
    long expected = 0;
    for (int run = 0; run < 2000; ++run)
        for (int i = 0; i < run % 5; ++i) expected += i + 1;
    EXPECT_EQ(total, expected);
}

TEST(WorkPool, AFailingPieceReachesTheCallerAfterTheOthersAndLeavesThePoolUsable) {
    std::atomic<int> finished{0};
    EXPECT_THROW(RunInParallel(50,
                               [&](int i) {
                                   if (i == 17) throw std::runtime_error("piece 17");
                                   finished++;
                               }),
                 std::runtime_error);
    EXPECT_EQ(finished, 49);
    std::atomic<int> again{0};
    RunInParallel(10, [&](int) { again++; });
    EXPECT_EQ(again, 10);
}

}  // namespace
}  // namespace meridia
