// From the booked result to the next screen: experience, the level-end layer, the reward box and the way on.
#include "app/UITaskMgr.h"
#include "commerce/AdMgr.h"
#include "data/SaGameConfig.h"
#include "game/UI/finish/UI_EndShowReward.h"
#include "game/UI/finish/UI_GameFinishLayer.h"
#include "game/events/ActivityManager.h"
#include "game/scene/GameUILayer.h"
#include "game/scene/RoundRules.h"
#include "game/scene/WayOut.h"
#include "game/scene/round/Round.h"

using namespace in_round;

namespace {

// Leads from a finished game to the next screen as a chain of callbacks: the blocks drop,
// experience is shown and may raise the level, the finish layer opens, a reward box may follow,
// then the tasks, an optional ad and the way out. Each step starts the next only when its own
// animation or dialog reports back, so a step that never reports stops the chain. The scene hands
// the next game's settings over through GameDelegate's static fields before it leaves.
constexpr int kCurrentLevel = -1;  // for getUpgradeNeedEx

// One level a game at most; the rest of the experience stays stored.
void raisePlayerLevel() {
    // The cost is taken off before the level goes up, since it is looked up for the level the
    // player has at that moment. With 130 stored and a cost of 100, 30 stay.
    player().setExperUpdateNum(player().getExperUpdateNum() - QHUtilities::getUpgradeNeedEx(kCurrentLevel));
    player().setPlayerLevel(std::min(player().getPlayerLevel() + 1, kTopPlayerLevel));
}

void playEventLevel(int level) {
    GameDelegate::isActivityGameMode = true;
    GameDelegate::activityLevelId = level;
    QHUtilities::GoToGame();
}

void replayChallenge() {
    GameDelegate::challengeYear = model().getChallengeYear();
    GameDelegate::challengeMonth = model().getChallengeMonth();
    GameDelegate::challengeDay = model().getChallengeDay();
    QHUtilities::GoToGame();
}

}  // namespace

void GameScene::showBlocksDropDown() {
    afterLockedWait(model().getIsGameWin() ? 0.2f : 0,
                    [this] { m_mapLayer->showCubeDropDown([this] { onBlocksDropDownEnd(); }); });
}

void GameScene::onBlocksDropDownEnd() {
    m_uiLayer->hideAllUI({});
    rewardExperience();
}

void GameScene::rewardExperience() {
    m_uiLayer->rewardExp(kExperiencePerGame, {}, [this](int levelsCovered) {
        // DoGameOver has already credited the experience through creditExperience, so only the
        // level and its cost are settled here.
        if (levelsCovered > 0) raisePlayerLevel();
        onRewardExpEnd();
    });
}

void GameScene::onRewardExpEnd() {
    if (player().getPlayerLevel() == kTopPlayerLevel) {
        const int need = QHUtilities::getUpgradeNeedEx(kCurrentLevel);
        // At the top level nothing more can be bought, so the store is held at one level's cost:
        // with a cost of 500, a stored 620 becomes 500.
        player().setExperUpdateNum(std::min(player().getExperUpdateNum(), need));
    }
    m_mapLayer->run(call([this] { showFinishLayer(); }));
}

void GameScene::showFinishLayer() {
    // The hidden board is still read below for its cards, corner and scale, so it must stay alive.
    m_mapLayer->setVisible(false);
    moveOutPropBtns();
    QHUtilities::RefreshBg(m_background);
    auto* layer =
        UI_GameFinishLayer::create(model().getScore(), model().getBreakHistoryBest(), m_mapLayer->getAllCubes(true),
                                   m_mapLayer->toWorld(m_mapLayer->topRight()), m_mapLayer->getScale());
    layer->setDelegate(this);
    add(layer, {.z = scene_z::kDialog});
    if (model().getIsNewSpecialGamePlay()) layer->setGameMapBoardInfo(m_mapLayer->getMapBoardInfo());
}

void GameScene::GameFinishLayerCloseCall(bool videoUnclaimed, bool showFinishInterstitial) {
    m_showFinishAdAfterTasks = showFinishInterstitial;
    if (player().getEndShowRewardTimes() >= 1) player().setEndShowRewardTimes(player().getEndShowRewardTimes() - 1);
    // Read after the countdown above: a stored 1 becomes 0 and makes the box possible in this very
    // game, while 3 becomes 2 and does not. At 0 the count stays put.
    const int gamesUntilBox = player().getEndShowRewardTimes();
    if (AdMgr::getRewardVideoType() < player().getcurrentBounsVideoType()) {
        player().setCurrentBounsVideoFailTimes(player().getCurrentBounsVideoFailTimes() + 1);
    }

    const bool boxIsDue = player().getPlayTimes() >= SaGameConfig::GetFinishBoxLayerStartLevel() &&
                          gamesUntilBox == 0 && QHUtilities::shouldShowBouns(false) && videoUnclaimed;
    auto* box = boxIsDue ? UI_Creator::createEndShowReward() : nullptr;
    // Without a box, whether not due or not created, the tasks start at once; otherwise the scene
    // waits as the box's delegate.
    if (!box) return RewardEndShow();
    box->setDelegate(this);
    showOverScene(box);
}

void GameScene::RewardEndShow() {
    UITaskMgr::getGameInstance()->initTask();
    UITaskMgr::getGameInstance()->ShowTaskUI();
}

void GameScene::allTaskDisplayFinish() {
    if (m_showFinishAdAfterTasks) showFinishInterAD();
    FinishStartPlay(false);
}

void GameScene::FinishStartPlay(bool longPause) {
    // The result is captured now, so the choice after the pause rests on the game that has just
    // ended. Postcard levels are sorted out first, then endless games, and only challenges look at
    // the win here.
    timers().once("_FinishStartPlay", longPause ? 1.2f : 0.2f, [this, won = model().getIsGameWin()] {
        if (model().beganAsPostCardLevel()) {
            leavePostcardLevel(won);
        } else if (!model().getIsChallenge()) {
            QHUtilities::GoToGame();
        } else if (won) {
            challegeFinishDone();
        } else {
            replayChallenge();
        }
    });
}

void GameScene::leavePostcardLevel(bool won) {
    const auto* event = ActivityManager::instance();
    const bool rewarded = model().getIsGetActReward();
    const int level = model().getActivityLevelId();
    // The level belongs to an event that is no longer the current one, so neither its map nor its
    // next level is opened.
    if (model().getActivityId() != event->getID()) return way_out::toStartPage();

    // With four tabs level follows level until a reward is due; with three, every win returns to the map.
    const bool playsOn = !rewarded && (QHUtilities::IsABTestV3_B() ? !event->isComplete() : !won);
    if (!playsOn) return way_out::toPostcards(rewarded);
    // A win on level 7 goes on to 8, a loss plays 7 again.
    playEventLevel(won ? level + 1 : level);
}

void GameScene::challegeFinishDone() { way_out::toChallengePage(model().getIsGameWin() && !model().getDayHaveCrow()); }
