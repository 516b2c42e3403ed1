// Every frame: the play clock, the input lock's safety catch, and the tips for a new player who hesitates.
#include "game/UI/profile/UI_SettingDialog.h"
#include "game/UI/shop/UI_FreeCoinsDialog.h"
#include "game/UI/shop/UI_IAPNewShopDialog.h"
#include "game/scene/GameAnimLayer.h"
#include "game/scene/PropButton.h"
#include "game/scene/round/Round.h"

using namespace in_round;

namespace {

// Uses the frame tick to run the play clock, a check once a second and two waiting timers for
// tips. Both tips need an idle player, and their other conditions exclude each other: the merge
// hint is for the first stage of the first game, the item tip for anyone further on. When a
// condition fails, that tip's wait starts from zero again.
constexpr double kLongestLock = 4;
constexpr float kItemUseTipAfter = 11, kMergeHintAfter = 10;
constexpr int kMergeHintsInALife = 2;

// Counts while `eligible`, and starts afresh when not, or once it has answered true.
bool hasWaited(float& timer, bool eligible, float dt, float seconds) {
    timer = eligible ? timer + dt : 0;
    // An ineligible call has just set the timer to 0, so with a positive wait it answers false
    // here.
    if (timer < seconds) return false;
    timer = 0;
    return true;
}

}  // namespace

void GameScene::update(float dt) {
    // The clock starts with the player's first action and stands still while a dialog is open or
    // once the game is over.
    if (model().getIsOperateStart() && !model().getIsGameOver() && m_openDialogCount <= 0) {
        model().setPlayTime(model().getPlayTime() + dt);
    }
    if (hasWaited(m_secondTimer, true, dt, 1)) everySecond();
    stepItemUseTip(dt);
    stepMergeHint(dt);
}

void GameScene::everySecond() {
    const double lockedAt = model().getBreakTouchTimer();
    // A lock set at 1000 is lifted by the first check after 1004. An animation that holds input
    // longer than this therefore loses its lock while still playing.
    if (!model().getIsGameOver() && lockedAt > 0 && plinvo::Sta::getTimeSinceEpoch() - lockedAt > kLongestLock) {
        model().setBreakTouchCount(0);
        model().setBreakTouchTimer(0);
    }
    if (UI_IAPNewShopDialog::instance || UI_FreeCoinsDialog::instance || UI_SettingDialog::sInstance) {
        model().recordOperatorTimeSpace();
    }
}

bool GameScene::isPlayerIdle() const {
    // The open tips board counts as not idle, so both timers rest while it is up.
    return !m_isGuide && !m_numberTipsShown && !m_mapLayer->isHoldingCard() && model().canOperator() &&
           !m_mapLayer->isForcingMerge() && !UI_SettingDialog::sInstance;
}

void GameScene::stepItemUseTip(float dt) {
    const bool eligible = isPlayerIdle() && (model().getStageLevel() > 1 || player().getPlayTimes() >= 1) &&
                          player().getGamePropTipsUsedTimes() < 1 && player().getShowNumberTimes() < 1;
    if (!hasWaited(m_numberTipsTimer, eligible, dt, kItemUseTipAfter)) return;
    showNumberTipsBoard(true);
    // The count is stored with the player, so the tip comes once and not once per game.
    player().setShowNumberTimes(player().getShowNumberTimes() + 1);
}

void GameScene::stepMergeHint(float dt) {
    const bool eligible = isPlayerIdle() && model().getStageLevel() == 1 && player().getPlayTimes() == 0 &&
                          player().getAutoTipsTimes() < kMergeHintsInALife;
    if (!hasWaited(m_mergeHintTimer, eligible, dt, kMergeHintAfter)) return;
    // Old hints and the selection go first, so that only the new hint is marked.
    m_mapLayer->clearHintAnimate();
    m_mapLayer->clearMapSelect();
    m_mapLayer->showMergeTips(kNoCell, kNoCell, true);
    model().setIsTiping(true);
    player().setAutoTipsTimes(player().getAutoTipsTimes() + 1);
}

void GameScene::showNumberTipsBoard(bool show) {
    m_mapLayer->resetBtnTipShake();
    // Asking for the state already shown changes nothing but the button's shake, so the animations
    // do not start twice.
    if (std::exchange(m_numberTipsShown, show) == show) return;
    m_bgMask->setVisible(show);
    // Raised just above the dimming, the button stays bright while the tip points at it.
    m_hintButton->setZ(show ? scene_z::kDimming + 1 : scene_z::kHud);
    m_animLayer->removeFingerClickAnim();
    if (!show) return QHUtilities::DoVanishAnim(m_numberTipsBubble, 0, 0.3f, 0, false);

    // The same bubble is used each time, so its scale and opacity are restored after an earlier
    // vanishing.
    m_numberTipsBubble->setScale(1);
    m_numberTipsBubble->setOpacity(255);
    m_numberTipsLabel->setOpacity(255);
    m_numberTipsBubble->setVisible(true);
    QHUtilities::DoAppearAnim(m_numberTipsBubble, 0, 0.3f, 0);
    m_animLayer->showFingerClickAnim(m_hintButton->getPosition(), 1);
}
