/*
 * Writes a month and day by picking a pattern for the current language, with a plain default for
 * the rest.
 */
#include "common/LocalizedDate.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "common/LocalizedFormat.h"

std::string localizedMonthAndDay(int month, int day) {
    // Languages that would have to decline the month's name use its number.
    static const std::pair<const char*, std::vector<std::string>> kPatterns[] = {
        {"{1} {0}", {"fr", "it", "nl", "sv", "ro", "tr", "kk", "id", "ms", "vi", "th", "ar"}},
        {"{1}. {0}", {"de", "da", "no"}},
        {"{1} de {0}", {"es", "pt", "pt-BR"}},
        {"{1} ב{0}", {"he"}},
        {"{0}{1}日", {"ja", "zh-Hans", "zh-Hant"}},
        {"{0} {1}일", {"ko"}},
        {"{1}.{2:02}", {"ru"}},
        {"{1}. {2}.", {"cs"}},
        {"{1}/{2}", {"el"}},
    };
    // The patterns take the name as {0}, the day as {1} and the month's number as {2}. For January
    // 5, Russian gives "5.01" and Czech "5. 1.".
    const std::string name = localized(fmt::format("chart_month_{}", month));
    for (const auto& [pattern, codes] : kPatterns) {
        if (std::ranges::count(codes, LocalizedMgr::getLanguageCode()))
            return fmt::format(fmt::runtime(pattern), name, day, month);
    }
    // Languages without a pattern, English among them, end here: "January 5".
    return fmt::format("{} {}", name, day);
}
