// The state of today's daily goals.
#pragma once

class UITaskDailyGoals {
public:
    // How many of the four goals are not reached yet.
    static int todoTasks();
};
