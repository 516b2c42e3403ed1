/*
 * Turns combo counts into words, voices and the master overlay, and keeps the counter label and
 * the combo records. showComboAni() and its V10 form choose by the current combo count, while the
 * V14 form goes by the merges made and the words already shown. A word, or no word, posts
 * kNoticeComboEnd at once; the overlay holds it back until its animation completes, and the V14
 * form does not post it.
 */
#include <numeric>

#include "common/Kit.h"
#include "game/board/BoardGeometry.h"
#include "game/board/BoardNotices.h"
#include "game/board/DragState.h"
#include "game/board/Effects.h"
#include "game/board/top/BoardHud.h"
#include "game/board/top/ComboTiers.h"
#include "game/board/top/TopBar.h"
#include "game/model/CurrentGame.h"
#include "game/scene/ComboMasterReward.h"

namespace {

constexpr int kMasterRewardHints = 3;
constexpr int kShortestCombo = 3;

void countPraise(int tier) {
    using M = GameModel;
    struct Counter {
        int (GameState::*get)() const;
        void (GameState::*set)(int);
    };
    static constexpr Counter kRoundAndGame[][2] = {
        {{&M::getInspiretips1_cnt, &M::setInspiretips1_cnt}, {&M::getInspiretips1_num, &M::setInspiretips1_num}},
        {{&M::getInspiretips2_cnt, &M::setInspiretips2_cnt}, {&M::getInspiretips2_num, &M::setInspiretips2_num}},
        {{&M::getInspiretips3_cnt, &M::setInspiretips3_cnt}, {&M::getInspiretips3_num, &M::setInspiretips3_num}},
        {{&M::getInspiretips4_cnt, &M::setInspiretips4_cnt}, {&M::getInspiretips4_num, &M::setInspiretips4_num}},
        {{&M::getInspiretips5_cnt, &M::setInspiretips5_cnt}, {&M::getInspiretips5_num, &M::setInspiretips5_num}},
    };
    // Adds one to both counters of the tier, which must be 0 to 4 to stay inside the table.
    for (const auto [get, set] : kRoundAndGame[tier]) (model().*set)((model().*get)() + 1);
}

// The first overlay of a player's life leads to a reward, whose dialog then resumes the game.
void concludeComboMaster() {
    auto* player = GameDataService::getGameInstance();
    // Later overlays end the combo here. The first one posts nothing and leaves that to the reward
    // dialog.
    if (player->getComboMasterShowed()) return Notifications::post(kNoticeComboEnd);
    player->setComboMasterShowed(true);
    showOverScene(ComboMasterReward::create());
    player->setGamePropTipsNum(player->getGamePropTipsNum() + kMasterRewardHints);
}

void showComboMaster() {
    model().setCombo_master_times(model().getCombo_master_times() + 1);
    auto* shade =
        runningScene()->add(ColorLayer::create(kBlack.withAlpha(220)), {.z = kDialogZ, .name = "comboMaster"});
    shade->add(QHUI::QHPopLayer::createBlocker());
    QHUtilities::playEffect("sound/v9/master.mp3");

    auto* title = shade->add(Skeleton::create("spines/v9/combo_da.json", "spines/v9/combo_da.atlas"),
                             {.at = shade->centre(), .z = BoardGeometry::kEffectZ});
    title->play("animation");
    // The title is a child of the shade, so it is removed first and the shade fades out after it.
    title->onComplete([shade, title](const std::string&) {
        concludeComboMaster();
        title->removeFromParent();
        QHUtilities::DoVanishAnim(shade, 0, 0.1f, 1, true);
    });
}

// On the grid node, at a world position; the word keeps its size on screen.
void showComboWord(Node* grid, float counterScale, const ComboTier* tier, Vec2 world) {
    if (!tier) return;
    // Keeps the word on screen: 720 wide with a margin of 100, x = 700 becomes 620. When the
    // screen is narrower than two margins the left one wins, so 720 with a margin of 370 gives
    // 370.
    world.x = std::max(tier->margin, std::min(world.x, winSize().width - tier->margin));
    playOnceOn(grid, "spines/v9/Combo_zi.json", tier->word, grid->toLocal(world) - Vec2{0, 80}, 1.5f)
        ->setScale(counterScale);
    // The setting silences only the voice; word and burst play regardless.
    if (GameDataService::getGameInstance()->getComboVoiceOpen())
        QHUtilities::playEffect(fmt::format("sound/v9/{}", tier->voice));
    if (tier->burst) playOnceOn(grid, "spines/v9/combo_pmh.json", tier->burst, grid->centre())->setScale(counterScale);
}

// The master overlay takes the place of the word. True when it has started.
bool celebrateCombo(Node* grid, float counterScale, const ComboTier* tier, bool master, Vec2 world) {
    if (master) {
        showComboMaster();
        return true;
    }
    showComboWord(grid, counterScale, tier, world);
    // Posted without waiting for the word, and also when no word was due.
    Notifications::post(kNoticeComboEnd);
    return false;
}

void popAndFade(Node* label) {
    for (Node* node : QHUtilities::GetAllChildren(label, true)) {
        // A new combo may arrive during the last fade, so that fade is stopped and full opacity
        // restored before the next begins.
        node->stopAllActions();
        node->setOpacity(255);
        node->run(sequence(delay(0.6f), fadeOut(0.2f)));
    }
    // The label must have its proper scale at this point. updateComboValue() sets it just before,
    // so a pop cut short does not leave a smaller size to grow to.
    const float scale = label->getScale();
    label->setScale(0);
    label->run(sequence(scaleTo(0.2f, scale * 1.05f), scaleTo(0.05f, scale * 0.95f), scaleTo(0.05f, scale)));
}

}  // namespace

bool BoardHud::showComboAni(Vec2 world) {
    if (QHUtilities::IsGameVer_10()) return showComboAni_V10(world);
    // Differs from the V10 form in the second word, due at 12 instead of 10, and in showing the
    // overlay in each kind of game.
    const auto [tier, master] = getComboAnisCFG(model().getComboValue(), kEarlyComboThresholds);
    return celebrateCombo(&m_grid, counterScaleOf(m_board), tier, master, world);
}

bool BoardHud::showComboAni_V10(Vec2 world) {
    const auto [tier, master] = getComboAnisCFG(model().getComboValue());
    // In the new special game the overlay is held back and the word, if one is due, shows instead:
    // 200 brings "Amazing", 100 brings nothing.
    return celebrateCombo(&m_grid, counterScaleOf(m_board), tier, master && !model().getIsNewSpecialGamePlay(), world);
}

void BoardHud::showComboAni_V14(Vec2 world, float mergeValue) {
    showComboWord(&m_grid, counterScaleOf(m_board), getComboAnisCFG_V14(mergeValue), world);
}

// Only a dragged pair is praised, and the word chosen counts as shown.
const ComboTier* BoardHud::getComboAnisCFG_V14(float) {
    const std::vector<int> shownByTier = model().getComboShow();
    // The words of all tiers together tell how far the pacing has come. A negative sum counts as
    // none.
    const int shown = std::max(std::reduce(shownByTier.begin(), shownByTier.end()), 0);
    // After seven words the next needs 40 + 3 * 15 = 85 merges.
    if (m_drag.movedCells < 1 || model().getOperateTimes() < mergesForPacedCombo(shown)) return nullptr;

    const int tier = pacedComboTier(shown);
    // This is more than a lookup: each call that returns a word also counts it, so call it once
    // for each word shown.
    if (tier < std::ssize(shownByTier)) model().setComboShow(tier, shownByTier[tier] + 1);
    countPraise(tier);
    return &kComboTiers[tier];
}

void TopBar::updateComboValue(bool animate) {
    if (!comboValueLabel) return;
    const int count = model().getComboValue();
    comboValueLabel->setTextWithSpace(fmt::format("x{}", count), -10);
    comboValueLabel->setScale(0.95f * counterScale());
    comboTitleLabel->setScale(0.75f * counterScale());

    const Size title = comboTitleLabel->getLableContenSize() * comboTitleLabel->getScale();
    const Size value = comboValueLabel->getLableContenSize() * comboValueLabel->getScale();
    // Title, a gap of 10 and value are centred as one group. On a board 600 wide with widths 100
    // and 90, the margin is 200 and the centres fall at 250 and 355.
    const float margin = (m_board.width() - (title.width + 10 + value.width)) / 2,
                y = m_board.height() + value.height / 2 - 8;
    comboTitleLabel->setPosition(margin + title.width / 2, y);
    comboValueLabel->setPosition(m_board.width() - margin - value.width / 2, y);

    for (Node* label : {comboTitleLabel, comboValueLabel}) {
        // The labels are hidden below a combo of three, though their text is still kept up to
        // date.
        label->setVisible(count >= kShortestCombo);
        if (animate) popAndFade(label);
    }
}

void BoardHud::recordComboTaData() {
    const int count = model().getComboValue();
    if (count < kShortestCombo) return;
    // Each call records one finished combo: a combo of 7 adds 1 to the number and 7 to the total.
    model().setCombo_num(model().getCombo_num() + 1);
    model().setCombo_max(std::max(model().getCombo_max(), count));
    model().setCombo_total(model().getCombo_total() + count);
}

void BoardHud::updateComboValue(bool animate) { m_topBar.updateComboValue(animate); }
