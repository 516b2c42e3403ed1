// The log (standard error), and the list of everything that was asked for and not found.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

void logLine(std::string_view line);

template <class... Args>
void log(fmt::format_string<Args...> format, Args&&... args) {
    logLine(fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Notes a file, animation or language key that does not exist. Each is logged once.
void reportMissing(std::string_view what);
std::vector<std::string> missingThings();
void forgetMissingThings();

}  // namespace engine
