// Scores, times, prices and versions as text.
#include "Prelude.h"
#include "commerce/IapMgr.h"
#include "common/LocalizedMgr.h"
#include "common/QHUtils.h"
#include "rules/QHUtilities.h"

std::string QHUtilities::getIapPrice(const std::string& productId) { return IapMgr::GetAllIapPrices()[productId]; }

std::string QHUtilities::GetTimeString(int seconds, bool forceHours) {
    // A countdown that has run below zero shows as 00:00.
    seconds = std::max(seconds, 0);
    const int hours = seconds / 3600;
    const std::string rest = fmt::format("{:02}:{:02}", seconds % 3600 / 60, seconds % 60);
    // 3725 seconds give "01:02:05"; 125 give "02:05", or "00:02:05" when hours are forced.
    return hours > 0 || forceHours ? fmt::format("{:02}:{}", hours, rest) : rest;
}

std::string QHUtilities::getScoreString(float score, bool wholeOnly) {
    struct Unit {
        float from;
        float size;
        int decimals;
        char letter;
    };
    // The units run from largest to smallest, so the first that fits wins. K starts at 10000
    // although it divides by 1000: 9999 stays "9999" and 12500 becomes "12.50K".
    for (const Unit& unit : {Unit{1e9f, 1e9f, 3, 'B'}, Unit{1e6f, 1e6f, 3, 'M'}, Unit{1e4f, 1e3f, 2, 'K'}}) {
        if (score < unit.from) continue;
        const float amount = score / unit.size;
        // Whole amounts are cut, not rounded, so 12900 gives "12K" and no score is shown as more
        // than it is.
        return fmt::format("{:.{}f}{}", wholeOnly ? std::trunc(amount) : amount, wholeOnly ? 0 : unit.decimals,
                           unit.letter);
    }
    return fmt::format("{:.0f}", score);
}

std::string QHUtilities::convertIntToString(int value) { return std::to_string(value); }

void QHUtilities::SplitString(const std::string& text, std::vector<std::string>& pieces, const std::string& delimiter) {
    QHUtils::SplitString(text, pieces, delimiter);
}

int QHUtilities::ConvertVersionStringToNumber(const std::string& version) {
    std::vector<std::string> parts;
    SplitString(version, parts, ".");
    if (parts.size() != 3) return 0;
    int64_t number = 0;
    // Two decimal digits go to each part, so "1.2.3" becomes 10203. Numbers compare in version
    // order as long as the last two parts stay below 100.
    for (const std::string& part : parts) number = number * 100 + std::atoi(part.c_str());
    // The sum is kept in 64 bits so that one too large for an int can be noticed and turned into
    // 0, the same answer as for a wrong number of parts.
    return std::in_range<int>(number) ? static_cast<int>(number) : 0;
}

void QHUtilities::setTitleLanguages(const std::string& codes) { sTitleLanguages = codes; }

bool QHUtilities::checkUsePic() {
    return !sTitleLanguages.empty() && sTitleLanguages.find(LocalizedMgr::getLanguageCode()) != std::string::npos;
}

std::string QHUtilities::ReplaceString(std::string text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;
    // A replacement may complete another match, so the search starts over, unless the text could grow for ever.
    const bool goesOn = to.size() > from.size() || to == from;
    for (size_t at = text.find(from); at != std::string::npos;) {
        text.replace(at, from.size(), to);
        // Replacing "aa" by "a" in "aaaa" starts over each time and ends with "a"; replacing "a"
        // by "aa" in "aa" steps past each insertion and ends with "aaaa".
        at = text.find(from, goesOn ? at + to.size() : 0);
    }
    return text;
}

std::string QHUtilities::getContryText(const std::string& price, bool letters) {
    constexpr std::pair<const char*, const char*> kMarks[] = {{"$", "$"}, {"￥", "r"}, {"€", "o"}, {"￡", "y"}};
    // Table order decides, not the place in the price; a price without any of the marks gives an
    // empty string.
    for (const auto& [mark, letter] : kMarks) {
        if (price.find(mark) != std::string::npos) return letters ? letter : mark;
    }
    return {};
}

std::string QHUtilities::getContryPriceText(const std::string& price) {
    size_t start = 0;
    for (; start < price.size(); ++start) {
        log("getContryPriceText {:#x}", static_cast<unsigned char>(price[start]));
        // Everything before the first digit is dropped, so "US$4.99" gives "4.99"; without a digit
        // the result is empty.
        if (price[start] >= '0' && price[start] <= '9') break;
    }
    log("getContryPriceText {}", price.substr(start));
    return price.substr(start);
}
