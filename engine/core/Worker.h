// Work on another thread, whose result comes back to the engine thread.
#pragma once

#include <functional>

namespace engine {

/// `work` runs on a thread of its own; `then` is posted to the engine thread when it is done.
void runOnWorker(std::function<void()> work, std::function<void()> then);

/// `work` runs soon on one of a few threads kept for short jobs, which begin in the order given. Its caller learns of
/// the end itself, through a future for instance.
void runSoon(std::function<void()> work);

/// Returns once all work run on a worker is done. A run on a virtual clock waits here between frames, so that it can be
/// repeated.
void waitForWorkers();

}  // namespace engine
