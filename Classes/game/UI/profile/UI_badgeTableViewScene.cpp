/*
 * Lists one badge for each level in a scrolling table and opens it at the player's own level.
 * Levels already reached show their badge; the others show a shadow and a lock. init builds the
 * frame and an empty list area, and the table is added to that area when the scene is first
 * entered. ScrollToRow and DoMoveOutAnim use the table, so they may only be called after that.
 */
#include "game/UI/profile/UI_badgeTableViewScene.h"

#include "game/UI/profile/ProfileParts.h"
#include "game/UI/profile/TableCells.h"
#include "game/UI/shop/UI_IAPNewShopDialog.h"

using namespace profile_ui;

namespace {

constexpr Size kCellSize{646, 350};
// The table has this many rows whatever the player's level is.
constexpr int kLevels = 800;

TableCell* badgeCell(TableView& table, int row) { return filledCell<UI_badgeTableViewCell>(table, 0, row); }

}  // namespace

bool UI_badgeTableViewCell::init() {
    m_ground =
        add(Sprite::create("UI/badge/ban2.png"), {.at = Vec2{kCellSize.width / 2, 0}, .anchor = anchor::kBottom});
    const Vec2 stand{m_ground->width() / 2, 127};
    m_label = m_ground->add(UIResMgr::creatLabel("", 36, {255, 245, 237, 255}, m_ground->width() * 0.75f),
                            {.at = Vec2{stand.x, 272}});
    m_light = m_ground->add(Sprite::create("UI/common/daguang.png"), {.at = stand, .scale = 0.6f});
    m_light->setOpacity(0);
    m_shadow = m_ground->add(Sprite::create("UI/badge/shadow.png"), {.at = stand, .scale = 0.9f});
    m_lock = m_ground->add(Sprite::create("UI/badge/lock.png"), {.at = stand});
    return true;
}

void UI_badgeTableViewCell::SetData(int row) {
    // Rows count from 0 and levels from 1. For a player at level 5, rows 0 to 4 show badges and
    // row 5 is the first with a lock.
    const int level = row + 1;
    const bool reached = level <= player().getPlayerLevel();
    m_label->setText(levelName(level));
    // A cell can be filled more than once, so the badge of the row it showed before has to go
    // first, or it would stay under the new badge or the lock.
    m_ground->removeChildByName("badge");
    if (reached) m_ground->add(UIResMgr::createBadge(level, 0.8f), {.at = m_light->getPosition(), .name = "badge"});
    m_light->setVisible(reached);
    m_shadow->setVisible(!reached);
    m_lock->setVisible(!reached);
}

UI_badgeTableViewScene::~UI_badgeTableViewScene() {
    // A newer scene may have taken over the pointer, and this one must not clear it then.
    if (instance == this) instance = nullptr;
}

bool UI_badgeTableViewScene::init() {
    addModalBackdrop(this);
    initTopUI();
    QHUtilities::DoPopDialogAnim(this);
    return true;
}

void UI_badgeTableViewScene::initTopUI() {
    auto* frame = add(UIResMgr::createDialog([this] { toBcakMenuItem(); }, "badge_chenlie"));
    m_closeButton = frame->getChildByTag<Button>(UIResMgr::kCloseTag);
    m_listArea = frame->add(Node::create(), {.at = frame->point(0.5f, 1) - Vec2{0, 86}, .anchor = anchor::kTop});
    // The height of 700 shows exactly two cells of 350.
    m_listArea->setContentSize({kCellSize.width, 700});
}

void UI_badgeTableViewScene::onEnter() {
    SaDialog::onEnter();
    // A scene can be entered more than once; without this check a second table would be laid over
    // the first.
    if (m_table) return;
    m_table = m_listArea->add(TableView::create(
        m_listArea->getContentSize(),
        {.rowCount = [] { return kLevels; }, .rowSize = [](int) { return kCellSize; }, .cellAt = badgeCell},
        ScrollView::Direction::Vertical, TableView::Fill::BottomUp));
    ScrollToRow(player().getPlayerLevel() - 1);
}

void UI_badgeTableViewScene::ScrollToRow(int row) {
    // Each row moves the list by 350, so row 4 asks for -1400. The clamp matters near the end: row
    // 799 asks for -279650, but a list 280000 high in a window of 700 ends at -279300.
    m_table->setOffset(m_table->clampOffset({0, -kCellSize.height * row}));
}

float UI_badgeTableViewScene::DoMoveOutAnim() {
    m_table->run(
        sequence(moveTo(0.1f, {-40, 0}), playSound("sound/badgeIOut.mp3"), moveTo(0.2f, {kSizeDevice.width, 0})));
    // The length of the two moves, 0.1 + 0.2 seconds. Change it together with them, as a caller
    // that waits this long would otherwise cut the animation short or wait too long.
    return 0.3f;
}

void UI_badgeTableViewScene::toAddGemsMenuItem() {
    showOverScene(UI_IAPNewShopDialog::create(QHUtilities::getTopGemsIconPtW()));
}

void UI_badgeTableViewScene::toBcakMenuItem() {
    // Switched off first, so that a second tap cannot start the closing animation again.
    m_closeButton->setEnabled(false);
    playCloseSound();
    QHUtilities::DoCloseDialogAnim(this);
}
