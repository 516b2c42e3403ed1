#include "common/LocalizedMgr.h"

#include <filesystem>

#include "common/GameLanguages.h"
#include "common/LocalizedDate.h"
#include "common/LocalizedFormat.h"
#include "common/LocalizedJsonChecker.h"
#include "common/QHLanguages.h"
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
    for (const auto& [code, march, date] : cases) {
        Files::write("xdata/" + code + ".json", R"({"chart_month_3": ")" + march + R"("})");
        LocalizedMgr::setPreferredLanguage(code);
        EXPECT_EQ(localizedMonthAndDay(3, 12), date);
    }
}

TEST_F(Languages, AMissingFileFallsBackToEnglishButAMissingKeyOrBrokenFileShowsTheKey) {
    Files::write("xdata/de.json", R"({"hello": "Hallo"})");
    Files::write("xdata/it.json", R"({"hello": "Ciao")");

    LocalizedMgr::setPreferredLanguage("de");
    EXPECT_EQ(localized("hello"), "Hallo");
    EXPECT_EQ(localized("level"), "level");

    LocalizedMgr::setPreferredLanguage("it");
    EXPECT_EQ(localized("hello"), "hello");

    LocalizedMgr::setPreferredLanguage("fr");
    EXPECT_EQ(localized("hello"), "Hello");
    EXPECT_EQ(LocalizedMgr::getFont(), "fonts/Mikado.ttf");
}

TEST_F(Languages, ABadPlaceholderLeavesTheTextUnformatted) {
    EXPECT_EQ(localized("level", 7), "Level 7");
    EXPECT_EQ(localized("bad", 7), "Level {1} {");
}

TEST_F(Languages, PictureVariantsFallBackFromRegionToLanguageToPlain) {
    for (const char* file : {"a-pt-BR.png", "a-pt.png", "b-pt.png", "b-en.png"}) Files::write(file, "x");
    EXPECT_EQ(LocalizedMgr::getLocalizedFile("b.png"), "b.png");

    LocalizedMgr::setPreferredLanguage("pt-BR");
    EXPECT_EQ(LocalizedMgr::getLocalizedFile("a.png"), "a-pt-BR.png");
    EXPECT_EQ(LocalizedMgr::getLocalizedFile("b.png"), "b-pt.png");
    EXPECT_EQ(LocalizedMgr::getLocalizedFile("c.png"), "c.png");
}

TEST_F(Languages, TheCheckerReportsEachFaultUnderItsLanguage) {
    for (const auto& [code, name] : LocalizedJsonChecker::languages()) {
        if (code != "kk") Files::write("xdata/" + code + ".json", R"({"fine": "{0} \\}", "number": 3})");
    }
    Files::write("xdata/de.json", R"({"open": "{{0}", "shut": "a}"})");
    Files::write("xdata/fr.json", "[]");

    auto* checker = LocalizedJsonChecker::getInstance();
    EXPECT_FALSE(checker->init());
    EXPECT_EQ(checker->getReport(),
              "多语言文件检查完成!\n总计: 27 个文件\n通过: 24 个文件\n失败: 3 个文件\n\n=== 失败文件详细错误信息 ===\n"
              "\n【Deutsch (de)】\n  - 缺少 1 个 '}'，键: \"open\" -> 值: \"{{0}\"\n"
              "  - 在位置 2 发现多余的 '}'，键: \"shut\" -> 值: \"a}\"\n"
              "\n【Français (fr)】\n  - 根元素不是对象\n"
              "\n【Қазақ тілі (kk)】\n  - 文件不存在: xdata/kk.json\n");
}

TEST_F(Languages, TheOlderTextTableTakesValuesOfAnyLength) {
    const std::string lengthy(20000, 'x');
    Files::write("en.txt", "\"yes\" = \"Sure\";\n\"long\" = \"" + lengthy + "\";\n\"half\";");
    auto* table = QHSupports::QHLanguages::curLanguages();
    table->resetCurrentLanguage();
    EXPECT_EQ(table->valueForString("yes"), "Sure");
    EXPECT_EQ(table->valueForString("long"), lengthy);
    EXPECT_EQ(table->valueForString("half"), "half");
}

}  // namespace
