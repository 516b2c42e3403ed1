/*
 * Shows the result of a game and the buttons that lead on from it. init first settles the video
 * offer and the event progress, then builds the parts, many of them hidden. From addTitle on, a
 * timed sequence takes over: the title opens, the score or the collect result is revealed, and the
 * score rolls up before startProgress is called. The buttons lead through onBtnNewGame or
 * onBtnContinue to handBack, which tells the delegate whether an offered video was left unclaimed
 * and closes the layer.
 */
#include "game/UI/finish/UI_GameFinishLayer.h"

#include "commerce/AdMgr.h"
#include "common/Kit.h"
#include "common/VideoOffer.h"
#include "data/Coins.h"
#include "data/SaGameConfig.h"
#include "game/UI/finish/RewardParts.h"
#include "game/UI/hall/DifficultyChoosePop.h"
#include "game/UI/hall/HallParts.h"
#include "game/events/ActivityManager.h"
#include "game/model/CurrentGame.h"
#include "game/model/GameModel.h"
#include "game/scene/GameInterface.h"
#include "rules/Player.h"

using namespace reward_ui;

namespace {

constexpr int kHintsForPostcardGroup = 3;
constexpr Color kScoreColor{85, 208, 30};
constexpr Shadow kDeepShadow{{56, 22, 0}, {3, -3}};

using rules::player;

std::string levelTypeKey() {
    return hall::playModelKey(model().getGamePlayModel(), model().getIsEasyNewGamePlayModel());
}

// An ordinary game is settled first, so the later checks concern challenges and postcard games
// only: a lost one offers a retry, a won one a wording that depends on the test group.
std::string newGameKey() {
    if (!model().getIsChallenge() && !model().isPostCardActivity()) return "button_new_game";
    if (!model().getIsGameWin()) return "activity_retry";
    return QHUtilities::IsABTestV3_B() ? "button_continue" : "button_done";
}

// The outline follows the picture: the short green button gets the green one, any other picture
// the gold one.
Button* makeResultButton(const std::string& key, const std::string& picture, Callback tapped) {
    return makeButton(key, std::move(tapped),
                      {.picture = picture, .outline = picture == UI_BUTTON_GREEN_SHORT ? kOnGreen : kOnGold});
}

// Hidden until addTitle has started an animation on it and applied its first frame.
Skeleton* makeTitleSkeleton() {
    auto* skeleton = Skeleton::create("spines/spine_jiesuan.skel", "spines/spine_jiesuan.atlas");
    skeleton->setVisible(false);
    return skeleton;
}

}  // namespace

bool UI_GameFinishLayer::init(float score, bool breakHistoryBest, const std::vector<NumberCube*>& cubes,
                              Vec2 boardWorldPos, float boardScale) {
    m_score = score;
    m_breakHistoryBest = breakHistoryBest;
    m_isWin = model().getIsGameWin();
    m_isChallenge = model().getIsChallenge();
    // Must come before addButtons, which reads m_videoOffered for the layout and m_videoCoins for
    // the price on the button.
    decideVideoOffer();
    initActivityData();
    playSoundAfter(this, 0.1f, "sound/jiesuan.mp3");

    addBackdrop();
    addMiniBoard(cubes, boardWorldPos, boardScale);
    // The header and the buttons are placed from m_boardBox, so it has to be set by now.
    addHeader();
    addScore();
    addButtons();
    if (model().isCollectMode()) arrangeForCollectGame();
    addTitle();
    observe("NOTICE_DIFFCULTY_CHOOSE_LAYER_CLOSED", [this] { onNoticeDiffcultyLayerClosed(); });
    return true;
}

void UI_GameFinishLayer::decideVideoOffer() {
    // The ad is asked about only once the player has reached the starting number of games.
    m_videoOffered = player().getPlayTimes() >= SaGameConfig::GetFinishVideoButtonStartLevel() &&
                     QHUtilities::hasAdReward(ADRewardType::VideoOnly, false);
    // Starts out equal to the offer and is cleared when the coins are paid, so handBack reports
    // true only for an offer that was made and not used.
    m_videoUnclaimed = m_videoOffered;
    if (m_videoOffered) m_videoCoins = getRewardFactor();
}

// Grade 3 gives 180 and grade 2 gives 150; any other value falls through to 120.
int UI_GameFinishLayer::getRewardFactor() {
    const int grade = AdMgr::getRewardVideoType();
    return grade == 3 ? 180 : grade == 2 ? 150 : 120;
}

void UI_GameFinishLayer::initActivityData() {
    // Only a won postcard game in activity mode counts towards the event.
    if (!model().getIsActivityMode() || !model().isPostCardActivity() || !model().getIsGameWin()) return;
    auto* events = ActivityManager::instance();
    // In this test group, a game that belongs to another activity than the current one is left
    // out, so it does not advance the wrong event.
    if (QHUtilities::IsABTestV3_B() && model().getActivityId() != events->getID()) return;
    const bool completedGroup = events->endLevel(model().getActivityLevelId());
    model().setIsGetActReward(completedGroup);
    // Adds to what the player already has: 5 hints become 8.
    if (completedGroup) player().setGamePropTipsNum(player().getGamePropTipsNum() + kHintsForPostcardGroup);
}

// Picks a title in order of weight. A broken best score comes first, provided that its text is not
// empty. After that a challenge goes by win or loss alone, and any other game by its stage.
std::string UI_GameFinishLayer::getTitleString() {
    if (model().getBreakBestScoreType() != GameBestScoreType::None) {
        if (std::string best = model().getBreakBestShowString(); !best.empty()) return best;
    }
    // The numbers are endings of text keys. Stage 5 of an ordinary game falls under kPraise, so
    // the key is one of end_percent_new_1, 3, 4 or 5.
    static const std::vector<int> kComfort{0, 2, 9, 10}, kPraise{1, 3, 4, 5}, kAwe{6, 7, 8};
    const int stage = model().getStageLevel();
    const auto& byStage = stage <= 2 ? kComfort : stage <= 6 ? kPraise : kAwe;
    const auto& titles = !model().getIsChallenge() ? byStage : model().getIsGameWin() ? kPraise : kComfort;
    return fmt::format("end_percent_new_{}", titles[randomInt(0, static_cast<int>(titles.size()) - 1)]);
}

void UI_GameFinishLayer::addBackdrop() {
    add(QHUI::QHPopLayer::createBlocker(), {.name = "popLayer"});
    auto* shade = add(Sprite::create(kAssetRoot + "heizhe.png"), {.at = centre()});
    shade->setContentSize(getContentSize());
    shade->setOpacity(0);
    shade->run(fadeIn(0.5f));
}

void UI_GameFinishLayer::addHeader() {
    const Vec2 left{m_boardBox.x, headerY()}, right{m_boardBox.right(), headerY()};
    const std::string round = fmt::format("{0} {1}", localized("round_title"), model().getStageLevel());
    m_levelTypeLabel =
        add(UIResMgr::creatFontLabel(levelTypeKey(), 30, 0, kHeaderColor), {.at = left, .anchor = anchor::kLeft});
    m_roundLabel = add(UIResMgr::creatStringLabel(round, 30, 0, kHeaderColor), {.at = right, .anchor = anchor::kRight});
    // Both labels sit on one line between the board's edges. At 0.48 of the width each, they leave
    // at least 0.04 of it free between them.
    for (auto* label : {m_levelTypeLabel, m_roundLabel}) QHUtils::ScaleLabel(label, m_boardBox.width * 0.48f);

    m_statisticsButton = add(Button::create(kAssetRoot + "gamefinish/game_icon_paihang.png", onBtnStaClicked),
                             {.at = right, .anchor = anchor::kLeft});
    m_statisticsButton->setVisible(false);
    m_statisticsButton->setEnabled(false);
}

void UI_GameFinishLayer::addScore() {
    const Vec2 at{width() / 2, headerY() + 60};
    m_scoreLabel = add(UIResMgr::creatStringLabel("", 72, 0, kScoreColor, {}, kDeepShadow),
                       {.at = at, .z = 1, .name = "finalScore"});
    // The final score is put in while the label is still hidden, so that its scale is already
    // fitted when revealScore reads it as the scale to appear at.
    showScore(m_score);
    m_captionLabel =
        add(UIResMgr::creatFontLabel("finish_score1", 21, 0, kScoreColor), {.at = at + Vec2{0, 45}, .z = 1});
    m_scoreLabel->setVisible(false);
    m_captionLabel->setVisible(false);
    // Has no position yet; showScoreAni places it once the width of the final score is known.
    m_targetMark = add(Sprite::create(kAssetRoot + "gamefinish/targetMark.png"), {.anchor = anchor::kLeft, .scale = 0});
}

void UI_GameFinishLayer::addButtons() {
    const auto column = [this](float share) { return Vec2{width() * share, m_boardBox.y - 195}; };
    m_continueButton = add(makeResultButton(levelTypeKey(), UI_BUTTON_GREEN_SHORT, [this] { onBtnContinue(); }),
                           {.at = column(0.25f), .name = "continue"});
    // With a video on offer the two buttons stand at a quarter and three quarters of the width;
    // without one, this button stands in the middle.
    m_newGameButton = add(makeResultButton(newGameKey(), m_videoOffered ? UI_BUTTON_YELLOW : UI_SETTING_BUTTON_HUANG,
                                           [this] { onBtnNewGame(); }),
                          {.at = column(m_videoOffered ? 0.25f : 0.5f), .name = "newGame"});

    // Built even when no video is offered, so that code that loops over the buttons needs no null
    // check. showButtons then leaves it hidden.
    m_videoButton = add(Button::create(UI_BUTTON_GREEN_SMALL, [this] { onBtnVideo(); }),
                        {.at = column(0.75f), .name = "bonusVideo"});
    const Vec2 face = m_videoButton->point(0.5f, textInbuttonPty_A);
    // The coin ends 20 left of the middle and the number begins 3 left of it, which keeps a gap of
    // 17 between them however long the number is.
    m_videoButton->add(Sprite::create(kCoinPicture), {.at = face + Vec2{-20, -2}, .anchor = anchor::kRight});
    m_videoButton->add(UIResMgr::creatStringLabel(std::to_string(m_videoCoins), 44, 0, white_color, kOnGreen),
                       {.at = face + Vec2{-3, 0}, .anchor = anchor::kLeft});
    addVideoMark(m_videoButton, {34, 16});

    for (auto* button : {m_continueButton, m_newGameButton, m_videoButton}) button->setVisible(false);
}

void UI_GameFinishLayer::addTitle() {
    const bool isCollect = model().isCollectMode();
    // Ordinary games use 170. A lost collect game uses 100, a won one 170 if it had a target score
    // and 130 if not.
    const float lift = !isCollect ? 170 : !m_isWin ? 100 : model().isCollectTargetScore() ? 170 : 130;
    const Vec2 at{width() / 2, headerY() + lift};
    // Two copies of one skeleton, so that the glitter can loop while the banner plays its opening
    // and idle animations.
    auto* glitter = add(makeTitleSkeleton(), {.at = at});
    auto* banner = add(makeTitleSkeleton(), {.at = at});

    const auto openTitle = [banner, glitter] {
        banner->play("open");
        banner->addAnimation(0, "idle", true);
        glitter->loop("hualizi");
        for (auto* skeleton : {banner, glitter}) {
            // Applies the first frame before the skeleton is shown; otherwise its setup pose could
            // flash up.
            skeleton->update(0);
            skeleton->setVisible(true);
        }
        if (Node* slot = banner->getSlotNode("zi")) {
            auto* title = UIResMgr::creatFontLabel(getTitleString(), 50, 0, white_color, {}, kDeepShadow);
            QHUtils::ScaleLabel(slot->add(title, {.at = Vec2{0, 8}, .name = "title"}), 420);
        }
    };
    // A won collect game has no board to wait for.
    const float wait = isCollect && m_isWin ? 0 : 1;
    for (auto* label : {m_levelTypeLabel, m_roundLabel})
        QHUtilities::DoAppearAnim(label, wait, 0.3f, label->getScale());
    banner->run(sequence(delay(wait), call(openTitle), delay(0.4f),
                         call([this, isCollect] { isCollect ? revealCollectResult() : revealScore(); })));
}

void UI_GameFinishLayer::revealScore() {
    m_captionLabel->setVisible(!model().isCollectMode());
    m_scoreLabel->setVisible(true);
    for (auto* label : {m_scoreLabel, m_captionLabel}) QHUtilities::DoAppearAnim(label, 0, 0.3f, label->getScale());
    showScoreAni();
}

// Sets one state of the rolling score, with the target after a slash if the game has one. The
// label is fitted again each time, since the text can grow wider as the score rises.
void UI_GameFinishLayer::showScore(float score) {
    std::string text = QHUtilities::getScoreString(score, false);
    if (model().isCollectTargetScore()) {
        text += "/" + QHUtilities::getScoreString(static_cast<float>(model().getCollectTargetScore()), false);
    }
    m_scoreLabel->setText(text);
    QHUtils::ScaleLabel(m_scoreLabel, width() * 0.8f);
}

// Builds the whole roll as one sequence: 30 steps of 0.03 s, about 0.9 s in all. A score of 600
// shows 20, 40 and so on. The last step shows m_score itself, so rounding in the division cannot
// leave a wrong final number.
void UI_GameFinishLayer::showScoreAni() {
    constexpr int kSteps = 30;
    std::vector<Action> roll{playSound("sound/End_Score.mp3")};
    for (int step = 1; step <= kSteps; ++step) {
        const float shown = step < kSteps ? m_score / kSteps * step : m_score;
        roll.push_back(sequence(delay(0.03f), call([this, shown] { showScore(shown); })));
    }
    if (m_isWin && model().isCollectTargetScore()) {
        // Runs only after the roll, when the label has its final width; measured while the
        // sequence is being built, the mark could land in the wrong place.
        const auto tickOff = [this] {
            m_targetMark->setPosition(m_scoreLabel->boundingBox().right() + 5, m_scoreLabel->getPositionY());
            m_targetMark->run(scaleTo(0.3f, 1));
            m_winnerTipsLabel->run(scaleTo(0.3f, 1));
        };
        roll.push_back(sequence(call(tickOff), delay(0.3f)));
    }
    // startProgress waits for the roll and, where there is one, for the tick.
    roll.push_back(call([this] {
        QHUtilities::playEffect("sound/End_Score_b.mp3");
        startProgress();
    }));
    m_scoreLabel->run(sequence(std::move(roll)));
}

void UI_GameFinishLayer::showButtons() {
    m_newGameButton->setVisible(true);
    m_videoButton->setVisible(m_videoOffered);
    for (auto* button : {m_newGameButton, m_videoButton}) QHUtilities::DoAppearAnim(button, 0, 0.3f, 1);
}

void UI_GameFinishLayer::onBtnVideo() {
    showAdFor(m_videoButton, m_ad, ADRewardType::VideoOnly, AdRequest::LevelEndVideo, player().getPlayTimes() + 1,
              {.onWatched = QHUtilities::resetBounsPara, .onEarned = [this] { payVideoCoins(); }});
}

// The coins are paid before the flight, which is only for show. Clearing m_videoUnclaimed makes
// handBack report that no offer is left open.
void UI_GameFinishLayer::payVideoCoins() {
    m_videoUnclaimed = false;
    countWatchedVideo();
    payCoins(m_videoCoins, coins_for::kLevelEndVideo);
    QHUtilities::flyGemsToTop({.amount = m_videoCoins,
                               .from = winCentre(),
                               .to = GameInterface::GetInstance()->GetTopGemIconPos(),
                               .startDelay = 0.4f});
    m_videoButton->setVisible(false);
    // With the video button gone, the remaining buttons move from the left column to the middle.
    for (auto* button : {m_continueButton, m_newGameButton}) button->setPositionX(width() / 2);
}

void UI_GameFinishLayer::onBtnStaClicked() {
    playButtonSound();
    showOverScene(UI_Creator::createStatisticsDialog());
}

void UI_GameFinishLayer::showAd() { QHUtilities::playInterAd(AdRequest::AfterRoundInterstitial); }

// Outside collect games, the difficulty is chosen first and the layer stays open; the notice
// observed in init then leads on through onBtnContinue. A collect game has nothing to choose and
// is handed back at once.
void UI_GameFinishLayer::onBtnNewGame() {
    if (!model().isCollectMode()) return showOverScene(DifficultyChoosePop::create());
    m_newGameButton->setEnabled(false);
    handBack();
}

void UI_GameFinishLayer::onNoticeDiffcultyLayerClosed() {
    // The chosen mode must reach the model first, since onBtnContinue may copy the model's mode
    // back to GameDelegate and would otherwise overwrite the choice with the old one.
    model().setGamePlayModel(GameDelegate::gamePlayModel);
    onBtnContinue();
}

void UI_GameFinishLayer::onBtnContinue() {
    // Guided, challenge and postcard games leave GameDelegate's mode as it was, so they do not
    // change the one kept from ordinary play.
    if (!model().getShouldGuide() && !m_isChallenge && !model().isPostCardActivity()) {
        GameDelegate::gamePlayModel = model().getGamePlayModel();
    }
    handBack();
}

void UI_GameFinishLayer::handBack() {
    m_continueButton->setEnabled(false);
    m_statisticsButton->setEnabled(false);
    // The exchange empties m_delegate, so the result is reported at most once. Without a delegate
    // the layer logs this and still closes.
    if (const auto delegate = std::exchange(m_delegate, nullptr)) {
        delegate->GameFinishLayerCloseCall(m_videoUnclaimed, false);
    } else {
        engine::log("The level-end screen closes without a delegate");
    }
    closeLayer();
}
