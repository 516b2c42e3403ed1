/*
 * Prints lines to standard error and keeps a mutex-guarded set of missing names, so that a
 * repeated name is printed once until the set is cleared.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace engine {
namespace {

std::mutex missingMutex;
std::set<std::string> missing;

}  // namespace

// The precision bounds the print, as a view need not end in a zero.
void logLine(std::string_view line) { std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data()); }

void reportMissing(std::string_view what) {
    const std::lock_guard lock(missingMutex);
    if (missing.emplace(what).second) log("missing: {}", what);
}

std::vector<std::string> missingThings() {
    const std::lock_guard lock(missingMutex);
    return {missing.begin(), missing.end()};
}

void forgetMissingThings() {
    const std::lock_guard lock(missingMutex);
    missing.clear();
}

}  // namespace engine
