// An action that jitters a node about its place, and leaves it where it was.
#pragma once

#include "Prelude.h"

class bgShake : public TimedAction {
public:
    // The place is read when the shake starts, so the point has no effect.
    static Action create(float seconds, Vec2 = {}) { return timed<bgShake>(seconds); }
    static Action createWithStrength(float seconds, Vec2 point) { return create(seconds, point); }

    void start(Node& target) override { m_place = target.getPosition(); }
    void update(Node& target, float progress) override {
        static constexpr Vec2 kOffsets[] = {{-2, -2}, {-1, -2}, {1, 2},  {2, 2}, {2, -2},
                                            {2, 2},   {2, 0},   {-2, 0}, {0, 2}, {0, -2}};
        target.setPosition(progress < 1 ? m_place + kOffsets[randomInt(0, std::ssize(kOffsets) - 1)] : m_place);
    }

private:
    Vec2 m_place;
};
