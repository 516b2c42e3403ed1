/*
 * Checks the choice of language, the lookup and formatting of texts, and the checker that inspects
 * the language files. The tests write small JSON files into a temporary package root and then pick
 * a language, so each expected text can be traced to a file written here. Dates, places in a
 * ranking and remaining times combine such texts with rules that differ by language.
 */
#include "common/LocalizedMgr.h"

#include <filesystem>

#include "common/GameLanguages.h"
#include "common/LocalizedDate.h"
#include "common/LocalizedFormat.h"
#include "common/LocalizedJsonChecker.h"
#include "common/LocalizedPlace.h"
#include "common/QHLanguages.h"
#include "game/events/EventCalendar.h"
#include "support/StageTest.h"

namespace {

class Languages : public StageTest {
protected:
    Languages() {
        std::filesystem::create_directories(home() + "xdata");
        Files::setPackageRoot(home());
        setUpLanguages();
        Files::write("xdata/en.json", R"({"hello": "Hello", "level": "Level {0}", "bad": "Level {1} {"})");
    }
    // The chosen language and the checker outlive a test, so both are reset for the next one.
    ~Languages() override {
        setUpLanguages();
        LocalizedJsonChecker::destroyInstance();
    }
};

TEST_F(Languages, FollowTheDeviceWhereTheGameOffersItsLanguage) {
    const struct {
        const char *locale, *shown, *recommended;
    } cases[] = {
        {"en_US", "en", "en"},           {"pt_BR", "pt-BR", "pt-BR"},
        {"pt_PT", "pt", "pt"},           {"zh_CN", "zh-Hans", "zh-Hans"},
        {"zh_TW", "zh-Hant", "zh-Hant"}, {"id_ID", "id", "id"},
        {"he_IL", "he", "he"},           {"fi_FI", "en", ""},
        {"nb_NO", "no", "no"},
    };
    // Finnish is not offered: the game shows English but recommends nothing. Norwegian arrives as
    // nb and is known as no, and for Chinese the region decides the script.
    for (const auto& c : cases) {
        plinvo::DeviceInfoManager::getInstance()->setLocale(c.locale);
        EXPECT_EQ(LocalizedMgr::getLanguageCode(), c.shown) << c.locale;
        EXPECT_EQ(LocalizedMgr::getRecommendLanguage(), c.recommended) << c.locale;
    }
}

TEST_F(Languages, ADayIsWrittenAsTheLanguageWritesIt) {
    const struct {
        std::string code, march, date;
    } cases[] = {{"vi", "Tháng 3", "12 Tháng 3"}, {"ja", "3月", "3月12日"}, {"en", "March", "March 12"}};
    // The files give only the name of the month. That the day comes first in Vietnamese and gets
    // its own sign in Japanese is up to the code.
    for (const auto& [code, march, date] : cases) {
        Files::write("xdata/" + code + ".json", R"({"chart_month_3": ")" + march + R"("})");
        LocalizedMgr::setPreferredLanguage(code);
        EXPECT_EQ(localizedMonthAndDay(3, 12), date);
    }
}

TEST_F(Languages, APlaceTakesTheFormThatItsLanguageGivesIt) {
    // Each file holds only the forms its language uses, so asking for a wrong form would show a
    // key in place of the text.
    Files::write("xdata/en.json", R"({"place_one": "{0}st", "place_two": "{0}nd", "place_few": "{0}rd",
                                      "place_other": "{0}th"})");
    Files::write("xdata/fr.json", R"({"place_one": "{0}er", "place_other": "{0}e"})");
    Files::write("xdata/sv.json", R"({"place_one": "{0}:a", "place_other": "{0}:e"})");
    Files::write("xdata/kk.json", R"({"place_many": "{0}-шы", "place_other": "{0}-ші"})");
    Files::write("xdata/ja.json", R"({"place_other": "{0}位"})");
    const struct {
        std::string code;
        std::vector<std::pair<int, std::string>> places;
    } cases[] = {
        {"en",
         {{1, "1st"},
          {2, "2nd"},
          {3, "3rd"},
          {4, "4th"},
          {11, "11th"},
          {12, "12th"},
          {13, "13th"},
          {21, "21st"},
          {22, "22nd"},
          {33, "33rd"},
          {100, "100th"},
          {111, "111th"}}},
        {"fr", {{1, "1er"}, {2, "2e"}, {21, "21e"}}},
        {"sv", {{1, "1:a"}, {2, "2:a"}, {3, "3:e"}, {11, "11:e"}, {12, "12:e"}, {21, "21:a"}, {32, "32:a"}}},
        {"kk",
         {{1, "1-ші"}, {6, "6-шы"}, {29, "29-шы"}, {10, "10-шы"}, {50, "50-ші"}, {100, "100-ші"}, {1000, "1000-шы"}}},
        {"ja", {{1, "1位"}, {100, "100位"}}},
    };
    // The last digit alone does not decide. English 11, 12, 13 and 111 take "th" but 21 takes
    // "st"; Swedish 21 and 32 take ":a" but 11 and 12 do not; in kk 10 and 1000 differ from 50 and
    // 100. In French only 1 is special, not 21.
    for (const auto& [code, places] : cases) {
        LocalizedMgr::setPreferredLanguage(code);
        for (const auto& [place, text] : places) EXPECT_EQ(localizedPlace(place), text) << code;
    }
}

TEST_F(Languages, TimeLeftReadsInItsTwoLargestUnitsAndTheLanguagesLetters) {
    Files::write("xdata/en.json", R"({"time_days_hours": "{0}d {1}h", "time_hours_minutes": "{0}h {1}m"})");
    Files::write("xdata/ru.json", R"({"time_days_hours": "{0}д {1}ч", "time_hours_minutes": "{0}ч {1}мин"})");
    const struct {
        const char* code;
        long seconds;
        std::string text;
    } cases[] = {{"en", -5, "00h 00m"},    {"en", 30, "00h 01m"},    {"en", 86399, "23h 59m"},
                 {"en", 90061, "01d 01h"}, {"ru", 90061, "01д 01ч"}, {"ru", 3 * 3600 + 420, "03ч 07мин"}};
    // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second, of which the first two are shown.
    // 86399 is cut down to 23h 59m, but 30 seconds still read as one minute, and a time already
    // past reads as zero.
    for (const auto& [code, seconds, text] : cases) {
        LocalizedMgr::setPreferredLanguage(code);
        EXPECT_EQ(EventCalendar::GetActivityTimeString(seconds), text) << code << " " << seconds;
    }
}

TEST_F(Languages, AMissingFileFallsBackToEnglishButAMissingKeyOrBrokenFileShowsTheKey) {
    Files::write("xdata/de.json", R"({"hello": "Hallo"})");
    // The closing brace is left out, so the file exists but cannot be parsed.
    Files::write("xdata/it.json", R"({"hello": "Ciao")");

    LocalizedMgr::setPreferredLanguage("de");
    EXPECT_EQ(localized("hello"), "Hallo");
    // English has this key, but a German file that exists is not filled up from it. Only a
    // language without a file, like fr below, gets the English texts.
    EXPECT_EQ(localized("level"), "level");

    LocalizedMgr::setPreferredLanguage("it");
    EXPECT_EQ(localized("hello"), "hello");

    LocalizedMgr::setPreferredLanguage("fr");
    EXPECT_EQ(localized("hello"), "Hello");
    EXPECT_EQ(LocalizedMgr::getFont(), "fonts/Mikado.ttf");
}

TEST_F(Languages, ABadPlaceholderLeavesTheTextUnformatted) {
    EXPECT_EQ(localized("level", 7), "Level 7");
    // With one argument there is no {1}, and the last brace is never closed. The text comes back
    // as written instead of an exception reaching the caller.
    EXPECT_EQ(localized("bad", 7), "Level {1} {");
}

TEST_F(Languages, PictureVariantsFallBackFromRegionToLanguageToPlain) {
    for (const char* file : {"a-pt-BR.png", "a-pt.png", "b-pt.png", "b-en.png"}) Files::write(file, "x");
    // The plain picture is used although b-en.png exists.
    EXPECT_EQ(LocalizedMgr::getLocalizedFile("b.png"), "b.png");

    LocalizedMgr::setPreferredLanguage("pt-BR");
    EXPECT_EQ(LocalizedMgr::getLocalizedFile("a.png"), "a-pt-BR.png");
    // There is no b-pt-BR.png, so the region is dropped and b-pt.png found; c.png has no variant
    // and keeps its name.
    EXPECT_EQ(LocalizedMgr::getLocalizedFile("b.png"), "b-pt.png");
    EXPECT_EQ(LocalizedMgr::getLocalizedFile("c.png"), "c.png");
}

TEST_F(Languages, TheCheckerReportsEachFaultUnderItsLanguage) {
    for (const auto& [code, name] : LocalizedJsonChecker::languages()) {
        // The escaped brace and the value that is not text must both pass. Only kk gets no file,
        // to be reported as missing.
        if (code != "kk") Files::write("xdata/" + code + ".json", R"({"fine": "{0} \\}", "number": 3})");
    }
    // The first text opens two braces and closes one; the second has a stray brace as its second
    // character, and positions count from 1.
    Files::write("xdata/de.json", R"({"open": "{{0}", "shut": "a}"})");
    Files::write("xdata/fr.json", "[]");

    auto* checker = LocalizedJsonChecker::getInstance();
    EXPECT_FALSE(checker->init());
    // Of 27 files three fail: de with two faults under one heading, fr for its array at the root,
    // and kk for its absence.
    EXPECT_EQ(checker->getReport(),
              "多语言文件检查完成!\n总计: 27 个文件\n通过: 24 个文件\n失败: 3 个文件\n\n=== 失败文件详细错误信息 ===\n"
              "\n【Deutsch (de)】\n  - 缺少 1 个 '}'，键: \"open\" -> 值: \"{{0}\"\n"
              "  - 在位置 2 发现多余的 '}'，键: \"shut\" -> 值: \"a}\"\n"
              "\n【Français (fr)】\n  - 根元素不是对象\n"
              "\n【Қазақ тілі (kk)】\n  - 文件不存在: xdata/kk.json\n");
}

TEST_F(Languages, TheOlderTextTableTakesValuesOfAnyLength) {
    const std::string lengthy(20000, 'x');
    // The long value guards against a buffer of fixed size, and the last entry has no value, so
    // its key is shown.
    Files::write("en.txt", "\"yes\" = \"Sure\";\n\"long\" = \"" + lengthy + "\";\n\"half\";");
    auto* table = QHSupports::QHLanguages::curLanguages();
    // The reset comes after the file is written, so that the table reads it.
    table->resetCurrentLanguage();
    EXPECT_EQ(table->valueForString("yes"), "Sure");
    EXPECT_EQ(table->valueForString("long"), lengthy);
    EXPECT_EQ(table->valueForString("half"), "half");
}

}  // namespace
