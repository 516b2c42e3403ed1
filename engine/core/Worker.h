// Work on another thread, whose result comes back to the engine thread.
#pragma once

#include <functional>

namespace engine {

/// `work` runs on a thread of its own; `then` is posted to the engine thread when it is done.
void runOnWorker(std::function<void()> work, std::function<void()> then);

/// Returns once all such work is done. A run on a virtual clock waits here between frames, so that it can be repeated.
void waitForWorkers();

}  // namespace engine
