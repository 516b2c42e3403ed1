#include "engine/core/Worker.h"

#include <future>

#include "engine/core/Scheduler.h"

namespace engine {
namespace {

std::vector<std::future<void>> running;

}  // namespace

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
