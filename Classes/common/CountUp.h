// The action that counts a label from one number to another.
#pragma once

#include "Prelude.h"

// Target must offer displayString(text, flag). The cast in update is unchecked, so the action may
// run only on a node of that type.
template <class Target>
class CountUp : public TimedAction {
public:
    static constexpr int kTag = 1;

    static Action create(float seconds, int64_t from, int64_t to) { return timed<CountUp>(seconds, from, to); }
    // A text without leading digits counts as 0.
    static Action create(float seconds, const std::string& from, const std::string& to) {
        return create(seconds, std::strtoll(from.c_str(), nullptr, 10), std::strtoll(to.c_str(), nullptr, 10));
    }

    CountUp(int64_t from, int64_t to) : m_from(from), m_to(to) {}

    Action reverse(float seconds) const { return create(seconds, m_to, m_from); }

    void update(Node& target, float progress) override {
        // Taken as long double, because the difference of two int64_t values can overflow.
        const long double distance = static_cast<long double>(m_to) - m_from;
        // Rounds towards the start: from 10 to 0 at progress 0.25, -2.5 becomes -2 and 8 is shown.
        // The end value is used as it is, free of rounding.
        const auto value = progress >= 1 ? m_to : static_cast<int64_t>(m_from + std::trunc(distance * progress));
        static_cast<Target&>(target).displayString(std::to_string(value), false);
    }

private:
    int64_t m_from, m_to;
};

using ZBImageLabelSpriteFromTo = CountUp<class ZBImageLabelSpriteFormated>;
using ZBLabelFromTo = CountUp<class ZBLabelFormated>;
