// The lists of numbers that events keep as text.
#pragma once

#include <string>
#include <vector>

namespace events {

std::vector<std::string> split(const std::string& text, const std::string& separator);
// 0 when the text does not start with a number.
int leadingInt(const std::string& text);
std::vector<int> splitInts(const std::string& text, const std::string& separator);
std::string joinInts(const std::vector<int>& numbers, const char* separator);

template <class Items, class Describe>
std::string join(const Items& items, const char* separator, Describe describe) {
    std::string text;
    const char* before = "";
    for (const auto& item : items) {
        text += before + describe(item);
        before = separator;
    }
    return text;
}

}  // namespace events
