// A restart of the game is a new process on the same writable folder, which takes the script over from the old one.
#pragma once

#include "tools/drive/Session.h"

namespace drive {

// Replaces this process, flushing nothing and running no destructor. The game stays away for so many seconds.
[[noreturn]] void restartProcess(const Session& session, double absence);

// Takes over from the process before, if there was one.
bool resumeAfterRestart(Settings& settings, Progress& progress);

}  // namespace drive
