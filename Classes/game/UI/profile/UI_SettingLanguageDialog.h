// The language chooser. A choice takes effect once the dialog has been closed with its OK button.
#pragma once

#include "game/UI/profile/ProfileParts.h"
#include "game/UI/profile/UI_SettingLanguageCell.h"

class UI_SettingLanguageDelegate;

class UI_SettingLanguageDialog : public profile_ui::QuietDialog {
public:
    static UI_SettingLanguageDialog* create() { return make<UI_SettingLanguageDialog>(); }
    bool init();

    UI_SettingLanguageDelegate* delegate = nullptr;

private:
    void initData();
    void initScrollBg();
    void createTableView();
    TableCell* tableCellAtIndex(TableView& table, int row);
    void tableCellTouched(TableCell& cell);
    void toCloseMenuItem() override;
    void toOkMenuItem();
    void removeSp();
    void ExitFinishCall() override;

    Node* m_innerFrame = nullptr;
    TableView* m_table = nullptr;
    // Filled once by initData. Exactly one row is selected, and m_selectedRow has to name that
    // row.
    std::vector<LanguageData> m_rows;
    // They differ only while there is a choice to apply; closing without OK makes them equal
    // again.
    std::string m_selectedCode, m_openingCode;
    // Row 0 is the first heading, and languageRows puts the current language right after it.
    int m_selectedRow = 1;
};
