#include "common/LocalizedPlace.h"

#include "common/LocalizedFormat.h"

namespace {

// A Kazakh ending follows the vowels of the number's last word: алтыншы, отызыншы and мыңыншы, but бірінші and жүзінші.
bool hasBackVowels(int place) {
    constexpr bool kUnits[] = {false, false, false, false, false, false, true, false, false, true};
    constexpr bool kTens[] = {false, true, true, true, true, false, true, false, false, true};
    if (place % 10 != 0) return kUnits[place % 10];
    if (place % 100 != 0) return kTens[place / 10 % 10];
    return place % 1000 == 0;
}

// Which of the language file's forms a place takes. Most languages write every place alike.
const char* formOf(const std::string& language, int place) {
    const int last = place % 10, lastTwo = place % 100;
    if (language == "en") {
        if (lastTwo >= 11 && lastTwo <= 13) return "place_other";
        if (last == 1) return "place_one";
        if (last == 2) return "place_two";
        if (last == 3) return "place_few";
        return "place_other";
    }
    if (language == "fr") return place == 1 ? "place_one" : "place_other";
    if (language == "sv")
        return (last == 1 || last == 2) && lastTwo != 11 && lastTwo != 12 ? "place_one" : "place_other";
    if (language == "kk") return hasBackVowels(place) ? "place_many" : "place_other";
    return "place_other";
}

}  // namespace

std::string localizedPlace(int place) { return localized(formOf(LocalizedMgr::getLanguageCode(), place), place); }
