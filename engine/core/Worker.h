// Work on another thread, whose result comes back to the engine thread.
#pragma once

#include <functional>

namespace engine {

/// `work` runs on a thread of its own; `then` is posted to the engine thread when it is done.
void runOnWorker(std::function<void()> work, std::function<void()> then);

/// `work` runs soon on one of a few threads kept for short jobs, which begin in the order given. Its caller learns of
/// the end itself, through a future for instance.
void runSoon(std::function<void()> work);

/// Calls `work` with each number below `count`, on the calling thread and a few threads kept for this, and returns once
/// each piece is done. For work that a frame waits for, in pieces of much the same size. The caller waits for another
/// thread only about as long as a piece takes: then it does the piece again itself, `again` being true, while the other
/// may still be at it. So `work` must own what it uses, write each call's result apart, and not call this itself.
void runTogether(size_t count, std::function<void(size_t piece, bool again)> work);

/// Returns once all work run on a worker is done. A run on a virtual clock waits here between frames, so that it can be
/// repeated.
void waitForWorkers();

}  // namespace engine
