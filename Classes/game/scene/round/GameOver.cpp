// From the last match to the booked result: the revive offer, the end banner and the bookkeeping.
#include "game/UI/events/UI_CollectActRankDialog.h"
#include "game/UI/events/UI_MatchDialog.h"
#include "game/UI/finish/UI_BestLayer.h"
#include "game/events/CollectActConfigManager.h"
#include "game/events/EventCalendar.h"
#include "game/events/MatchGameManager.h"
#include "game/scene/RoundRules.h"
#include "game/scene/round/Round.h"

using namespace in_round;

namespace {

// Takes a game that has ended through the revive offer, the closing animations and the
// bookkeeping, and then hands over to the drop of the blocks. Two orders exist: normally the
// revive is offered first and the end line and banner follow a refusal, while in the V1_C test
// both play first and the offer comes last. Either way DoGameOver books the result once no revive
// is taken. A revive instead clears the game-over flag and deals the board again, after which
// checkGameOver can end the game anew.
bool isInContest() { return CollectActConfigManager::instance()->isInCollectActMode(); }

void creditExperience() {
    player().setExperUpdateNum(player().getExperUpdateNum() + kExperiencePerGame);
    player().setExperNum(player().getExperNum() + kExperiencePerGame);
    player().setBonusShowLevel(player().getBonusShowLevel() + 1);
}

bool hasMovedInMatch() {
    // The rank is asked for only when the player has joined the current match.
    return player().getIsJoinMatchGame(EventCalendar::ofMatches()->getID()) &&
           MatchGameManager::getInstance()->checkRankChange();
}

std::vector<Node*> visibleLetters(Label* label) {
    std::vector<Node*> letters;
    for (int index = 0; index < label->getLetterCount(); ++index) {
        Node* letter = label->getLetter(index);
        // Letters may be null or have no width, as a space can; leaving them out keeps the banner
        // from pausing on nothing.
        if (letter && letter->width() > 0) letters.push_back(letter);
    }
    return letters;
}

}  // namespace

void GameScene::gameOver(bool allowRevive) {
    if (QHUtilities::IsABTestV1_C()) return gameOver_C(false);
    // A true answer means the dialog is up, and the flow rests until DoReborn or DoNotReborn is
    // called. DoNotReborn passes false, so a refusal does not bring the same offer back.
    if (allowRevive && offerRevive(false)) return;
    playEndLine([this] { showGameFailedLayer(); });
}

void GameScene::gameOver_C(bool) {
    playEndLine([this] { showGameFailedLayer_C(); });
}

// Gathers the state of the game for mayRevive, which decides, and shows the dialog on a yes. The
// caller must stop when this returns true, or the game would be booked behind the dialog.
bool GameScene::offerRevive(bool lenient) {
    const bool offered = mayRevive({.won = model().getIsGameWin(),
                                    .revivesUsed = model().getResueCnt(),
                                    .gamesFinished = player().getPlayTimes(),
                                    .playModel = model().getGamePlayModel(),
                                    .stage = model().getStageLevel(),
                                    .cardsLeft = static_cast<int>(m_mapLayer->getAllCubes(false).size()),
                                    .isPostcardLevel = model().isPostCardActivity(),
                                    .hasCollectGoal = model().isCollectMode(),
                                    .isCommonGame = model().getIsCommonStage(),
                                    .lenient = lenient});
    if (offered) showOverScene(UI_Creator::createResueLayerLayer());
    return offered;
}

void GameScene::playEndLine(Callback then) {
    afterLockedWait(0.5f, [this, then = std::move(then)] {
        if (model().getIsGameWin()) return then();
        // afterLockedWait has released its own lock by now, so the line animation takes another
        // and gives it back just before the next step.
        model().addBreakTouchCount();
        m_mapLayer->showGameEndLineAni(sequence(call([] { model().subBreakTouchCount(); }), call(then)));
    });
}

void GameScene::showGameFailedLayer() {
    showEndOfPlay([this] { DoGameOver(); });
}

void GameScene::showGameFailedLayer_C() {
    showEndOfPlay([this] {
        if (!offerRevive(QHUtilities::IsABTestV9_G())) DoGameOver();
    });
}

// The callback serves lost games only. A won game has no banner and no revive, and goes to
// DoGameOver directly or after the collected cards' animation.
void GameScene::showEndOfPlay(Callback afterBanner) {
    if (!model().getIsGameWin()) {
        showEndBanner(std::move(afterBanner));
    } else if (model().isCollectCards()) {
        m_mapLayer->showCollectCardsAllDone([this] { DoGameOver(); });
    } else {
        DoGameOver();
    }
}

void GameScene::showEndBanner(Callback then) {
    constexpr float kLetterGap = 0.06f, kLetterGrowth = 0.15f;
    auto* shade = add(ColorLayer::create(kTransparent), {.z = scene_z::kBanner});
    shade->setCascadeOpacity(true);
    shade->add(QHUI::QHPopLayer::createBlocker());
    auto* words = shade->add(UIResMgr::creatFontLabel("endTips", 72, 0, {201, 168, 106}, {{87, 22, 0}, 4}),
                             {.at = m_winSize.point(0.5f, 0.52f)});
    QHUtils::ScaleLabel(words, m_winSize.width * 0.7f);
    words->setVisible(false);

    const std::vector<Node*> letters = visibleLetters(words);
    const auto spell = [words, letters] {
        words->setVisible(true);
        float wait = 0;
        for (Node* letter : letters) {
            letter->setScale(0);
            letter->run(sequence(delay(wait), scaleTo(kLetterGrowth, 1)));
            wait += kLetterGap;
        }
    };
    model().addBreakTouchCount();
    // The pause covers the spelling and leaves time to read. Eight letters give 0.48 + 0.15 + 0.5
    // = 1.13 seconds; the last one starts at 0.42 and is full size at 0.57. The input lock is
    // released before the next step runs, so that step takes its own if it needs one.
    shade->run(sequence(fadeTo(0.3f, 204), call(spell), delay(kLetterGap * letters.size() + kLetterGrowth + 0.5f),
                        fadeOut(0.3f), call([] { model().subBreakTouchCount(); }), call(std::move(then)),
                        removeSelf()));
}

void GameScene::BookReborn() {
    model().setIsLastStageReborn(true);
    // checkGameOver returns at once while this flag is set, so without clearing it the revived
    // game could not end.
    model().setIsGameOver(false);
    model().setResueCnt(model().getResueCnt() + 1);
    if (model().getIsChallengeActivityNewGamePlay()) model().setIsChallengeActivityEasy(true);
    if (model().getIsNewSpecialGamePlay()) m_mapLayer->removeMapAllDebuff();
    m_mapLayer->dealAnew();
    // Saved last, so that the stored game holds the used revive together with the new deal.
    SaveGameData();
}

void GameScene::DoReborn() {
    if (!model().getIsNewSpecialGamePlay()) return redeal();
    afterLockedWait(0.5f, [this] { redeal(); });
}

void GameScene::redeal() {
    m_mapLayer->rebornGame([this] {
        SaveGameData();
        // A new deal may hold no match either. The end is then checked again after a second, which
        // relies on BookReborn having cleared the game-over flag.
        if (!m_mapLayer->isMapCanMerge()) afterLockedWait(1, [this] { checkGameOver(); });
    });
}

void GameScene::DoNotReborn() {
    // In this test the end line and banner have already played before the offer, so only the
    // booking is left; otherwise they are still to come.
    if (QHUtilities::IsABTestV1_C()) {
        DoGameOver();
    } else {
        gameOver(false);
    }
}

void GameScene::DoGameOver() {
    if (QHUtilities::IsABTestV9_Combo()) m_mapLayer->recordComboTaData();
    if (isInContest()) settleContest();
    // Counted before the model and the board are told that the game is over.
    model().setLeftNumberNum(static_cast<int>(m_mapLayer->getAllCubes(false).size()));
    model().gameOver();
    m_mapLayer->onGameOver();
    withdrawBonusLayer();
    m_gameOverBlocker->setVisible(true);
    creditExperience();

    const bool isEndless = !model().getIsChallenge() && !model().isPostCardActivity();
    if (!model().getIsChallenge()) ClearGameData(false);
    // The score goes in before showResultDialog asks whether the player's rank has changed.
    if (isEndless && model().isMatchGameActivity()) MatchGameManager::getInstance()->addSelfScore(model().getScore());
    // The contest's leaderboard goes on with the flow when it closes.
    if (isInContest()) return;
    // A challenge or postcard level skips the result dialogs. In an endless game the blocks drop
    // at once only if no dialog was shown.
    if (!isEndless || !showResultDialog()) showBlocksDropDown();
}

void GameScene::settleContest() {
    const bool won = model().getIsGameWin();
    const int points = model().getCollectActResNum() + model().getCollectActResCfgNum(won, -1);
    // The total is stored before the animation, which works back from it: 40 held and 6 won are
    // booked as 46, and the label then counts from 40. A win opens the leaderboard when the items
    // have landed, a loss opens it straight away.
    model().setCollectActResNum(points);
    CollectActConfigManager::instance()->addSelfScore(static_cast<float>(points));
    if (won) {
        showCollectRewardAnimate(m_winSize.centre(), true, true, true);
    } else {
        add(UI_CollectActRankDialog::create(E_CollectActOpenType::AfterGame), {.z = scene_z::kDialog});
    }
}

// At most one dialog is shown, and a change of rank goes before a new best score. False tells
// DoGameOver to carry on by itself.
bool GameScene::showResultDialog() {
    if (model().isMatchGameActivity() && hasMovedInMatch()) {
        showOverScene(UI_MatchDialog::create(E_MatchOpenType::AfterGame));
        return true;
    }
    if (!model().getBreakHistoryBest()) return false;
    auto* trophy = add(UI_BestLayer::create(static_cast<int>(model().getScore())), {.z = scene_z::kBanner});
    if (trophy) trophy->setDelegate(this);
    // If the layer could not be created, the answer is false and the flow goes on rather than
    // waiting for it.
    return trophy != nullptr;
}
