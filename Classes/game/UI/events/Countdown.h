// The time left of an event, as its screens count it: whole seconds that run down on frame time.
#pragma once

struct Countdown {
    int leftSeconds = 0;
    float accumulator = 0;

    // True when a second has just gone.
    bool tick(float dt) {
        accumulator += dt;
        if (accumulator < 1 || leftSeconds < 1) return false;
        accumulator = 0;
        --leftSeconds;
        return true;
    }
};
