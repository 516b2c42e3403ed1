#include "common/CoinCounter.h"
#include "game/scene/GameUILayer.h"
#include "game/scene/round/Round.h"

using namespace in_round;

namespace {

constexpr float kTopBarHeight = 113, kBottomBarHeight = 136;
constexpr Color kTitleBrown{99, 35, 9};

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
    updateScore(0);
    return true;
}

void GameUILayer::onEnter() {
    observe("NOTIFICATION_COINS_NUM_CHANGE", [this] { updateCoins(); });
    observe("NOTIFICATION_SHOPBGPURCHASED", [this] { refreshBagTip(); });
    observe("EVENT_FACESHOPCLOSE", [this] { refreshBagTip(); });
    observe("NOTIFICATION_DAILYGOALSCOMPLETE", [this] { refreshBackDot(); });
    refreshBagTip();
    updateCoins();
    constexpr int kPrizeWheelDue = 2;
    model().getBoxStatus() == kPrizeWheelDue ? showBonus() : hideBonus();
    m_entered = true;
}

void GameUILayer::initGameTopUI() {
    const float height = QHUtilities::GetSafeHeightTop() + kTopBarHeight;
    const float midline = kTopBarHeight / 2;
    m_topUINode = add(makeBar(height, winSize().height - height / 2), {.z = 1});
    m_topBar = m_topUINode->add(NineSlice::create(kAssetRoot + "dingbar.png", m_topUINode->getContentSize()),
                                {.at = m_topUINode->centre()});
    m_topBar->setOpacity(0);

    m_backButton = m_topBar->add(Button::create(kAssetRoot + "fanhui.png", [this] { onBackBtnClick(); }),
                                 {.at = Vec2{60, midline}, .z = 3, .name = "back"});
    m_backDot =
        m_backButton->add(Sprite::create(kRedDot), {.at = m_backButton->topRight() - Vec2{14, 10}, .name = "dot"});
    m_backDot->setVisible(false);
    refreshBackDot();

    addScoreBoard(midline);
    if (showsStageTitle()) {
        m_stageTitleLabel = m_topBar->add(UIResMgr::creatFontLabel("", 48, 0, kTitleBrown),
                                          {.at = Vec2{m_topBar->width() * 0.43f, midline + 3}, .name = "stageTitle"});
        showStageTitle();
    }
    addCoinCounter(midline + 3);
    refreshTopScoreTitle(false);
}

void GameUILayer::addScoreBoard(float midline) {
    const bool hasTarget = model().isCollectTargetScore();
    auto* board =
        m_topBar->add(Sprite::create(kAssetRoot + (hasTarget ? "fenshulan-di-target.png" : "fenshulan-di.png")),
                      {.at = Vec2{m_topBar->width() / 2 - (hasTarget ? 30 : 50), midline - 5}});
    board->setVisible(!showsStageTitle());
    const float titleY = board->height() - 30;

    if (hasTarget || model().getIsCommonStage()) {
        const float x = board->width() * (hasTarget ? 0.5f : 0.67f);
        m_scoreTitleLabel = board->add(UIResMgr::creatFontLabel("game_score", 24, 0, {239, 160, 98}, {}, kFaintShadow),
                                       {.at = Vec2{x, titleY}});
        m_scoreLabel = board->add(UIResMgr::creatFontLabel("0", 40, 0, {255, 255, 214}),
                                  {.at = Vec2{x, board->height() / 2 - 9}, .name = "score"});
        return;
    }
    const float x = board->width() * 0.2f;
    m_bestScoreTitleLabel =
        board->add(UIResMgr::creatStringLabel(getBestScoreTitleString(), 24, 0, kTitleBrown, {}, kFaintShadow),
                   {.at = Vec2{x, titleY}, .name = "bestTitle"});
    m_bestScoreLabel = board->add(UIResMgr::creatFontLabel("0", 32, 0, {101, 42, 20}),
                                  {.at = Vec2{x, board->height() / 2 - 10}, .z = 1, .name = "best"});
}

void GameUILayer::addCoinCounter(float y) {
    const std::string ground = coin_counter::kGround;
    const auto openShop = [this] { onAddCoinBtnClick(); };
    m_coinBg = m_topBar->add(Sprite::create(ground), {.anchor = anchor::kLeft});
    m_coinBg->setPosition(m_topBar->width() - m_coinBg->width() - 10, y);

    m_addCoinButton = m_topBar->add(Button::create(coin_counter::kCoin, openShop),
                                    {.at = m_coinBg->getPosition() + Vec2{20, 0}, .z = 2, .name = "addCoins"});
    coin_counter::addPlusSign(m_addCoinButton);
    m_coinLabel =
        m_topBar->add(coin_counter::makeLabel(), {.at = m_addCoinButton->getPosition() + Vec2{95, 0}, .name = "coins"});

    auto* wholeCounter = m_topBar->add(Button::create(ground, openShop),
                                       {.at = m_coinBg->getPosition(), .z = 1, .anchor = anchor::kLeft});
    wholeCounter->setZoomOnTouch(false);
    wholeCounter->setOpacity(0);
}

void GameUILayer::initBottomUI() {
    const float floor = QHUtilities::GetBannerAndSafeHeight(false) + 10;
    m_bottomUINode = add(makeBar(kBottomBarHeight, floor + kBottomBarHeight / 2), {.z = 1});
    m_pauseButton = m_bottomUINode->add(Button::create(kAssetRoot + "zanting.png", [this] { onPauseBtnClick(); }),
                                        {.name = "pause"});
    m_pauseButton->setPosition(m_bottomUINode->width() - m_pauseButton->width() / 2 - 30, kBottomBarHeight / 2);

    const std::string ground = kAssetRoot + "prizeBg.png";
    m_prizeBg = add(NineSlice::create(ground), {.anchor = anchor::kRight});
    m_prizeBg->setPosition(winSize().width, getTopUIRect().y - m_prizeBg->height() / 2);
    m_prizeBg->setVisible(false);
    m_bonusButton = m_prizeBg->add(Button::create(ground, [this] { onBonusBtnClick(); }),
                                   {.at = m_prizeBg->centre(), .name = "prizeWheel"});
    m_bonusButton->getBackground()->setOpacity(0);
    m_wheelSkeleton = m_bonusButton->add(Skeleton::create("spines/zhuanpan.json", "spines/zhuanpan.atlas"),
                                         {.at = m_prizeBg->centre() + Vec2{-12, 1}, .scale = 0.8f});
    m_wheelSkeleton->play("zhuanpan2");
}

void GameUILayer::addBag() {
    const std::string picture = kAssetRoot + "blueBar.png";
    m_bagNode = add(Sprite::create(picture), {.z = 5});
    m_bagNode->setPosition(m_bagNode->width() / 2 + 10, getTopUIRect().y - m_bagNode->height() / 2 + 20);
    m_bagNode->setOpacity(0);
    m_bagNode->setVisible(false);
    m_bagButton =
        m_bagNode->add(Button::create(picture, [this] { onBagBtnClick(); }), {.at = m_bagNode->centre() - Vec2{5, 15}});
    m_bagButton->getBackground()->setScale(0.8f);
    m_bagDot = m_bagNode->add(Sprite::create(kRedDot), {.at = m_bagNode->point(0.8f, 0.8f) - Vec2{5, 17}});
    m_bagDot->setVisible(false);
}
