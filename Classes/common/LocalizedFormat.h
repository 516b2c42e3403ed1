// Fills the {0}, {1} placeholders of texts that come from language files, which may be wrong.
#pragma once

#include <fmt/core.h>

#include <string>

#include "common/LocalizedMgr.h"

// A pattern that does not fit its arguments is logged and comes back unformatted.
std::string formatOrKeep(const std::string& pattern, fmt::format_args args);

// localized("level_n", 3) is "Level 3"; localized("ok") is just the text of the key.
template <class... Args>
std::string localized(const std::string& key, const Args&... args) {
    std::string text = LocalizedMgr::getLocalizedString(key);
    if constexpr (sizeof...(args) == 0) {
        return text;
    } else {
        return formatOrKeep(text, fmt::make_format_args(args...));
    }
}
