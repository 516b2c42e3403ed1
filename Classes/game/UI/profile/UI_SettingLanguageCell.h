// The rows of the language chooser.
#pragma once

#include "Prelude.h"

struct LanguageData {
    std::string name;
    // Empty for a heading.
    std::string code;
    Color color;
    bool isTitle = false;
    bool isSelected = false;
};

// Under their headings: the current language, the recommended one if that is another, and the rest in the list's order.
std::vector<LanguageData> languageRows(const json::Value& names, const std::string& current,
                                       const std::string& recommended);

class UI_SettingLanguageCell : public TableCell {
public:
    static UI_SettingLanguageCell* create() { return make<UI_SettingLanguageCell>(); }
    bool init();

    void SetData(const LanguageData& row);
    void selectCell() { m_tick->setVisible(true); }
    void disSelectCell() { m_tick->setVisible(false); }

private:
    Label* m_label = nullptr;
    Sprite* m_tick = nullptr;
};

class UI_SettingLanguageTitleCell : public TableCell {
public:
    static UI_SettingLanguageTitleCell* create() { return make<UI_SettingLanguageTitleCell>(); }
    bool init();

    void SetData(const LanguageData& row);

private:
    Label* m_label = nullptr;
};
