/*
 * Splits, compares and trims strings, and formats times and scores for display.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "common/QHUtils.h"

namespace {

bool sameText(std::string_view a, std::string_view b, bool ignoreCase) {
    // Folds the letters A to Z alone; other bytes are compared as they are.
    const auto fold = [ignoreCase](char c) { return ignoreCase && c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, fold, fold);
}

}  // namespace

void QHUtils::SplitString(const std::string& text, std::vector<std::string>& pieces, const std::string& separator) {
    // An empty separator would be found at the same place forever.
    if (separator.empty()) return;
    size_t start = 0;
    // Pieces are appended to what the list holds. "a,,b," gives "a", "" and "b": an empty piece
    // inside is kept, one at the end is dropped.
    for (size_t found; (found = text.find(separator, start)) != std::string::npos; start = found + separator.size()) {
        pieces.push_back(text.substr(start, found - start));
    }
    if (start != text.size()) pieces.push_back(text.substr(start));
}

bool QHUtils::IsStartWith(std::string_view text, std::string_view prefix, bool ignoreCase) {
    return sameText(text.substr(0, prefix.size()), prefix, ignoreCase);
}

bool QHUtils::IsEndWith(std::string_view text, std::string_view suffix, bool ignoreCase) {
    // The length is tested first, since the subtraction would wrap around for a shorter text.
    return text.size() >= suffix.size() && sameText(text.substr(text.size() - suffix.size()), suffix, ignoreCase);
}

void QHUtils::DeleteSubString(std::string& text, const std::string& unwanted) {
    if (unwanted.empty()) return;
    // Searches from the beginning each time, so matches formed by a removal go too: "aabb" without
    // "ab" ends up empty.
    for (size_t found; (found = text.find(unwanted)) != std::string::npos;) text.erase(found, unwanted.size());
}

bool QHUtils::IsNumberContainDigit(int number, int digit) {
    return digit >= 0 && digit <= 9 && std::to_string(number).find(static_cast<char>('0' + digit)) != std::string::npos;
}

std::string QHUtils::GetTimeString(int seconds, bool forceHours) {
    const int s = std::max(seconds, 0);
    // 3725 seconds give "01:02:05".
    if (s >= 3600 || forceHours) return fmt::format("{:02}:{:02}:{:02}", s / 3600, s % 3600 / 60, s % 60);
    return fmt::format("{:02}:{:02}", s / 60, s % 60);
}

std::string QHUtils::GetScoreString(int score, bool wholeNumber) {
    static constexpr struct {
        int from;
        float size;
        char suffix;
    } kUnits[] = {{1'000'000'000, 1e9f, 'B'}, {1'000'000, 1e6f, 'M'}, {10'000, 1e3f, 'K'}};

    // The largest unit comes first, as the first one reached wins. 9999 stays in full, while 12500
    // becomes "12.50K", or "12K" as a whole number.
    for (const auto& unit : kUnits) {
        if (score < unit.from) continue;
        const float units = static_cast<float>(score) / unit.size;
        return wholeNumber ? fmt::format("{}{}", static_cast<int>(units), unit.suffix)
                           : fmt::format("{:.2f}{}", units, unit.suffix);
    }
    return std::to_string(score);
}
