/*
 * Changes the pace of an action by bending the time that its motion is given. Each easing function
 * picks a curve and hands it to ease, which wraps the action in an Eased motion of the same
 * duration. On each seek that motion turns time into progress, sends it through the curve and
 * seeks the inner motion to the resulting time. Most curves are built from an "in" shape that out
 * and inOut mirror.
 */
#include "engine/actions/Actions.h"

namespace engine {
namespace {

using Curve = std::function<float(float)>;

class Eased : public Motion {
public:
    Eased(const Action& inner, Curve curve)
        : m_inner(inner.play()), m_duration(inner.duration()), m_curve(std::move(curve)) {}

    void seek(const Run& run, double time, bool last) override {
        // The input is held to 0 to 1, but the curve's result is not: back and elastic rely on
        // leaving that range.
        const float progress = std::clamp(static_cast<float>(time / m_duration), 0.0f, 1.0f);
        // The final seek skips the curve, so rounding in it cannot leave the action short of its
        // end.
        m_inner->seek(run, last ? m_duration : m_curve(progress) * m_duration, last);
    }

private:
    std::unique_ptr<Motion> m_inner;
    double m_duration;
    Curve m_curve;
};

// Each family is given by its "in" curve.
Curve out(Curve in) {
    // Turns the curve half round: for a square, t = 0.5 gives 0.25 going in and 0.75 coming out.
    return [in](float t) { return 1 - in(1 - t); };
}

Curve inOut(Curve in) {
    // Each half is the curve at half size, the second one mirrored. For a cube, t = 0.25 gives
    // 0.0625 and t = 0.75 gives 0.9375, and the halves meet at 0.5.
    return [in](float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };
}

Curve power(float exponent) {
    return [exponent](float t) { return std::pow(t, exponent); };
}

Curve back(float overshoot = 1.70158f) {
    // Negative until t reaches overshoot / (overshoot + 1), about 0.63 by default, which makes the
    // motion draw back first.
    return [overshoot](float t) { return t * t * ((overshoot + 1) * t - overshoot); };
}

float sine(float t) { return 1 - std::cos(t * kPi / 2); }

// The power alone would give about 0.001 at t = 0, a small jump at the start.
float exponential(float t) { return t <= 0 ? 0 : std::exp2(10 * (t - 1)); }

Curve elastic(float period) {
    return [period](float t) { return exponential(t) * std::cos((t - 1) * 2 * kPi / period); };
}

// Already an "out" curve, so bounceOut uses it directly: four arcs that reach 1 at t = 1/2.75,
// 2/2.75, 2.5/2.75 and 1.
float bounce(float t) {
    const auto arc = [t](float middle, float floor) { return 7.5625f * std::pow(t - middle / 2.75f, 2.0f) + floor; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    return t < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

}  // namespace

Action ease(Action action, Curve curve) {
    // Instants, the null action among them, would mean dividing by zero, and an endless action has
    // no end to measure progress against.
    if (action.duration() <= 0 || std::isinf(action.duration())) return action;
    return Action(action.duration(), [action, curve] { return std::make_unique<Eased>(action, curve); });
}

Action easeIn(Action action, float rate) { return ease(action, power(rate)); }
// This is the inverse power, not the mirrored curve: at rate 2, t = 0.25 gives 0.5, where quadOut
// gives 0.4375.
Action easeOut(Action action, float rate) { return ease(action, power(1 / rate)); }
Action easeInOut(Action action, float rate) { return ease(action, inOut(power(rate))); }
Action sineIn(Action action) { return ease(action, sine); }
Action sineOut(Action action) { return ease(action, out(sine)); }
Action sineInOut(Action action) { return ease(action, inOut(sine)); }
Action quadIn(Action action) { return ease(action, power(2)); }
Action quadOut(Action action) { return ease(action, out(power(2))); }
Action cubicIn(Action action) { return ease(action, power(3)); }
Action cubicOut(Action action) { return ease(action, out(power(3))); }
Action cubicInOut(Action action) { return ease(action, inOut(power(3))); }
Action exponentialIn(Action action) { return ease(action, exponential); }
Action exponentialOut(Action action) { return ease(action, out(exponential)); }
Action backIn(Action action) { return ease(action, back()); }
Action backOut(Action action) { return ease(action, out(back())); }
Action backInOut(Action action) { return ease(action, inOut(back(2.59491f))); }
Action elasticIn(Action action, float period) { return ease(action, elastic(period)); }
Action elasticOut(Action action, float period) { return ease(action, out(elastic(period))); }
Action bounceOut(Action action) { return ease(action, bounce); }

}  // namespace engine
