/*
 * Steps jobs once a tick, runs functions posted from other threads, and builds keyed timers on top
 * of those jobs. A timer is shared between its owner's list and the scheduler's: ending it only
 * marks it done, after which each list drops it in its own time. Only the posted functions are
 * guarded by a lock, so everything else belongs to one thread.
 */
#include "engine/core/Scheduler.h"

namespace engine {
namespace {

void stepJobs(std::vector<std::shared_ptr<Scheduler::Job>>& jobs, std::size_t count, float dt) {
    for (std::size_t i = 0; i < count; ++i) {
        // Looked up by index each time, because a step may add a job and so move the vector's
        // storage; the job itself stays where it is.
        Scheduler::Job& job = *jobs[i];
        if (!job.paused && !job.done) job.step(dt);
    }
}

void dropFinished(std::vector<std::shared_ptr<Scheduler::Job>>& jobs) {
    // A job's captures may hold nodes whose destructors start new jobs, so they die after the list is whole again.
    std::vector<std::shared_ptr<Scheduler::Job>> finished;
    // Moving a pointer out leaves null behind, which is what the erase below looks for.
    for (auto& job : jobs)
        if (job->done) finished.push_back(std::move(job));
    std::erase(jobs, nullptr);
}

}  // namespace

Scheduler& Scheduler::shared() {
    static auto& scheduler = *new Scheduler;
    return scheduler;
}

void Scheduler::post(Callback function) {
    const std::lock_guard lock(m_postedMutex);
    m_posted.push_back(std::move(function));
}

void Scheduler::runPosted() {
    std::vector<Callback> posted;
    {
        // The lock covers only the swap, so a posted function may post again without deadlock;
        // that one runs in the next call.
        const std::lock_guard lock(m_postedMutex);
        posted.swap(m_posted);
    }
    for (const auto& function : posted) function();
}

void Scheduler::add(Phase phase, std::shared_ptr<Job> job) {
    (phase == Phase::Actions ? m_actions : m_timers).push_back(std::move(job));
}

void Scheduler::tick(float dt) {
    const std::size_t actions = m_actions.size(), timers = m_timers.size();
    dt *= m_timeScale;
    stepJobs(m_actions, actions, dt);
    stepJobs(m_timers, timers, dt);
    dropFinished(m_actions);
    dropFinished(m_timers);
}

struct Timers::Timer : Scheduler::Job {
    std::string key;
    float interval = 0;
    bool repeats = false;
    std::function<void(float)> callback;
    double elapsed = 0;

    void step(float dt) override {
        if (repeats && interval <= 0) return callback(dt);
        elapsed += dt;
        // With an interval of 0.5, a step of 1.2 calls twice and carries 0.2 over. A callback that
        // cancels its own timer ends the loop.
        while (!done && elapsed + Scheduler::kSlack >= interval) {
            elapsed -= interval;
            // Marked before the call, so that the callback can start a new timer under the same
            // key.
            done = !repeats;
            callback(interval);
            // The callback may have set the interval to 0 by scheduling its key again, and
            // subtracting 0 would loop forever.
            if (interval <= 0) break;
        }
    }
};

void Timers::once(std::string_view key, float delay, Callback callback) {
    start(key, delay, false, [callback = std::move(callback)](float) { callback(); });
}

void Timers::every(std::string_view key, float interval, Callback callback) {
    start(key, interval, true, [callback = std::move(callback)](float) { callback(); });
}

void Timers::everyFrame(std::string_view key, std::function<void(float)> callback) {
    start(key, 0, true, std::move(callback));
}

void Timers::cancel(std::string_view key) {
    if (Timer* timer = find(key)) timer->done = true;
}

void Timers::cancelAll() {
    for (const auto& timer : std::exchange(m_timers, {})) timer->done = true;
}

void Timers::setPaused(bool paused) {
    m_paused = paused;
    for (const auto& timer : m_timers) timer->paused = paused;
}

Timers::Timer* Timers::find(std::string_view key) const {
    if (key.empty()) return nullptr;
    for (const auto& timer : m_timers)
        if (!timer->done && timer->key == key) return timer.get();
    return nullptr;
}

void Timers::start(std::string_view key, float interval, bool repeats, std::function<void(float)> callback) {
    if (Timer* pending = find(key)) {
        // The time already elapsed stands, so a shorter interval may be due at the very next step.
        pending->interval = interval;
        return;
    }
    std::erase_if(m_timers, [](const auto& timer) { return timer->done; });
    const auto timer = m_timers.emplace_back(std::make_shared<Timer>());
    timer->key = key;
    timer->interval = interval;
    timer->repeats = repeats;
    timer->callback = std::move(callback);
    timer->paused = m_paused;
    Scheduler::shared().add(Scheduler::Phase::Timers, timer);
}

}  // namespace engine
