/*
 * Lets the player pick a language from a table and applies the pick only after the dialog has
 * closed. initData copies the rows and remembers the code in force; taps then change only m_rows,
 * m_selectedRow and m_selectedCode. ExitFinishCall compares the selected code with the opening one
 * and, if they differ, stores the language and announces it.
 */
#include "game/UI/profile/UI_SettingLanguageDialog.h"

#include "analytics/TAData.h"
#include "data/GameDataMgr.h"
#include "game/UI/profile/TableCells.h"

using namespace profile_ui;

namespace {

constexpr Size kTableSize{640, 750};

// One id for each cell class, so that a heading cell is not handed out for a language row or the
// other way round.
enum ReuseId { kHeadingCell, kLanguageCell };

}  // namespace

bool UI_SettingLanguageDialog::init() {
    // The order matters: the table's callbacks read the rows, and the table is placed in the inner
    // frame that initScrollBg makes.
    initData();
    initScrollBg();
    createTableView();
    QHUtilities::DoPopDialogAnim(this);
    return true;
}

void UI_SettingLanguageDialog::initData() {
    m_selectedCode = m_openingCode = LocalizedMgr::getLanguageCode();
    m_rows = languageRows(GameDataMgr::getGameInstance()->GetLanguageJson(), m_openingCode,
                          LocalizedMgr::getRecommendLanguage());
}

void UI_SettingLanguageDialog::initScrollBg() {
    addFrame({.picture = UI_RES_DIALOG_MID, .title = "button_language"});
    m_innerFrame = m_frame->add(Node::create(), {.at = m_frame->point(0.5f, 1) - Vec2{0, 76}, .anchor = anchor::kTop});
    m_innerFrame->setContentSize(kTableSize);
    m_frame->add(captionedButton("button_ok", UI_SETTING_BUTTON_HUANG, 40, [this] { toOkMenuItem(); }),
                 {.at = Vec2{m_frame->width() / 2, 100}, .z = 5});
}

void UI_SettingLanguageDialog::createTableView() {
    m_table =
        TableView::create(kTableSize, {.rowCount = [this] { return static_cast<int>(m_rows.size()); },
                                       .rowSize =
                                           [this](int row) {
                                               // Headings are lower than languages. Three headings
                                               // and four languages take 3 * 68 + 4 * 124 = 700 of
                                               // the 750 available, so a longer list has to scroll.
                                               return Size{kTableSize.width, m_rows[row].isTitle ? 68.0f : 124.0f};
                                           },
                                       .cellAt = std::bind_front(&UI_SettingLanguageDialog::tableCellAtIndex, this),
                                       .rowTouched = [this](TableCell& cell) { tableCellTouched(cell); }});
    m_innerFrame->add(m_table, {.at = Vec2{0, -10}});
}

TableCell* UI_SettingLanguageDialog::tableCellAtIndex(TableView& table, int row) {
    const LanguageData& data = m_rows[row];
    return data.isTitle ? filledCell<UI_SettingLanguageTitleCell>(table, kHeadingCell, data)
                        : filledCell<UI_SettingLanguageCell>(table, kLanguageCell, data);
}

void UI_SettingLanguageDialog::tableCellTouched(TableCell& cell) {
    LanguageData& row = m_rows[cell.getRow()];
    // Besides ignoring pointless taps, this makes the cast below valid, since only rows that are
    // not titles use UI_SettingLanguageCell.
    if (row.isTitle || row.isSelected) return;
    static_cast<UI_SettingLanguageCell&>(cell).selectCell();
    // Null when the earlier choice has no cell at the moment. Clearing its isSelected flag below
    // is then enough, because SetData hides the tick when the row is drawn again.
    if (auto* previous = m_table->cellAt(m_selectedRow))
        static_cast<UI_SettingLanguageCell*>(previous)->disSelectCell();
    m_rows[m_selectedRow].isSelected = false;
    m_selectedRow = cell.getRow();
    m_selectedCode = row.code;
    row.isSelected = true;
}

void UI_SettingLanguageDialog::toCloseMenuItem() {
    if (m_closing) return;
    // Making the two codes equal drops the choice, as ExitFinishCall then finds no change.
    m_openingCode = m_selectedCode;
    playCloseSound();
    removeSp();
}

void UI_SettingLanguageDialog::toOkMenuItem() {
    if (m_closing) return;
    playButtonSound();
    removeSp();
}

void UI_SettingLanguageDialog::removeSp() {
    // The list goes before the fade starts, so m_innerFrame and m_table must not be used after
    // this.
    m_innerFrame->removeFromParent();
    fadeAway();
}

void UI_SettingLanguageDialog::ExitFinishCall() {
    // Going from "en" to "fr" and back to "en" before OK also ends here, with nothing stored or
    // posted.
    if (m_selectedCode == m_openingCode) return;
    // The language is stored before the event is posted, so that listeners which read it get the
    // new one.
    LocalizedMgr::setPreferredLanguage(m_selectedCode);
    player().setLanguageInStart(true);
    Notifications::post("EVENT_CHANGE_LANGUAGE");
    TAData::getInstance()->user.set.language.setValue(m_selectedCode);
}
