/*
 * Builds the bars, score board, coin counter, prize panel and bag around the board, and ties their
 * buttons to the handlers. init makes the top bar before the prize panel and the bag, whose height
 * is taken from getTopUIRect. onEnter then subscribes to notifications and brings the readouts up
 * to date. Which score labels exist depends on the kind of game, so code that updates them has to
 * test the pointers first.
 */
#include "common/CoinCounter.h"
#include "game/scene/GameUILayer.h"
#include "game/scene/round/Round.h"

using namespace in_round;

namespace {

constexpr float kTopBarHeight = 113, kBottomBarHeight = 136;
constexpr Color kTitleBrown{99, 35, 9};

// In these two kinds of game the score board is hidden and the stage title takes its place.
bool showsStageTitle() { return model().isCollectCards() || model().isCollectPuzzle(); }

Node* makeBar(float height, float centreY) {
    auto* bar = Node::create();
    bar->setContentSize({winSize().width, height});
    bar->setAnchor(anchor::kCentre);
    bar->setPosition(winSize().width / 2, centreY);
    return bar;
}

}  // namespace

bool GameUILayer::init() {
    QHUtilities::ClearDailyData();
    QHUtilities::aotuoLevelUp();
    initGameTopUI();
    initBottomUI();
    addBag();
    // Comes last because it writes to labels that the top bar creates. An addition of zero shows
    // the score at once, without a roll-up.
    updateScore(0);
    return true;
}

void GameUILayer::onEnter() {
    observe("NOTIFICATION_COINS_NUM_CHANGE", [this] { onCoinNumChangedEvent(); });
    observe("NOTIFICATION_SHOPBGPURCHASED", [this] { refreshBagTip(); });
    observe("EVENT_FACESHOPCLOSE", [this] { onFaceShopClose(); });
    observe("NOTIFICATION_DAILYGOALSCOMPLETE", [this] { RefreshDailyGoal(); });
    // A change announced before the subscriptions above would go unseen, so the bag's dot and the
    // coins are refreshed once by hand.
    refreshBagTip();
    updateCoins();
    constexpr int kPrizeWheelDue = 2;
    model().getBoxStatus() == kPrizeWheelDue ? showBonus() : hideBonus();
    // refreshTopScoreTitle flips the title only once this is set, so titles written during init
    // appear without animation.
    entered = true;
}

void GameUILayer::initGameTopUI() {
    // Only the bar grows with the safe inset; its contents keep their distance from its lower
    // edge. With an inset of 40 the bar is 153 high, while midline stays at 56.5.
    const float height = QHUtilities::GetSafeHeightTop() + kTopBarHeight;
    const float midline = kTopBarHeight / 2;
    topUINode = add(makeBar(height, winSize().height - height / 2), {.z = 1});
    topBar = topUINode->add(NineSlice::create(kAssetRoot + "dingbar.png", topUINode->getContentSize()),
                            {.at = topUINode->centre()});
    topBar->setOpacity(0);

    backButton = topBar->add(Button::create(kAssetRoot + "fanhui.png", [this] { onBackBtnClick(); }),
                             {.at = Vec2{60, midline}, .z = 3, .name = "back"});
    backDot = backButton->add(Sprite::create(kRedDot), {.at = backButton->topRight() - Vec2{14, 10}, .name = "dot"});
    // Starts hidden because refreshBackDot sets the visibility in two test groups only and leaves
    // the dot untouched for other players.
    backDot->setVisible(false);
    refreshBackDot();

    addScoreBoard(midline);
    if (showsStageTitle()) {
        stageTitleLabel = topBar->add(UIResMgr::creatFontLabel("", 48, 0, kTitleBrown),
                                      {.at = Vec2{topBar->width() * 0.43f, midline + 3}, .name = "stageTitle"});
        showStageTitle();
    }
    addCoinCounter(midline + 3);
    refreshTopScoreTitle(false);
}

void GameUILayer::addScoreBoard(float midline) {
    const bool hasTarget = model().isCollectTargetScore();
    auto* board = topBar->add(Sprite::create(kAssetRoot + (hasTarget ? "fenshulan-di-target.png" : "fenshulan-di.png")),
                              {.at = Vec2{topBar->width() / 2 - (hasTarget ? 30 : 50), midline - 5}});
    // Hidden rather than left out, so its labels are still created and can be updated as usual.
    board->setVisible(!showsStageTitle());
    const float titleY = board->height() - 30;

    // Target and common stages get the current score and return early; other games get the best
    // score instead. A board therefore holds one pair of labels or the other.
    if (hasTarget || model().getIsCommonStage()) {
        const float x = board->width() * (hasTarget ? 0.5f : 0.67f);
        scoreTitleLabel = board->add(UIResMgr::creatFontLabel("game_score", 24, 0, {239, 160, 98}, {}, kFaintShadow),
                                     {.at = Vec2{x, titleY}});
        scoreLabel = board->add(UIResMgr::creatFontLabel("0", 40, 0, {255, 255, 214}),
                                {.at = Vec2{x, board->height() / 2 - 9}, .name = "score"});
        return;
    }
    const float x = board->width() * 0.2f;
    bestScoreTitleLabel =
        board->add(UIResMgr::creatStringLabel(getBestScoreTitleString(), 24, 0, kTitleBrown, {}, kFaintShadow),
                   {.at = Vec2{x, titleY}, .name = "bestTitle"});
    bestScoreLabel = board->add(UIResMgr::creatFontLabel("0", 32, 0, {101, 42, 20}),
                                {.at = Vec2{x, board->height() / 2 - 10}, .z = 1, .name = "best"});
}

void GameUILayer::addCoinCounter(float y) {
    const std::string ground = coin_counter::kGround;
    const auto openShop = [this] { onAddCoinBtnClick(); };
    coinBg = topBar->add(Sprite::create(ground), {.anchor = anchor::kLeft});
    // Placed after creation because the position needs the picture's own width: with the left
    // anchor, the right edge ends 10 short of the bar's end.
    coinBg->setPosition(topBar->width() - coinBg->width() - 10, y);

    addCoinButton = topBar->add(Button::create(coin_counter::kCoin, openShop),
                                {.at = coinBg->getPosition() + Vec2{20, 0}, .z = 2, .name = "addCoins"});
    coin_counter::addPlusSign(addCoinButton);
    coinLabel =
        topBar->add(coin_counter::makeLabel(), {.at = addCoinButton->getPosition() + Vec2{95, 0}, .name = "coins"});

    // A transparent button over the whole counter lets a tap beside the coin open the shop too. At
    // z 1 it stays below the coin button, which keeps its own touch and zoom.
    auto* wholeCounter =
        topBar->add(Button::create(ground, openShop), {.at = coinBg->getPosition(), .z = 1, .anchor = anchor::kLeft});
    wholeCounter->setZoomOnTouch(false);
    wholeCounter->setOpacity(0);
}

void GameUILayer::initBottomUI() {
    // This is the bar's lower edge: a banner and inset of 100 together give 110, and so a centre
    // at 178.
    const float floor = QHUtilities::GetBannerAndSafeHeight(false) + 10;
    bottomUINode = add(makeBar(kBottomBarHeight, floor + kBottomBarHeight / 2), {.z = 1});
    pauseButton =
        bottomUINode->add(Button::create(kAssetRoot + "zanting.png", [this] { onPauseBtnClick(); }), {.name = "pause"});
    pauseButton->setPosition(bottomUINode->width() - pauseButton->width() / 2 - 30, kBottomBarHeight / 2);

    const std::string ground = kAssetRoot + "prizeBg.png";
    prizeBg = add(NineSlice::create(ground), {.anchor = anchor::kRight});
    prizeBg->setPosition(winSize().width, getTopUIRect().y - prizeBg->height() / 2);
    // The panel waits here unseen until showBonus slides it in.
    prizeBg->setVisible(false);
    bonusButton = prizeBg->add(Button::create(ground, [this] { onBonusBtnClick(); }),
                               {.at = prizeBg->centre(), .name = "prizeWheel"});
    // The button repeats the panel's picture to get the same size, and the copy is made
    // transparent so that the picture is not drawn twice.
    bonusButton->getBackground()->setOpacity(0);
    wheelSkeleton = bonusButton->add(Skeleton::create("spines/zhuanpan.json", "spines/zhuanpan.atlas"),
                                     {.at = prizeBg->centre() + Vec2{-12, 1}, .scale = 0.8f});
    wheelSkeleton->play("zhuanpan2");
}

void GameUILayer::addBag() {
    const std::string picture = kAssetRoot + "blueBar.png";
    bagNode = add(Sprite::create(picture), {.z = 5});
    // The left edge stands 10 inside the screen; hideAllUI later slides the node until its right
    // edge is 10 outside.
    bagNode->setPosition(bagNode->width() / 2 + 10, getTopUIRect().y - bagNode->height() / 2 + 20);
    bagNode->setOpacity(0);
    bagNode->setVisible(false);
    bagButton =
        bagNode->add(Button::create(picture, [this] { onBagBtnClick(); }), {.at = bagNode->centre() - Vec2{5, 15}});
    bagButton->getBackground()->setScale(0.8f);
    bagDot = bagNode->add(Sprite::create(kRedDot), {.at = bagNode->point(0.8f, 0.8f) - Vec2{5, 17}});
    bagDot->setVisible(false);
}
