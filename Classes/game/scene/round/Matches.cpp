// What a match leads to: points, the combo, the next stage or the end of the game.
#include "game/model/NewGamePlayManager.h"
#include "game/scene/GameAnimLayer.h"
#include "game/scene/GameScoreTargetTipLayer.h"
#include "game/scene/GameTestInfoLayer.h"
#include "game/scene/GameUILayer.h"
#include "game/scene/round/Round.h"

using namespace in_round;

namespace {

// Works out what follows each match: score, combo, automatic merges, then either the next stage or
// the end of the game. Whether the board was cleared is found out first and passed along, because
// a new board may be dealt midway and would no longer look empty. A cleared board leads to
// checkStageLevelUp, directly or when the combo's animation ends, and that records the stage and
// deals the next one. Otherwise checkGameOver looks for a remaining match and starts the ending if
// there is none.
constexpr float kClearBonusPerStage = 50;
constexpr int kAddPropsPerStage = 5;

float clearBonusFactor() {
    if (model().getIsNewSpecialGamePlay()) return model().getIsEasyNewGamePlayModel() ? 2 : 6;
    switch (model().getGamePlayModel()) {
        case kPlayModelHard: return 2;
        case kPlayModelExpert: return 6;
        default: return 1;
    }
}

void chooseNextSpecialCards() {
    NewGamePlayManager::getInstance()->changeNewGamePlayLearnType();
    model().initNewGamePlayType(true);
    model().initMapTables(true);
}

// Called at each new stage outside the new combo test, so that no tier carries its mark over from
// the stage before.
void forgetShownPraise() {
    const int tiers = static_cast<int>(model().getComboShow().size());
    for (int tier = 0; tier < tiers; ++tier) model().setComboShow(tier, 0);
}

}  // namespace

// Blocks input for the wait and then runs the callback. The lock is given back before the
// callback, so one that starts a longer animation must take its own.
void GameScene::afterLockedWait(float seconds, Callback then) {
    model().addBreakTouchCount();
    run(sequence(delay(seconds), call([] { model().subBreakTouchCount(); }), call(std::move(then))));
}

Vec2 GameScene::boardCentre() const { return m_mapLayer->toWorld(m_mapLayer->centre()); }

void GameScene::onMergeNumberEnd(const MergeEndInfo& match) {
    model().addOperateTimes();
    // A tutorial match only moves the guide on: no points, no combo, no check for the end.
    if (m_isGuide) return onGuideNext();
    player().addTodayMergeNumberCount(2);

    const bool cleared = m_mapLayer->checkMapEmpty();
    const bool isCommon = model().getIsCommonStage();
    // Asked again at each use, since the board may have changed in between; a cleared board counts
    // as going on because a new one follows.
    const auto playGoesOn = [&] { return cleared || m_mapLayer->isMapCanMerge(); };
    const Vec2 where = isCommon || model().isCollectTargetScore() ? scoreMatch(match, cleared) : match.firstPos;
    // Must come before the combo, whose animation may end at once and deal the next board.
    if (cleared && model().getIsNewSpecialGamePlay()) chooseNextSpecialCards();

    const bool comboCounts = QHUtilities::IsABTestV9_Combo() && isCommon && playGoesOn();
    const bool isMaster = comboCounts && countCombo(where);
    if (model().getIsGameAutoMerge() && !cleared && match.allowAutoMerge) {
        m_mapLayer->checkAndAutoMerge(match.firstCell, match.secondCell, match.cardNumber, isMaster);
    }
    if (QHUtilities::IsTestNewComboEffert() && isCommon) {
        if (model().getNewComboShowCd() > 0) model().setNewComboShowCd(model().getNewComboShowCd() - 1);
        if (playGoesOn()) m_mapLayer->showComboAni_V14(where, std::trunc(match.mergeValue));
    }

    if (model().isCollectMode()) {
        followCollectMatch(match, cleared);
    } else {
        followPlainMatch(match, cleared, comboCounts);
    }
    model().setLastMergeTime(QHUtils::GetTimeSinceEpoch(TimePrecision::Milliseconds));
}

Vec2 GameScene::scoreMatch(const MergeEndInfo& match, bool cleared) {
    const Vec2 where = cleared ? boardCentre() + Vec2{0, 50} : match.firstPos;
    // The stage level is still that of the finished stage. Clearing stage 2 in expert mode gives 6
    // * 50 * 2 = 600 on top of the match's own value; without a clear the bonus is 0.
    const float bonus = cleared ? clearBonusFactor() * kClearBonusPerStage * model().getStageLevel() : 0;
    m_animLayer->flyScore(where, static_cast<int>(bonus + match.mergeValue));
    model().addScore(bonus + match.mergeValue);
    m_uiLayer->updateScore(match.mergeValue);
    m_mapLayer->updateTargetProgress();
    return where;
}

bool GameScene::countCombo(Vec2 where) {
    const int combo = model().getComboValue() + 1;
    model().setComboValue(combo);
    player().setMaxComboValue(model().getGamePlayModel(), combo);
    // The board usually announces the end of the combo's animation at once, which raises a cleared stage right here.
    const bool isMaster = m_mapLayer->showComboAni(where);
    m_mapLayer->updateComboValue(true);
    SaveGameData();
    return isMaster;
}

void GameScene::followCollectMatch(const MergeEndInfo& match, bool cleared) {
    // The win is set before the stage and end checks, which both read it: a won game gets no
    // further stage, and checkGameOver ends it even if matches remain.
    if (model().checkCollectGameWin(cleared)) model().setIsGameWin(true);
    if (!QHUtilities::IsABTestV1_C()) checkSpecialMerge(match.firstPos, static_cast<int>(match.mergeValue));
    if (cleared && !model().getIsGameWin()) {
        checkStageLevelUp(false);
        m_mapLayer->updateTopStageLevel();
        m_mapLayer->showInitAni(m_mapLayer->getAllCubes(false), 0.5f, true);
    }
    checkGameOver();
}

void GameScene::followPlainMatch(const MergeEndInfo& match, bool cleared, bool comboCounted) {
    // When the combo counted, its animation's end raises the stage through onNoticeComboAniEnd, so
    // it is not done here.
    if (!comboCounted) checkStageLevelUp(false);
    SaveGameData();
    if (cleared) return;
    // A broken best score comes first; the special match is looked at only when there was none.
    if (!checkBreakBestScore(false, match.secondPos, true) &&
        checkSpecialMerge(match.firstPos, static_cast<int>(match.mergeValue))) {
        SaveGameData();
    }
    checkGameOver();
}

void GameScene::onNoticeComboAniEnd() {
    // Most combos end with cards still on the board, and then nothing happens. After a raise the
    // board has been dealt anew, so a second notice does not raise the stage again.
    if (checkStageLevelUp(false)) SaveGameData();
}

bool GameScene::checkStageLevelUp(bool quiet) {
    if (!m_mapLayer->checkMapEmpty()) return false;

    const int finished = model().getStageLevel();
    model().setStageLevel(finished + 1);
    // Drops a planned special card whose stage has been reached: one set for stage 3 is cleared
    // when stage 3 or a later one is finished.
    if (model().getIsGameAutoMerge() && model().getGamePlayModel() <= kPlayModelHard &&
        model().getNextAutoSpecialCardStage() <= finished) {
        model().setNextAutoSpecialCardStage(0);
    }
    recordFinishedStage(finished);
    if (!model().getIsGameWin()) model().initMahjongData();
    if (finished >= 1) model().TaRoundGameFinish(false);
    dealNextBoard();

    if (!quiet && !model().getIsChallenge() && !model().isCollectMode()) {
        // Paid at once, while only its display waits for 1.2 seconds. A quiet call skips the
        // payment too, not just the display.
        const StageReward reward = payStageReward();
        afterLockedWait(1.2f, [this, reward] { showLevelStageDone(reward); });
    }
    if (!QHUtilities::IsTestNewComboEffert()) forgetShownPraise();
    if (m_testInfoLayer) m_testInfoLayer->updateMapLib();
    return true;
}

void GameScene::recordFinishedStage(int stage) {
    const int playModel = model().getGamePlayModel();
    if (!model().getIsChallenge() && !model().isPostCardActivity()) {
        // The stored value is the highest stage reached, not finished. With 4 stored, finishing
        // stage 4 reaches 5, which is a record and is stored next.
        if (stage >= player().getMaxStageLevel(playModel)) model().setIsBreakMaxStageLevel(true);
        player().setMaxStageLevel(playModel, stage + 1);
        player().addTotalOverStageNum();
    }
    if (QHUtilities::IsABTestV16_B()) {
        if (model().isNormalGameMode()) player().setTotalStageNum(playModel, player().getTotalStageNum(playModel) + 1);
        player().setStageGameModelTimes(playModel, player().getStageGameModelTimes(playModel) + 1);
        model().initAdBreakData();
    }
}

void GameScene::dealNextBoard() {
    if (model().getIsNewSpecialGamePlay()) {
        // The old board's debuffs and their count go before the deal, so the new stage starts
        // without them.
        m_mapLayer->removeMapAllDebuff();
        model().setRoundMergeDebuffTimes(0);
    }
    model().updateActivityNewGamePlay();
    model().updateMapLib();
    model().setMergeCount(0);
    model().setCreateCubeCount(0);
    m_mapLayer->initMap(model().getIsChallenge() ? GameMapLayer::kDealChallenge : GameMapLayer::kDealNormal);
    // Set before the buttons are refreshed below, so that they show the new stage's count.
    model().setLeftAddCnt(model().isModeHaveAddProp() ? kAddPropsPerStage : 0);
    updateLeftPropCnt();
}

void GameScene::checkGameOver() {
    if (model().getIsGameOver()) return;
    if (!model().getIsGameWin() && m_mapLayer->isMapCanMerge()) return;
    // Raised before the wait, so another check during it returns early and the ending is not
    // started twice.
    model().setIsGameOver(true);
    afterLockedWait(model().isCollectCards() ? 1.5f : 0.5f, [this] { gameOver(true); });
}

bool GameScene::showGameScoreTagetTip(bool announce) {
    auto* tip = GameScoreTargetTipLayer::create(model().getCollectTargetScore(), announce,
                                                m_mapLayer->getTargetScoreWorldPos());
    return add(tip, {.z = scene_z::kBanner}) != nullptr;
}
