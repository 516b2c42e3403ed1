/*
 * Registers the offered languages with LocalizedMgr, gives each a font, and sets a separate font
 * for digits.
 */
#include "common/GameLanguages.h"

#include <vector>

#include "common/LocalizedMgr.h"
#include "engine/storage/Files.h"
#include "engine/text/Fonts.h"

void setUpLanguages() {
    // English is not listed: it is the default.
    LocalizedMgr::setLanguages(
        "ja,ko,zh-Hant,zh-Hans,es,de,pt,ru,fr,it,id,ms,vi,th,pt-BR,ar,he,el,tr,nl,no,sv,ro,cs,kk,da", "xdata");

    // Every code in the list above has one font here, and so does the default, "en". A new
    // language needs an entry in both places.
    const std::pair<const char*, std::vector<const char*>> fonts[] = {
        {"fonts/SourceHanSansKR-Bold.ttf", {"ko"}},
        {"fonts/FrancoisOne-Regular.ttf", {"vi"}},
        {"fonts/tahomabd.ttf", {"th"}},
        {"fonts/PoetsenOne.ttf", {"en"}},
        {"fonts/Mikado.ttf", {"es", "de", "pt", "fr", "it", "id", "ms", "pt-BR"}},
        {"fonts/vistaBold.ttf", {"ru", "ja", "zh-Hant", "zh-Hans"}},
        {"fonts/NotoSansArabic-Bold.ttf", {"ar"}},
        {"fonts/NotoSansHebrew-Bold.ttf", {"he"}},
        {"fonts/NotoSans-Bold.ttf", {"el", "tr", "nl", "no", "sv", "ro", "cs", "kk", "da"}},
    };
    for (const auto& [file, codes] : fonts) {
        for (const char* code : codes) LocalizedMgr::setFont(code, file);
    }
    // Numbers keep the display font's look in every script.
    if (constexpr char kNumbers[] = "fonts/numbers.ttf"; Files::exists(kNumbers)) {
        // Reached only if the file exists; without it the digit font is left unset.
        engine::Fonts::shared().setDigitFont(kNumbers);
    }
}
