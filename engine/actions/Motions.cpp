/*
 * Supplies the basic actions that move, turn, scale, fade, tint or hide a node, and those that
 * wait or call back. Motions that depend on the node's state go through scripted: its begin
 * function reads the start values when the motion first runs and returns the update that is then
 * called with the progress. Those that need no start values use Stateless, and instant effects use
 * Instant. Because start values are read that late, one action can be run repeatedly and begins
 * each time from where the node is.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

using Update = std::function<void(Node&, float)>;

/// A motion given as a function that looks at the node when it starts and answers with the per-frame update.
class Scripted : public TimedAction {
public:
    explicit Scripted(std::function<Update(Node&)> begin) : m_begin(std::move(begin)) {}
    // The update is made here, once per run, so whatever it captures belongs to this run alone;
    // update must not be called before it.
    void start(Node& target) override { m_update = m_begin(target); }
    void update(Node& target, float progress) override { m_update(target, progress); }

private:
    std::function<Update(Node&)> m_begin;
    Update m_update;
};

// For motions that need nothing from the node beforehand, so there is no start step.
class Stateless : public TimedAction {
public:
    explicit Stateless(Update update) : m_update(std::move(update)) {}
    void update(Node& target, float progress) override { m_update(target, progress); }

private:
    Update m_update;
};

class Instant : public Motion {
public:
    explicit Instant(std::function<void(Node&)> effect) : m_effect(std::move(effect)) {}
    void seek(const Run& run, double, bool last) override {
        // The effect waits for the end of the action, which is reported once, so it cannot fire
        // twice in a run.
        if (last && m_effect) m_effect(run.target);
    }

private:
    std::function<void(Node&)> m_effect;
};

Action scripted(float seconds, std::function<Update(Node&)> begin) { return timed<Scripted>(seconds, begin); }

/// Follows a path of offsets, on top of whatever else moves the node meanwhile.
Action travelBy(float seconds, std::function<Vec2(float)> offsetAt) {
    return scripted(seconds, [offsetAt](Node& node) -> Update {
        // Both values start at the node's position, so the first update finds no foreign movement.
        // The lambda is mutable because they change from frame to frame.
        return [offsetAt, origin = node.getPosition(), placed = node.getPosition()](Node& n, float t) mutable {
            // Any difference from where this motion last put the node was made by something else,
            // and it is moved into the origin. If the node was left at x = 10 and is now at 13,
            // the origin shifts by 3 and the path goes on from there. This is what lets relative
            // moves add up.
            origin += n.getPosition() - placed;
            n.setPosition(placed = origin + offsetAt(t));
        };
    });
}

Action travelTo(float seconds, Vec2 end, std::function<Vec2(Vec2 from, float t)> positionAt) {
    return scripted(seconds, [=](Node& node) -> Update {
        // The position is set outright, so movement by others is overwritten. At progress 1 the
        // exact end is used, free of rounding in the path.
        return [=, from = node.getPosition()](Node& n, float t) { n.setPosition(t == 1 ? end : positionAt(from, t)); };
    });
}

Vec2 hop(float height, int jumps, float t) {
    // The fraction left over is the progress within one jump. With 2 jumps, t = 0.25 is the top of
    // the first and t = 0.5 the landing. At t = 1 the remainder is 0, so the hop adds nothing at
    // the end.
    const float phase = std::fmod(t * static_cast<float>(jumps), 1.0f);
    // The product of phase and its rest peaks at a quarter, hence the 4 that brings the top to
    // `height`.
    return {0, height * 4 * phase * (1 - phase)};
}

Vec2 alongCurve(Vec2 from, const Bezier& curve, float t) {
    const float u = 1 - t;
    // The four weights of a cubic Bezier curve add up to 1; t = 0 gives `from` and t = 1 gives the
    // curve's end.
    return from * (u * u * u) + curve.control1 * (3 * u * u * t) + curve.control2 * (3 * u * t * t) +
           curve.end * (t * t * t);
}

Action rescale(float seconds, Vec2 amount, bool relative) {
    return scripted(seconds, [=](Node& node) -> Update {
        const Vec2 from{node.getScaleX(), node.getScaleY()};
        // A relative scale multiplies: factor 2 on a node at 1.5 goes to 3. The target is fixed at
        // the start, so a scale changed by others meanwhile is overwritten.
        const Vec2 to = relative ? Vec2{from.x * amount.x, from.y * amount.y} : amount;
        return [=](Node& n, float t) { n.setScale(mix(from.x, to.x, t), mix(from.y, to.y, t)); };
    });
}

Action reskew(float seconds, Vec2 amount, bool relative) {
    return scripted(seconds, [=](Node& node) -> Update {
        // Unlike a relative scale, a relative skew is added to the current one.
        const Vec2 from = node.getSkew(), to = relative ? from + amount : amount;
        return [=](Node& n, float t) { n.setSkew(mix(from, to, t)); };
    });
}

Update turn(float from, float by) {
    // Computed from the start angle each time instead of step by step, so rounding does not build
    // up over the frames.
    return [=](Node& node, float t) { node.setRotation(from + by * t); };
}

// An ease that overshoots can push the mix out of range: from 0 to 255 at progress 1.1 it would be
// about 281, and is held at 255.
int mixByte(int from, int to, float t) { return std::clamp(static_cast<int>(std::lround(mix(from, to, t))), 0, 255); }

}  // namespace

Action delay(float seconds) {
    // The update does nothing; the duration is what holds up the next step of a sequence.
    return timed<Stateless>(seconds, Update([](Node&, float) {}));
}

Action callWithNode(std::function<void(Node&)> callback) {
    // Zero duration makes it an instant. The callback is copied for each run, since the action may
    // be played again.
    return Action(0, [callback = std::move(callback)] { return std::make_unique<Instant>(callback); });
}

Action call(Callback callback) {
    return callWithNode([callback = std::move(callback)](Node&) {
        if (callback) callback();
    });
}

Action show() {
    return callWithNode([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return callWithNode([](Node& node) { node.setVisible(false); });
}

Action place(Vec2 position) {
    return callWithNode([position](Node& node) { node.setPosition(position); });
}

Action removeSelf() {
    return callWithNode([](Node& node) { node.removeFromParent(); });
}

Action tween(float seconds, std::function<void(float)> update) {
    // Under an ease such as backOut the callback can receive values a little outside 0 to 1.
    return timed<Stateless>(seconds, Update([update = std::move(update)](Node&, float t) { update(t); }));
}

Action moveTo(float seconds, Vec2 position) {
    return travelTo(seconds, position, [=](Vec2 from, float t) { return mix(from, position, t); });
}

Action moveBy(float seconds, Vec2 offset) {
    return travelBy(seconds, [=](float t) { return offset * t; });
}

Action jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return travelTo(seconds, position,
                    [=](Vec2 from, float t) { return mix(from, position, t) + hop(height, jumps, t); });
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return travelBy(seconds, [=](float t) { return offset * t + hop(height, jumps, t); });
}

Action bezierTo(float seconds, Bezier curve) {
    return travelTo(seconds, curve.end, [=](Vec2 from, float t) { return alongCurve(from, curve, t); });
}

Action bezierBy(float seconds, Bezier curve) {
    // The path starts from zero, so the control points and the end are offsets from the node's
    // position.
    return travelBy(seconds, [=](float t) { return alongCurve({}, curve, t); });
}

Action scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }
Action scaleTo(float seconds, float scaleX, float scaleY) { return rescale(seconds, {scaleX, scaleY}, false); }
Action scaleBy(float seconds, float factor) { return scaleBy(seconds, factor, factor); }
Action scaleBy(float seconds, float factorX, float factorY) { return rescale(seconds, {factorX, factorY}, true); }
Action skewTo(float seconds, float skewX, float skewY) { return reskew(seconds, {skewX, skewY}, false); }
Action skewBy(float seconds, float skewX, float skewY) { return reskew(seconds, {skewX, skewY}, true); }

Action rotateTo(float seconds, float angle) {
    return scripted(seconds, [angle](Node& node) {
        // The remainder keeps its sign, so `from` lies between -360 and 360 and earlier full turns
        // are forgotten.
        const float from = std::fmod(node.getRotation(), 360.0f), by = angle - from;
        // From 350 to 10 the difference is -340, which becomes 20: the node turns forward and
        // finishes at 370, the same direction as 10.
        return turn(from, by > 180 ? by - 360 : by < -180 ? by + 360 : by);
    });
}

Action rotateBy(float seconds, float angle) {
    // Nothing is reduced here, so 720 makes two full turns.
    return scripted(seconds, [angle](Node& node) { return turn(node.getRotation(), angle); });
}

Action fadeTo(float seconds, int opacity) {
    return scripted(seconds, [opacity](Node& node) -> Update {
        return [opacity, from = node.getOpacity()](Node& n, float t) { n.setOpacity(mixByte(from, opacity, t)); };
    });
}

// Starts from the current opacity, not from 0: a node that is already opaque shows no change
// unless its opacity is set to 0 first.
Action fadeIn(float seconds) { return fadeTo(seconds, 255); }
Action fadeOut(float seconds) { return fadeTo(seconds, 0); }

Action tintTo(float seconds, Color to) {
    return scripted(seconds, [to](Node& node) -> Update {
        return [to, from = node.getColor()](Node& n, float t) {
            // Each channel is mixed and clamped by itself.
            n.setColor({mixByte(from.r, to.r, t), mixByte(from.g, to.g, t), mixByte(from.b, to.b, t)});
        };
    });
}

Action blink(float seconds, int times) {
    return scripted(seconds, [times](Node& node) -> Update {
        return [times, before = node.isVisible()](Node& n, float t) {
            // Each cycle is hidden in its first half and visible in the second: with 2 cycles the
            // node shows after t = 0.25 and hides again at 0.5. The end restores the visibility
            // found at the start, so a hidden node finishes hidden.
            n.setVisible(t >= 1 ? before : std::fmod(t * static_cast<float>(times), 1.0f) > 0.5f);
        };
    });
}

}  // namespace engine
