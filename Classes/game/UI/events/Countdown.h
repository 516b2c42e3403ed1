// The time left of an event, as its screens count it: whole seconds that run down on frame time.
#pragma once

struct Countdown {
    int leftSeconds = 0;
    float secondAccumulator = 0;

    // True when a second has just gone.
    bool tick(float dt) {
        secondAccumulator += dt;
        if (secondAccumulator < 1 || leftSeconds < 1) return false;
        secondAccumulator = 0;
        --leftSeconds;
        return true;
    }
};
