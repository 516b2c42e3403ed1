/*
 * Formats, splits and scrambles text without keeping any state between calls.
 */
#include "sdk/StringUtil.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace plinvo {

std::string StringUtil::format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    // The first pass only measures; a failure, reported as a negative length, becomes an empty
    // text.
    std::string text(std::max(std::vsnprintf(nullptr, 0, pattern, arguments), 0), '\0');
    va_end(arguments);
    // The measuring pass used the arguments up, so they must be started again.
    va_start(arguments, pattern);
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    va_end(arguments);
    return text;
}

std::vector<std::string> StringUtil::split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (size_t start = 0; start < text.size();) {
        // With an empty separator, or none left to find, the piece runs to the end of the text.
        const size_t end = separator.empty() ? text.size() : std::min(text.find(separator, start), text.size());
        if (end > start) pieces.emplace_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    return pieces;
}

void StringUtil::split(std::string_view text, std::string_view separator, std::vector<std::string>& pieces) {
    pieces = split(text, separator);
}

std::string StringUtil::xorstr(std::string_view text, std::string_view key) {
    std::string result(text);
    if (key.empty()) return result;
    for (size_t i = 0; i < result.size(); ++i) result[i] ^= key[i % key.size()];
    return result;
}

}  // namespace plinvo
