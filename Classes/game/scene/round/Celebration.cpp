// From a cleared board to the next one: the fan with its coins, the new stage's number, the deal.
#include "data/Coins.h"
#include "game/events/CollectActConfigManager.h"
#include "game/scene/GameAnimLayer.h"
#include "game/scene/round/Round.h"

using namespace in_round;

namespace {

constexpr Color kPaleGold{254, 249, 210};

int stageDoneCoins(int finishedStage) {
    // The play model picks the row, but the new special mode borrows the hard or expert one. A
    // model outside the table falls back to row 0.
    int row = model().getGamePlayModel();
    if (model().getIsNewSpecialGamePlay())
        row = model().getIsEasyNewGamePlayModel() ? kPlayModelHard : kPlayModelExpert;
    const auto& coins = kStageDoneCoins[row >= 0 && row < std::ssize(kStageDoneCoins) ? row : 0];
    // Stages beyond the table keep paying its last entry, and stage 0 pays the first: with five
    // entries, stage 9 reads index 4.
    return coins[std::clamp<int>(finishedStage - 1, 0, coins.size() - 1)];
}

// The counter catches up when the flying coins land.
void creditQuietly(int coins) {
    CoinReason why = model().isPostCardActivity() ? coins_for::kPostcardStage : coins_for::kCommonStage;
    // Tested last, so a challenge overrides the reason chosen above.
    if (model().getIsChallenge()) why = coins_for::kChallengeStage;
    payCoins(coins, why, false);
}

Node* makeFan(int finishedStage) {
    auto* fan = Skeleton::create("spines/shanzi.skel", "spines/shanzi.atlas");
    fan->setName("shanzi");
    fan->setScale(1.3f);
    fan->play("idle");
    // The fan removes itself when its animation completes, and the title in its slot goes with it.
    fan->onComplete([fan](const std::string&) { fan->removeFromParent(); });
    if (auto* slot = fan->getSlotNode("zi")) {
        auto* title = UIResMgr::creatStringLabel(localized("target_round_tips", finishedStage), 45, 0, kPaleGold);
        title->setKey("target_round_tips");
        QHUtils::ScaleLabel(slot->add(title, {.at = Vec2{0, 55}}), 360);
    }
    return fan;
}

// Answers the label, from which the reward flies.
Node* addReward(Node* banner, Vec2 at, const std::string& picture, int amount) {
    auto* group = banner->add(Node::create(), {.at = at});
    QHUtilities::ScaleNodeHV(group->add(Sprite::create(picture), {.at = Vec2{-50, 0}}), 80, 80);
    // Lets the group's fade reach the picture and the label, which would otherwise be visible from
    // the start.
    group->setCascadeOpacity(true);
    group->setOpacity(0);
    group->run(sequence(delay(0.3f), fadeIn(0.5f)));
    return group->add(
        UIResMgr::creatStringLabel(fmt::format("+{}", amount), 65, 0, kWhite, {outline_color_b1, 2}, kFaintShadow),
        {.at = Vec2{5, 0}, .anchor = anchor::kLeft});
}

}  // namespace

GameScene::StageReward GameScene::payStageReward() {
    // Expects the level to have moved on already: at level 4 the reward is for stage 3.
    const int finished = model().getStageLevel() - 1;
    const StageReward reward{
        .coins = stageDoneCoins(finished),
        .contestItems = CollectActConfigManager::instance()->isInCollectActMode()
                            ? model().getCollectActResCfgNum(true, finished)
                            : 0,
    };
    // The reward is booked before it is handed on to be shown, so a celebration that is cut short
    // costs the player nothing.
    creditQuietly(reward.coins);
    model().setCollectActResNum(model().getCollectActResNum() + reward.contestItems);
    return reward;
}

void GameScene::showLevelStageDone(StageReward reward) {
    const int finished = model().getStageLevel() - 1;
    const int coins = reward.coins;
    const Vec2 counter = GetTopGemIconPos();
    QHUtilities::playEffect("sound/congratulate.mp3");

    auto* banner = add(Node::create(), {.at = m_winSize.centre(), .z = scene_z::kBoard, .name = "stageDone"});
    banner->add(makeFan(finished));
    auto& contest = *CollectActConfigManager::instance();
    // Stays null outside the contest; the purse then takes the middle and payOut skips the second
    // flight.
    Node* items = nullptr;
    if (contest.isInCollectActMode()) {
        items = addReward(banner, {-130, -200}, contest.getCurCollectActResPath(), reward.contestItems);
    }
    Node* purse = addReward(banner, {items ? 120 : 0, -200}, kCoinPicture, coins);

    // Captures copies because it runs after this method has returned. The purse and the items are
    // children of the banner, so the banner must still exist when their positions are read.
    const auto payOut = [=, this] {
        model().subBreakTouchCount();
        QHUtilities::flyGemsToTop({.amount = coins, .from = purse->worldPosition(), .to = counter, .notifyEach = true});
        if (items) showCollectRewardAnimate(items->worldPosition(), true, false, false);
        afterLockedWait(2, [this] { onShowStageLevelOver(); });
    };
    // payOut takes this back. Each raise needs exactly one matching drop, or the count stays up
    // after the celebration.
    model().addBreakTouchCount();
    // The spawn lasts as long as its longest part: the banner shrinks during the first 0.5 seconds
    // and holds for one more before it closes.
    banner->run(sequence(spawn(delay(1.5f), scaleTo(0.5f, 0.8f)),
                         call([=] { QHUtilities::DoCloseDialogAnim(banner, payOut, 0.3f, false); })));
}

void GameScene::onShowStageLevelOver() {
    // The new number takes 0.3 + 0.5 + 0.5 = 1.3 seconds to reach its place, so it has landed
    // before the deal begins after the wait of 2.
    showUpdateLevelAnimate();
    afterLockedWait(2, [this] {
        m_mapLayer->showInitAni(m_mapLayer->getAllCubes(false), 0, true);
        checkBreakBestScore(true, m_winSize.centre(), true);
        checkGameOver();
    });
}

void GameScene::showUpdateLevelAnimate() {
    auto* ribbons =
        m_animLayer->add(Skeleton::create("spines/caitiao.skel", "spines/caitiao.atlas"), {.at = boardCentre()});
    ribbons->play("caidai");
    // The short delay moves the removal out of the skeleton's own completion callback.
    ribbons->onComplete([ribbons](const std::string&) { ribbons->run(sequence(delay(0.01f), removeSelf())); });

    auto* label = m_animLayer->add(
        UIResMgr::creatStringLabel(fmt::format("{} {}", localized("round_title"), model().getStageLevel()), 50, 0,
                                   kPaleGold, {{108, 43, 0}, 2}, Shadow{{83, 0, 0}, {2, 0}}),
        {.at = boardCentre() + Vec2{0, 80}, .scale = 0.0f, .name = "newStage"});
    // The board's own title appears just before the flying label is removed, so the number seems
    // to settle there. The touch count raised below is released at the same moment.
    const auto land = [this] {
        model().subBreakTouchCount();
        m_mapLayer->showTopStageLevel(true);
        m_mapLayer->updateTopStageLevel();
        m_mapLayer->resetBtnTipShake();
    };
    model().addBreakTouchCount();
    label->run(
        sequence(scaleTo(0.3f, 1), delay(0.5f),
                 spawn(moveTo(0.5f, m_mapLayer->getTopStageLevelPos()), scaleTo(0.3f, m_mapLayer->getScale() * 0.68f)),
                 call(land), removeSelf()));
    QHUtilities::playEffect("sound/new_level.mp3");
}
