/*
 * Runs work off the calling thread in three ways. Long jobs each get an async future, and post
 * their follow-up to the scheduler; short ones queue for a fixed set of detached threads; and a
 * batch is split between its caller and some helpers, who draw piece numbers from one atomic
 * counter. The list of futures has no lock, so runOnWorker and waitForWorkers must be called from
 * one thread.
 */
#include "engine/core/Worker.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "engine/core/Scheduler.h"

namespace engine {
namespace {

constexpr int kSoonThreads = 2;
// A phone has four cores or more; on more than that, the waiting costs more than the work that a helper takes.
constexpr size_t kMostTogetherHelpers = 3;

// The future of an async call waits for its thread when destroyed, so an entry may only be dropped
// cheaply once it is ready.
std::vector<std::future<void>> running;

class SoonThreads {
public:
    static SoonThreads& shared() {
        // Never destroyed: its threads wait for work until the process ends.
        static auto* const threads = new SoonThreads;
        return *threads;
    }

    void add(std::function<void()> work) {
        {
            const std::scoped_lock lock(m_mutex);
            m_work.push_back(std::move(work));
        }
        m_added.notify_one();
    }

private:
    SoonThreads() {
        for (int i = 0; i < kSoonThreads; ++i) std::thread([this] { serve(); }).detach();
    }

    [[noreturn]] void serve() {
        for (;;) {
            std::function<void()> work;
            {
                std::unique_lock lock(m_mutex);
                // The condition is checked before sleeping, so work added while both threads were
                // busy is not missed.
                m_added.wait(lock, [&] { return !m_work.empty(); });
                work = std::move(m_work.front());
                m_work.pop_front();
            }
            // Called without the lock, so that the other thread can take work meanwhile and the
            // work itself may add more.
            work();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_added;
    std::deque<std::function<void()>> m_work;
};

// Threads that join in with one caller's work at a time, taking the next piece until none is left. On a busy machine
// one of them may lose its processor in the middle of a piece for several milliseconds; the caller does not wait for
// it.
class TogetherThreads {
public:
    static TogetherThreads& shared() {
        // Never destroyed: its threads wait for work until the process ends.
        static auto* const threads = new TogetherThreads;
        return *threads;
    }

    size_t helpers() const { return m_helpers; }

    void run(size_t count, std::function<void(size_t, bool)> work) {
        const std::scoped_lock oneAtATime(m_calling);
        // Shared, because a helper may still be inside a piece after this call has returned.
        const auto batch = std::make_shared<Batch>(std::move(work), count);
        {
            const std::scoped_lock lock(m_mutex);
            m_batch = batch;
        }
        m_begun.notify_all();

        const auto start = Clock::now();
        const size_t done = takePieces(*batch);
        // The caller's own average: 4 pieces in 2 ms give a patience of 0.5 ms. If the helpers
        // took every piece, there is nothing to measure by.
        const auto patience = done > 0 ? (Clock::now() - start) / done : kPatienceUnmeasured;
        const auto giveUp = Clock::now() + patience;
        // The deadline is one for the whole batch, not one for each piece: once it has passed,
        // every piece still unfinished is done again at once.
        for (size_t piece = 0; piece < count; ++piece) {
            while (!batch->finished[piece].load(std::memory_order_acquire) && Clock::now() < giveUp) {
            }
            // Acquire pairs with the release in takePieces, so a piece seen as finished has its
            // results visible here too.
            if (batch->finished[piece].load(std::memory_order_acquire)) continue;
            batch->work(piece, true);
        }
        const std::scoped_lock lock(m_mutex);
        // A helper that wakes only now finds no batch and goes back to waiting.
        m_batch.reset();
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr auto kPatienceUnmeasured = std::chrono::microseconds(100);

    struct Batch {
        Batch(std::function<void(size_t, bool)> work, size_t count)
            : work(std::move(work)), count(count), finished(new std::atomic<bool>[count] {}) {}

        const std::function<void(size_t, bool)> work;
        const size_t count;
        std::atomic<size_t> next = 0;
        const std::unique_ptr<std::atomic<bool>[]> finished;
    };

    // One core is left for the caller: 2 cores give 1 helper, 8 give 3. An unknown count is
    // reported as 0 and gives none, and runTogether then does everything on the calling thread.
    TogetherThreads()
        : m_helpers(std::min<size_t>(kMostTogetherHelpers, std::max(std::thread::hardware_concurrency(), 1u) - 1)) {
        for (size_t i = 0; i < m_helpers; ++i) std::thread([this] { serve(); }).detach();
    }

    [[noreturn]] void serve() {
        // Keeps a helper from joining the same batch twice. Holding the pointer also keeps that
        // batch's address from being reused by a new one, which would look like the old.
        std::shared_ptr<Batch> last;
        for (;;) {
            std::shared_ptr<Batch> batch;
            {
                std::unique_lock lock(m_mutex);
                m_begun.wait(lock, [&] { return m_batch && m_batch != last; });
                batch = last = m_batch;
            }
            takePieces(*batch);
        }
    }

    static size_t takePieces(Batch& batch) {
        size_t done = 0;
        // The counter runs past the count, once for each thread that finds nothing left.
        for (size_t piece; (piece = batch.next.fetch_add(1)) < batch.count; ++done) {
            batch.work(piece, false);
            batch.finished[piece].store(true, std::memory_order_release);
        }
        return done;
    }

    const size_t m_helpers;
    std::mutex m_calling;
    std::mutex m_mutex;
    std::condition_variable m_begun;
    std::shared_ptr<Batch> m_batch;
};

}  // namespace

void runTogether(size_t count, std::function<void(size_t, bool)> work) {
    if (count > 1 && TogetherThreads::shared().helpers() > 0) {
        return TogetherThreads::shared().run(count, std::move(work));
    }
    for (size_t piece = 0; piece < count; ++piece) work(piece, false);
}

void runSoon(std::function<void()> work) { SoonThreads::shared().add(std::move(work)); }

void runOnWorker(std::function<void()> work, std::function<void()> then) {
    std::erase_if(running,
                  [](const auto& job) { return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    running.push_back(std::async(std::launch::async, [work = std::move(work), then = std::move(then)]() mutable {
        work();
        Scheduler::shared().post(std::move(then));
    }));
}

// Destroying the futures blocks until their threads end. By then each follow-up is posted, but it
// runs only with the next runPosted.
void waitForWorkers() { running.clear(); }

}  // namespace engine
