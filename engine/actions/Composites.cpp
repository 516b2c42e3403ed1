/*
 * Combines actions into sequences, parallel groups and repeats, and holds the shared timing rules
 * of Action and TimedAction. Building an action only computes its duration and stores a factory;
 * playing it creates a Motion with its own progress, while the list of steps is shared and
 * read-only. Time then flows down through seek: each composite turns its own time into that of its
 * children and tells each child once that it has ended.
 */
#include <limits>

#include "engine/actions/Actions.h"
#include "engine/core/Scheduler.h"

namespace engine {
namespace {

using Actions = std::shared_ptr<const std::vector<Action>>;
constexpr double kEndless = std::numeric_limits<double>::infinity();

/// Plays its steps in turn, `count` of them in all, going round the list as often as that takes.
class Chain : public Motion {
public:
    Chain(Actions steps, std::size_t count) : m_steps(std::move(steps)), m_count(count) {}

    void seek(const Run& run, double time, bool last) override {
        // One frame may finish several steps, so the loop goes on until a step still has time
        // left. With steps of 1 and 0.5 seconds, a seek to 1.2 ends the first at 1 and takes the
        // second to 0.2.
        while (m_index < m_count) {
            const Action& step = (*m_steps)[m_index % m_steps->size()];
            // Once stopped, only the instant steps that follow directly still run.
            if (run.stopped && (step.duration() > 0 || m_index % m_steps->size() == 0)) return;
            if (!m_current) m_current = step.play();
            const double local = time - m_stepStart;
            // A timed final step ends on `last` and not on the clock, so that an ease can carry it
            // beyond its length and back again.
            const bool mayOvershoot = m_index + 1 == m_count && step.duration() > 0;
            const bool over = last || (!mayOvershoot && local + Scheduler::kSlack >= step.duration());
            m_current->seek(run, over ? step.duration() : local, over);
            if (!over) return;
            m_current.reset();
            m_stepStart += step.duration();
            ++m_index;
        }
    }

private:
    Actions m_steps;
    std::size_t m_count, m_index = 0;
    std::unique_ptr<Motion> m_current;
    double m_stepStart = 0;
};

// Parts shorter than the whole end at their own length. The longest ones wait for `last`, which
// leaves them free to overshoot under an ease.
class Together : public Motion {
public:
    Together(Actions parts, double duration) : m_parts(std::move(parts)), m_duration(duration) {
        for (const Action& part : *m_parts) m_playing.push_back(part.play());
    }

    void seek(const Run& run, double time, bool last) override {
        for (std::size_t i = 0; i < m_playing.size(); ++i) {
            if (!m_playing[i]) continue;
            const double length = (*m_parts)[i].duration();
            const bool over = last || (length < m_duration && time + Scheduler::kSlack >= length);
            m_playing[i]->seek(run, over ? length : time, over);
            // An ended part is dropped so that later frames skip it and it gets `last` a single
            // time.
            if (over) m_playing[i].reset();
        }
    }

private:
    Actions m_parts;
    double m_duration;
    std::vector<std::unique_ptr<Motion>> m_playing;
};

Action chain(std::vector<Action> steps, std::size_t count, double duration) {
    const Actions shared = std::make_shared<const std::vector<Action>>(std::move(steps));
    return Action(duration, [shared, count] { return std::make_unique<Chain>(shared, count); });
}

void dropNulls(std::vector<Action>& actions) {
    std::erase_if(actions, [](const Action& action) { return !action; });
}

}  // namespace

// A negative duration, or one that is not a number, becomes 0. Copies of an action share one
// factory.
Action::Action(double duration, Factory factory)
    : m_factory(std::make_shared<const Factory>(std::move(factory))), m_duration(duration > 0 ? duration : 0) {}

Action Action::tagged(int tag) const {
    Action copy = *this;
    copy.m_tag = tag;
    return copy;
}

void TimedAction::seek(const Run& run, double time, bool last) {
    // Start values are read on the first seek, not when the motion is created, so a later step of
    // a sequence sees the node as the earlier steps left it.
    if (!std::exchange(m_started, true)) start(run.target);
    // The end is given as exactly 1 instead of a quotient, and a zero duration is never divided
    // by.
    update(run.target, last || m_duration <= 0 ? 1 : static_cast<float>(time / m_duration));
}

Action sequence(std::vector<Action> steps) {
    dropNulls(steps);
    double duration = 0;
    for (const Action& step : steps) duration += step.duration();
    const std::size_t count = steps.size();
    return chain(std::move(steps), count, duration);
}

Action spawn(std::vector<Action> parts) {
    dropNulls(parts);
    double duration = 0;
    for (const Action& part : parts) duration = std::max(duration, part.duration());
    const Actions shared = std::make_shared<const std::vector<Action>>(std::move(parts));
    return Action(duration, [shared, duration] { return std::make_unique<Together>(shared, duration); });
}

Action repeat(Action action, int times) {
    // This gives an instant that does nothing, not the null action, so the result can still be
    // played.
    if (!action || times <= 0) return delay(0);
    return chain({action}, times, action.duration() * times);
}

Action forever(Action action) {
    if (!action) return nullptr;
    // An instant repeats once a frame, not without end inside one.
    if (action.duration() <= 0) action = sequence(action, delay(1.0f / 60));
    // The count is out of practical reach and the duration is infinite, so such an action ends
    // when it is stopped; steps placed after it in a sequence are not reached.
    return chain({action}, std::numeric_limits<std::size_t>::max(), kEndless);
}

}  // namespace engine
