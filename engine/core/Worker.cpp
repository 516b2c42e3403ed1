#include "engine/core/Worker.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "engine/core/Scheduler.h"

namespace engine {
namespace {

constexpr int kSoonThreads = 2;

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
                m_added.wait(lock, [&] { return !m_work.empty(); });
                work = std::move(m_work.front());
                m_work.pop_front();
            }
            work();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_added;
    std::deque<std::function<void()>> m_work;
};

}  // namespace

void runSoon(std::function<void()> work) { SoonThreads::shared().add(std::move(work)); }

void runOnWorker(std::function<void()> work, std::function<void()> then) {
    std::erase_if(running,
                  [](const auto& job) { return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    running.push_back(std::async(std::launch::async, [work = std::move(work), then = std::move(then)]() mutable {
        work();
        Scheduler::shared().post(std::move(then));
    }));
}

void waitForWorkers() { running.clear(); }

}  // namespace engine
