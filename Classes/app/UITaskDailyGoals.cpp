/*
 * Works out today's goals afresh from the player's counters at each call, and keeps nothing
 * itself.
 */
#include "app/UITaskDailyGoals.h"

#include <algorithm>

#include "rules/Player.h"

using rules::player;

namespace {

constexpr int kBoxes = 3;

struct Goal {
    bool reached, claimed;
};

std::array<Goal, 4> todaysGoals() {
    const int merged = player().getTodayMergeNumberCount();
    return {{{merged >= 100, player().getPass3LevelsClaimed()},
             {merged >= 200, player().getPass6LevelsClaimed()},
             {player().getDailyGoalsPlayChallengeTimes() >= 1, player().getPlayChallengeClaimed()},
             {player().getDailyGoalsPlayVideoTimes() >= 1, player().getPlayVideoClaimed()}}};
}

}  // namespace

int UITaskDailyGoals::todoTasks() { return static_cast<int>(std::ranges::count(todaysGoals(), false, &Goal::reached)); }

bool UITaskDailyGoals::queryTask(int& count, std::array<int, 4>& ready) {
    const auto goals = todaysGoals();
    std::ranges::transform(goals, ready.begin(), [](Goal goal) { return goal.reached && !goal.claimed; });
    // With 120 merges, one challenge, no video and nothing claimed, `ready` is 1, 0, 1, 0 and
    // `count` is 2. Four goals met still give 3, one for each box.
    const auto met = std::ranges::count_if(goals, [](Goal goal) { return goal.reached || goal.claimed; });
    count = std::min(static_cast<int>(met), kBoxes);

    // Once the third box is open, unclaimed goals no longer matter; only a closed box numbered up
    // to `count` does.
    if (std::ranges::count(ready, 1) > 0 && !player().getDailyGoalsBoxOpened(kBoxes)) return true;
    for (int box = 1; box <= count; ++box) {
        if (!player().getDailyGoalsBoxOpened(box)) return true;
    }
    return false;
}
