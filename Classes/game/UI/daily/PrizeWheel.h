// The prizes of the wheel inside a game, and how it slows down onto one. Angles are degrees, clockwise.
#pragma once

#include <array>
#include <cmath>

#include "data/RewardTypes.h"

namespace prize_wheel {

struct Segment {
    BrProp prize;
    const char* icon;
};

inline constexpr int kSegmentCount = 6, kGuideSegment = 5;
inline constexpr std::array<Segment, kSegmentCount> kSegments{{
    {{kPropCoins, 120}, "UI/prize/coin_1.png"},
    {{kPropHint, 3}, "UI/prize/tishi.png"},
    {{kPropCoins, 150}, "UI/prize/coin_2.png"},
    {{kPropHint, 4}, "UI/prize/tishi.png"},
    {{kPropCoins, 180}, "UI/prize/coin_3.png"},
    {{kPropHint, 5}, "UI/prize/tishi.png"},
}};
inline constexpr std::array<int, kSegmentCount> kWeights{10, 10, 20, 20, 20, 20};
inline constexpr float kIdleSpeed = 1500.0f / 7;

// From the top of the unturned wheel.
constexpr float centreOf(int segment) { return 30.0f + 60 * segment; }

// Brakes evenly from half the idling speed, over at least half a turn, and ends with the segment at the top.
class FinalSpin {
public:
    FinalSpin(float rotation, int segment) : m_start(std::fmod(rotation, 360.0f)), m_target(360 - centreOf(segment)) {
        while (m_target - m_start < 180) m_target += 360;
    }

    float seconds() const { return 2 * (m_target - m_start) / kStartSpeed; }
    float speedAt(float time) const { return kStartSpeed * (1 - time / seconds()); }
    float rotationAt(float time) const {
        return time > seconds() ? m_target : m_start + time * (kStartSpeed + speedAt(time)) / 2;
    }

private:
    static constexpr float kStartSpeed = kIdleSpeed / 2;

    float m_start, m_target;
};

}  // namespace prize_wheel
