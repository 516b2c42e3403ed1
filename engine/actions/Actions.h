// The stock of actions. Durations are seconds, angles degrees clockwise, opacities 0 to 255.
#pragma once

#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/Subscription.h"

namespace engine {

Action sequence(std::vector<Action> steps);
/// Side by side; lasts as long as the longest.
Action spawn(std::vector<Action> parts);
template <class... More>
Action sequence(Action first, More... more) {
    return sequence(std::vector<Action>{std::move(first), Action(std::move(more))...});
}
template <class... More>
Action spawn(Action first, More... more) {
    return spawn(std::vector<Action>{std::move(first), Action(std::move(more))...});
}
Action repeat(Action action, int times);
Action forever(Action action);
Action delay(float seconds);

/// An empty callback is passed over.
Action call(Callback callback);
Action callWithNode(std::function<void(Node&)> callback);
Action show();
Action hide();
Action place(Vec2 position);
Action removeSelf();
/// Calls `update` each frame with the progress, 0 to 1.
Action tween(float seconds, std::function<void(float progress)> update);

struct Bezier {
    Vec2 control1, control2, end;
};

// The relative moves add up when several run on one node.
Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
Action jumpTo(float seconds, Vec2 position, float height, int jumps);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps);
Action bezierTo(float seconds, Bezier curve);
Action bezierBy(float seconds, Bezier curve);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factor);
Action scaleBy(float seconds, float factorX, float factorY);
/// Turns by the target less the current angle mod 360, corrected by one turn at most: 1080 spins twice.
Action rotateTo(float seconds, float angle);
Action rotateBy(float seconds, float angle);
Action skewTo(float seconds, float skewX, float skewY);
Action skewBy(float seconds, float skewX, float skewY);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
Action blink(float seconds, int times);

/// Bends an action's time; `curve` maps 0 to 0 and 1 to 1.
Action ease(Action action, std::function<float(float)> curve);
/// Progress to the power of `rate`.
Action easeIn(Action action, float rate);
/// Progress to the power of 1 / `rate`.
Action easeOut(Action action, float rate);
Action easeInOut(Action action, float rate);
Action sineIn(Action action);
Action sineOut(Action action);
Action sineInOut(Action action);
Action quadIn(Action action);
Action quadOut(Action action);
Action cubicIn(Action action);
Action cubicOut(Action action);
Action cubicInOut(Action action);
Action exponentialIn(Action action);
Action exponentialOut(Action action);
Action backIn(Action action);
Action backOut(Action action);
Action backInOut(Action action);
Action elasticIn(Action action, float period = 0.3f);
Action elasticOut(Action action, float period = 0.3f);
Action bounceOut(Action action);

}  // namespace engine
