// An action is a value that describes a motion; each run on a node plays a fresh copy of it.
#pragma once

#include <functional>
#include <memory>

namespace engine {

class Node;

/// One playing of an action.
class Motion {
public:
    struct Run {
        Node& target;
        /// Set when the action is stopped, perhaps from inside one of its own calls.
        const bool& stopped;
    };

    virtual ~Motion() = default;
    /// Goes to `time` seconds after the start; under an ease that may lie a little outside the duration.
    /// `last` is true exactly once, at the end.
    virtual void seek(const Run& run, double time, bool last) = 0;
};

class Action {
public:
    using Factory = std::function<std::unique_ptr<Motion>()>;
    static constexpr int kNoTag = -1;

    /// The null action: running it does nothing, and sequences pass over it.
    Action() = default;
    Action(std::nullptr_t) {}
    Action(double duration, Factory factory);

    explicit operator bool() const { return m_factory != nullptr; }
    /// Infinite for an action that repeats for ever.
    double duration() const { return m_duration; }
    int tag() const { return m_tag; }
    [[nodiscard]] Action tagged(int tag) const;
    std::unique_ptr<Motion> play() const { return (*m_factory)(); }

private:
    std::shared_ptr<const Factory> m_factory;
    double m_duration = 0;
    int m_tag = kNoTag;
};

/// The base of a motion of your own; `timed<YourMotion>(seconds, constructor arguments...)` makes the action.
class TimedAction : public Motion {
public:
    /// Called just before the first update: the place to read start values.
    virtual void start(Node& target) {}
    /// `progress` runs from 0 to exactly 1.
    virtual void update(Node& target, float progress) = 0;

    void seek(const Run& run, double time, bool last) final;
    void setDuration(float seconds) { m_duration = seconds; }

private:
    float m_duration = 0;
    bool m_started = false;
};

template <class T, class... Args>
Action timed(float seconds, Args... args) {
    return Action(seconds, [seconds, args...] {
        auto motion = std::make_unique<T>(args...);
        motion->setDuration(seconds);
        return motion;
    });
}

}  // namespace engine
