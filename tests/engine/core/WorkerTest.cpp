#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/Worker.h"

namespace {

using std::chrono::steady_clock;

// Waits for `condition`, for ten seconds at most; answers whether it came.
template <class Condition>
bool awaitFor(Condition condition) {
    const auto giveUp = steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (steady_clock::now() > giveUp) return false;
        std::this_thread::yield();
    }
    return true;
}

TEST(WorkerTest, WorkTogetherFinishesEveryPieceBeforeItReturns) {
    const std::thread::id caller = std::this_thread::get_id();
    for (int round = 0; round < 200; ++round) {
        const size_t count = std::vector<size_t>{0, 1, 2, 7, 300}[round % 5];
        // Another thread may still be at a piece that the caller did again.
        const auto finished = std::make_shared<std::vector<std::atomic<bool>>>(count);
        const auto againElsewhere = std::make_shared<std::atomic<bool>>(false);
        engine::runTogether(count, [=](size_t piece, bool again) {
            if (again && std::this_thread::get_id() != caller) *againElsewhere = true;
            (*finished)[piece] = true;
        });
        for (size_t piece = 0; piece < count; ++piece) ASSERT_TRUE((*finished)[piece]) << piece << " of " << count;
        EXPECT_FALSE(*againElsewhere);
    }
}

TEST(WorkerTest, WorkTogetherSharesPiecesButDoesNotWaitForAThreadThatIsStuck) {
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "one core";
    struct State {
        std::thread::id caller = std::this_thread::get_id();
        std::atomic<bool> begunElsewhere = false, released = false, metElsewhere = true, stuckTooLong = false;
    };
    const auto state = std::make_shared<State>();
    // The caller's piece lasts until another thread has begun the other one, which is stuck until the call returns.
    engine::runTogether(2, [state](size_t, bool again) {
        if (again) return;
        if (std::this_thread::get_id() == state->caller) {
            if (!awaitFor([&] { return state->begunElsewhere.load(); })) state->metElsewhere = false;
        } else {
            state->begunElsewhere = true;
            if (!awaitFor([&] { return state->released.load(); })) state->stuckTooLong = true;
        }
    });
    state->released = true;
    EXPECT_TRUE(state->metElsewhere);
    EXPECT_FALSE(state->stuckTooLong);
}

}  // namespace
