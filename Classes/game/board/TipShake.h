// When to shake the hint button: after a while without a touch, once until the next touch, and never for a player
// who has seen it often enough. The game scene does the shaking, on the board's notice.
#pragma once

#include "Prelude.h"

class TipShake {
public:
    void update(float dt);
    // A touch starts the wait again, and stops a shake that runs.
    void reset();
    // While this answers true, as it does for a screen over the game, the button does not shake.
    void holdWhile(std::function<bool()> held) { m_held = std::move(held); }

private:
    float tipShakeTimer = 0;
    std::function<bool()> m_held;
    bool tipShakePosted = false;
};
