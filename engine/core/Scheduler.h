// Frame time: the scheduler that steps actions and timers, and the timers that anything may own.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Subscription.h"

namespace engine {

class Scheduler {
public:
    /// Something that is stepped once a frame until it is done.
    struct Job {
        virtual ~Job() = default;
        virtual void step(float dt) = 0;
        bool paused = false;
        bool done = false;
    };
    enum class Phase { Actions, Timers };
    /// Sums of frame times fall a hair short of the durations they are meant to reach.
    static constexpr double kSlack = 1e-5;

    static Scheduler& shared();

    /// Runs a function on the engine thread, at the start of the next frame. Any thread may call this.
    void post(Callback function);
    void runPosted();

    /// Governs actions, timers and skeletons alike.
    void setTimeScale(float scale) { m_timeScale = scale; }
    float getTimeScale() const { return m_timeScale; }

    /// A job added during a tick is first stepped in the next one.
    void add(Phase phase, std::shared_ptr<Job> job);
    void tick(float dt);

private:
    std::vector<std::shared_ptr<Job>> m_actions, m_timers;
    float m_timeScale = 1;
    std::mutex m_postedMutex;
    std::vector<Callback> m_posted;
};

/// Keyed timers that end with their owner. Scheduling a pending key again keeps the first call and only changes its
/// interval; an empty key is never pending.
class Timers {
public:
    Timers() = default;
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;
    ~Timers() { cancelAll(); }

    void once(std::string_view key, float delay, Callback callback);
    /// A long frame calls once for each interval that it covers.
    void every(std::string_view key, float interval, Callback callback);
    void everyFrame(std::string_view key, std::function<void(float dt)> callback);

    bool isPending(std::string_view key) const { return find(key); }
    void cancel(std::string_view key);
    void cancelAll();
    void setPaused(bool paused);

private:
    struct Timer;
    Timer* find(std::string_view key) const;
    void start(std::string_view key, float interval, bool repeats, std::function<void(float)> callback);

    std::vector<std::shared_ptr<Timer>> m_timers;
    bool m_paused = false;
};

}  // namespace engine
