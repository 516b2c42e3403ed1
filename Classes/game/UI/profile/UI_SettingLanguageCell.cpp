/*
 * Builds the rows of the language chooser and draws its two kinds of cell. languageRows turns the
 * table of names into plain data, and a cell shows one entry of it when SetData is called. init
 * creates the labels and sprites that SetData writes to, so it has to run first.
 */
#include "game/UI/profile/UI_SettingLanguageCell.h"

#include "game/UI/profile/ProfileParts.h"

using namespace profile_ui;

namespace {

// The x of 320 is half of the dialog's table width of 640, which centres the picture in the row.
Sprite* addGround(Node* cell, const char* picture) {
    return cell->add(Sprite::create(picture), {.at = Vec2{320, 0}, .anchor = anchor::kBottom});
}

}  // namespace

std::vector<LanguageData> languageRows(const json::Value& names, const std::string& current,
                                       const std::string& recommended) {
    std::vector<LanguageData> rows;
    const auto addSection = [&](const char* heading, const std::vector<std::string>& codes) {
        // With no codes there is no heading either, as when the current and recommended languages
        // are all there are.
        if (!codes.empty()) rows.push_back({localized(heading), "", kLightBrown, true, false});
        for (const auto& code : codes) {
            rows.push_back({json::getString(names, code), code, title_color_1, false, code == current});
        }
    };
    // This section comes first, so the current language is at index 1, where the dialog's
    // m_selectedRow starts. With "en" current, "fr" recommended and names for en, fr and de, the
    // rows are heading, en, heading, fr, heading, de.
    addSection("start_language_current", {current});
    if (!recommended.empty() && recommended != current) addSection("start_language_recommend", {recommended});

    std::vector<std::string> others;
    if (names.IsObject()) {
        for (const auto& language : names.GetObject()) {
            const std::string code = language.name.GetString();
            if (code != current && code != recommended) others.push_back(code);
        }
    }
    addSection("start_language_other", others);
    return rows;
}

bool UI_SettingLanguageCell::init() {
    auto* ground = addGround(this, "UI/settinglanguage/tiao.png");
    m_label = ground->add(UIResMgr::creatLanguageLabel("", 36, title_color_1),
                          {.at = Vec2{30, ground->height() / 2}, .anchor = anchor::kLeft});
    auto* circle = ground->add(Sprite::create("UI/settinglanguage/quan.png"), {.at = ground->point(0.9f, 0.5f)});
    m_tick = circle->add(Sprite::create("UI/settinglanguage/dduihao.png"), {.at = circle->point(0.55f, 0.5f)});
    return true;
}

void UI_SettingLanguageCell::SetData(const LanguageData& row) {
    m_label->setText(row.name);
    m_label->setTextColor(row.color);
    // Set for both outcomes, so a cell that showed the selected row before loses its tick here.
    m_tick->setVisible(row.isSelected);
}

bool UI_SettingLanguageTitleCell::init() {
    auto* ground = addGround(this, "UI/settinglanguage/tiao_title.png");
    m_label =
        ground->add(UIResMgr::creatSystemWhiteBalckTTFLabel("", 40, {380, 38}, kLightBrown), {.at = ground->centre()});
    m_label->setShrink(true);
    return true;
}

void UI_SettingLanguageTitleCell::SetData(const LanguageData& row) {
    m_label->setText(row.name);
    m_label->setTextColor(row.color);
}
