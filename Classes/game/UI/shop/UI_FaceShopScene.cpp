/*
 * Runs the shop dialog, where two tabs share one table. Each tab carries its sorted ids, its row
 * measures and the choice at opening and now, and m_tab points to the one on show. Switching sorts
 * that tab's ids again and builds a new table; a cell that saves a choice calls back, and the old
 * and new rows are repainted. The game hears of a changed theme or skin only on closing.
 */
#include "game/UI/shop/UI_FaceShopScene.h"

#include "common/Kit.h"
#include "game/UI/shop/UI_FaceShopMaterialCell.h"
#include "game/UI/shop/UI_FaceShopThemesCell.h"
#include "rules/Player.h"

namespace {

// The visible window of the list, not its content: two theme rows of 250 fit with 70 to spare.
constexpr Size kListSize{650, 570};

}  // namespace

Node* UI_Creator::createFaceShopScene() { return UI_FaceShopScene::create(); }

// Gives -1 for an id that is not listed, so check the result before using it as an index.
int UI_FaceShopScene::Tab::positionOf(int id) const {
    const auto found = std::ranges::find(ids, id);
    return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
}

UI_FaceShopScene::~UI_FaceShopScene() {
    // A scene opened later may have taken over the pointer, and the death of the older one must
    // not clear it.
    if (instance == this) instance = nullptr;
}

bool UI_FaceShopScene::init() {
    instance = this;
    observe("NOTIFICATION_SHOPBGPURCHASED", [this] { RefreshShopSign(); });
    // The ids and the current choices have to be in place before showTab(), whose table counts its
    // rows and finds its scroll position from them.
    sortThemeIds();
    sortMaterialIds();
    m_themes.atOpening = m_themes.current = QHUtilities::getGameThemeType();
    m_skins.atOpening = m_skins.current = rules::player().getBlockMatID();

    addModalBackdrop(this);
    // As tall as the two rows of themes need, the taller of the two tabs.
    auto* frame =
        add(makeDialogFrame({.size = {0, 860}, .title = "start_package", .onClose = [this] { toBcakMenuItem(); }}));
    m_inner = frame->add(NineSlice::create(UI_RES_DIALOG_INNER_FRAME_WHITE_4, {650, 640}),
                         {.at = frame->point(0.5f, 1) - Vec2{0, 130}, .anchor = anchor::kTop});
    m_ground = m_inner->add(NineSlice::create("UI/FaceShop/ban.png"),
                            {.at = m_inner->point(0.5f, 0.85f) + Vec2{0, 6}, .anchor = anchor::kTop});
    // Both tabs must exist before the next two calls, which use their red dots, buttons and labels
    // unchecked.
    addTab(m_skins, "faceshop_material_1", -1, 60);
    addTab(m_themes, "faceshop_themes_1", 1, 72);
    RefreshShopSign();
    showTab();
    QHUtilities::DoPopDialogAnim(frame);
    return true;
}

void UI_FaceShopScene::sortThemeIds() { m_themes.ids = listInShopOrder(themeInfoConf, kThemeUnlockTime); }

void UI_FaceShopScene::sortMaterialIds() { m_skins.ids = listInShopOrder(gMaterialInfoConf, kMaterialUnlockTime); }

// The button's handler keeps a reference to `tab`, so it must live as long as the scene, as the
// two members do.
void UI_FaceShopScene::addTab(Tab& tab, const std::string& key, float side, float dotY) {
    // The tab that is showing is the disabled one.
    tab.item = MenuItem::create(Sprite::create("UI/FaceShop/frame_2.png"), nullptr,
                                Sprite::create("UI/FaceShop/frame_1.png"), [this, &tab] { switchTo(tab); });
    // The tabs meet around the middle with a gap of 20: side -1 puts a right edge 10 to the left,
    // side 1 a left edge 10 to the right.
    m_inner->add(tab.item, {.at = m_inner->point(0.5f, 1) + Vec2{10 * side, -15},
                            .z = 5,
                            .anchor = side < 0 ? anchor::kTopRight : anchor::kTopLeft});
    tab.label = tab.item->add(UIResMgr::creatLabel(key, 40, kWhite, tab.item->width() * 0.8f),
                              {.at = tab.item->point(0.5f, 0.56f), .z = 6});
    tab.redDot = tab.item->add(Sprite::create(kRedDot), {.at = Vec2{tab.item->width() * 0.9f, dotY}, .z = 7});
}

void UI_FaceShopScene::RefreshShopSign() {
    setThemeTabRedDotVisible(QHUtilities::isShowShopSign());
    m_skins.redDot->setVisible(QHUtilities::isShowMaterialOpenSign());
}

void UI_FaceShopScene::switchTo(Tab& tab) {
    // Also makes toThemesMenuItem() and toMaterialMenuItem() do nothing when their tab is already
    // on show.
    if (m_tab == &tab) return;
    playButtonSound();
    &tab == &m_themes ? sortThemeIds() : sortMaterialIds();
    m_tab = &tab;
    showTab();
}

void UI_FaceShopScene::showTab() {
    for (Tab* tab : {&m_themes, &m_skins}) {
        tab->item->setEnabled(tab != m_tab);
        tab->label->setTextColor(tab == m_tab ? Color{255, 238, 195} : title_color_1);
    }
    initScrollInfo();
}

// Builds the table anew for m_tab, which must be set before. Seven themes make three rows, so the
// ground behind them becomes 3 * 250 + 20 = 770 high.
void UI_FaceShopScene::initScrollInfo() {
    const auto cellAt = [this](TableView& table, int row) {
        // Only cells of one kind belong in a table, as a reused cell is not checked against the
        // tab. Replacing the table on a switch keeps the two kinds apart.
        auto* cell = table.dequeueCell<FaceShopCell>();
        if (!cell && m_tab == &m_themes) cell = UI_FaceShopThemesCell::create();
        if (!cell) cell = UI_FaceShopMaterialCell::create();
        cell->SetData(row);
        return cell;
    };
    // The ground holds the rows that the tab has, and no empty shelf below them.
    m_ground->setContentSize({kListSize.width, m_tab->rows() * m_tab->cell.height + 20});
    if (m_table) m_table->removeFromParent();
    m_table = TableView::create(kListSize, {.rowCount = [this] { return m_tab->rows(); },
                                            .rowSize = [this](int) { return m_tab->cell; },
                                            .cellAt = cellAt});
    m_inner->add(m_table, {.at = m_inner->point(0.5f, 0.85f), .anchor = anchor::kTop});
    // An unlisted choice counts as position 0. The 2 leaves one more row in view below the chosen
    // one: position 7 of the themes is in row 2, so the call gets 4.
    ScrollToRow(std::max(0, m_tab->positionOf(m_tab->current)) / m_tab->perRow + 2);
}

// Brings the end of the first `row` rows to the bottom edge of the window. For 4 theme rows that
// is 4 * 250 - 570 = 430 past the list's top; for 2 it is -70, which the clamp turns into the top
// itself.
void UI_FaceShopScene::ScrollToRow(int row) {
    const float below = row * m_tab->cell.height - kListSize.height;
    m_table->setOffset(m_table->clampOffset({0, m_table->minOffset().y + below}));
}

void UI_FaceShopScene::updateCellAtIndex(int row) {
    // A row without a cell at the moment is skipped; it gets its data when the table asks for it.
    if (auto* cell = dynamic_cast<FaceShopCell*>(m_table->cellAt(row))) cell->SetData(row);
}

void UI_FaceShopScene::moveSelection(Tab& tab, int id) {
    // The exchange stores the new id before any repaint and yields the old one, so both rows are
    // refreshed. Going from position 1 to 7 among the themes repaints rows 0 and 2.
    for (int changed : {std::exchange(tab.current, id), id}) updateCellAtIndex(tab.positionOf(changed) / tab.perRow);
}

void UI_FaceShopScene::selectThemeCell(int row) {
    if (auto* cell = dynamic_cast<UI_FaceShopThemesCell*>(m_table->cellAt(row))) cell->selectCurUnlockTheme();
}

void UI_FaceShopScene::selectMaterialCell(int row) {
    if (auto* cell = dynamic_cast<UI_FaceShopMaterialCell*>(m_table->cellAt(row))) cell->selectCurUnlockMaterial();
}

void UI_FaceShopScene::toBcakMenuItem() {
    QHUtilities::showTransparentMask(0.5f);
    playCloseSound();
    // Compared with the choice at opening, so trying another theme and going back to the first
    // posts nothing.
    if (m_themes.current != m_themes.atOpening) Notifications::post("EVENT_CHANGE_BG");
    if (m_skins.current != m_skins.atOpening) Notifications::post("EVENT_CHANGE_BLOCK_MAT");
    Notifications::post("EVENT_FACESHOPCLOSE");
    QHUtilities::DoCloseDialogAnim(this);
}
