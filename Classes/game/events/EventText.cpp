/*
 * Converts between lists of numbers and their text, with the separator chosen by the caller.
 */
#include "game/events/EventText.h"

#include "rules/QHUtilities.h"

namespace events {

std::vector<std::string> split(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    QHUtilities::SplitString(text, pieces, separator);
    return pieces;
}

// "12abc" gives 12 and "abc" gives 0.
int leadingInt(const std::string& text) { return static_cast<int>(std::strtol(text.c_str(), nullptr, 10)); }

std::vector<int> splitInts(const std::string& text, const std::string& separator) {
    std::vector<int> numbers;
    // A piece that is no number becomes 0 rather than being dropped, so later numbers keep their
    // positions.
    for (const std::string& piece : split(text, separator)) numbers.push_back(leadingInt(piece));
    return numbers;
}

std::string joinInts(const std::vector<int>& numbers, const char* separator) {
    return join(numbers, separator, [](int number) { return std::to_string(number); });
}

}  // namespace events
