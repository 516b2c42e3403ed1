// The state of today's daily goals.
#pragma once

#include <array>

class UITaskDailyGoals {
public:
    // How many of the four goals are not reached yet.
    static int todoTasks();
    // Whether there is something to collect. `count` gets the goals met, 3 at most; `ready` gets 1 for each goal that
    // is reached and not yet claimed.
    static bool queryTask(int& count, std::array<int, 4>& ready);
};
