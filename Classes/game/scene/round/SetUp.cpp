// Putting the scene together, and starting its game.
#include "common/CoinCounter.h"
#include "game/UI/profile/UI_SettingDialog.h"
#include "game/events/CollectActConfigManager.h"
#include "game/scene/GameAnimLayer.h"
#include "game/scene/GameUILayer.h"
#include "game/scene/PropButton.h"
#include "game/scene/SavedGame.h"
#include "game/scene/round/Round.h"
#include "platform/ZPAD.h"

using namespace in_round;

namespace {

// Enter animations count their time in forty-fifths of a second; 4 beats are about 0.09 s.
constexpr float kBeat = 1.0f / 45;

int firstDeal() {
    // The tutorial wins over a challenge when both flags are set.
    if (model().getShouldGuide()) return GameMapLayer::kDealTutorial;
    return model().getIsChallenge() ? GameMapLayer::kDealChallenge : GameMapLayer::kDealNormal;
}

void popIn(Node* button) {
    // The hammer button exists only in hammer mode, so null is a normal argument.
    if (!button) return;
    button->setScale(0.57f);
    button->setOpacity(0);
    // The button waits 4 beats, grows slightly past its size in 10 and settles in 6: 20 beats,
    // about 0.44 s.
    button->run(
        sequence(delay(4 * kBeat), spawn(scaleTo(10 * kBeat, 1.03f), fadeIn(10 * kBeat)), scaleTo(6 * kBeat, 1)));
}

}  // namespace

GameScene* UI_Creator::createGameScene() { return GameScene::create(); }

// The order matters. The model is set up before its flags are read; the HUD comes before the coin
// strip, which asks it for a position; the animation layer, the saved board size and the guide
// heading come before addBoard, which uses them; and the board is dealt only when the buttons
// exist.
bool GameScene::init() {
    QHUtilities::showTransparentMask(1.5f, this);
    model().initGameData();
    m_winSize = winSize();
    m_isGuide = model().getShouldGuide();
    m_isActivityGame = model().getIsActivityMode();

    addBackground();
    m_uiLayer = add(GameUILayer::create(), {.z = scene_z::kHud});
    m_uiLayer->setVisible(!m_isGuide);
    initFlyCoinNode();
    m_animLayer = add(GameAnimLayer::create(), {.z = scene_z::kAnimations});

    // Outside the normal mode the document stays null, which dealFirstBoard takes as a new game.
    const json::Document saved = model().isNormalGameMode() ? saved_game::loadWithBoard() : json::Document();
    if (!saved.IsNull()) takeSavedBoardSize(saved);
    if (m_isGuide) addGuideHeading();
    addBoard();
    initPropBtns();
    m_gameOverBlocker = add(QHUI::QHPopLayer::createBlocker(), {.z = scene_z::kBlocker});
    m_gameOverBlocker->setVisible(false);
    dealFirstBoard(saved);

    if (CollectActConfigManager::instance()->isInCollectActMode()) initCollectActInfo();
    if (QHUtilities::IsTestMode("GameTest") && player().getGameTestFlag()) addTesterTools();
    ZPAD::hideBanner();
    // Has to follow addBoard and initPropBtns, since it animates what they create.
    playEnterAnimation();
    return true;
}

void GameScene::addBackground() {
    m_background = add(QHBgLayer::layerWithFile(QHUtilities::getUIBgName()));
    QHUtilities::RefreshBg(m_background);

    m_bgMask = add(Sprite::create(kAssetRoot + "bgMask.png"), {.at = m_winSize.centre(), .z = scene_z::kDimming});
    m_bgMask->setContentSize(m_winSize);
    // 150 of 255 is an opacity of about 59%.
    m_bgMask->setOpacity(150);
    m_bgMask->setVisible(false);
    // As a child of the mask, the blocker is shown and hidden along with it.
    m_bgMask->add(QHUI::QHPopLayer::createBlocker(), {.z = 50});
}

void GameScene::initFlyCoinNode() {
    // Placed exactly where the HUD has its coin background, so the two strips coincide. It stays
    // hidden until coins start to fly.
    m_coinBar = add(Sprite::create(coin_counter::kGround),
                    {.at = m_uiLayer->getCoinBgWorldPos(), .z = scene_z::kCoinBar, .anchor = anchor::kLeft});
    m_coinBar->setVisible(false);
    const float middle = m_coinBar->height() / 2;
    m_coinIcon = m_coinBar->add(NineSlice::create(coin_counter::kCoin), {.at = Vec2{20, middle}});
    coin_counter::addPlusSign(m_coinIcon);
    m_coinLabel = m_coinBar->add(coin_counter::makeLabel(), {.at = Vec2{115, middle}});
    onNoticeCoinRefresh();
}

// Runs before the board is created, so that the board is built in the saved mode and size. Each
// key is optional, and a missing one leaves the value the model already has.
void GameScene::takeSavedBoardSize(const json::Value& saved) {
    if (json::has(saved, "gamePlayModel")) {
        model().setGamePlayModel(json::getInt(saved, "gamePlayModel"));
        model().initMapTables(false);
    }
    if (json::has(saved, "mapRowCfg")) model().setMapRowCfg(json::getInt(saved, "mapRowCfg"));
    if (json::has(saved, "mapColCfg")) model().setMapColCfg(json::getInt(saved, "mapColCfg"));
    if (QHUtilities::IsTestNewGamePlayMode()) model().initNewGamePlayModel();
}

void GameScene::addBoard() {
    m_mapLayer = add(GameMapLayer::create(), {.z = scene_z::kBoard});
    // The board is positioned as soon as it exists and before the HUD receives it.
    placeBoard();
    m_uiLayer->setMapLayer(m_mapLayer);
    m_mapLayer->updateTopStageLevel();
    m_mapLayer->updateTopGameModel();
    m_mapLayer->updateTargetStageTop();
    m_mapLayer->updateTargetScorePos();
    m_mapLayer->updateTopCollectCards();
    m_mapLayer->updateTopCollectBgScale();
    m_mapLayer->setGameSceneAniLayer(m_animLayer);
    // The board gets a test instead of a fixed answer, because the settings dialog can open and
    // close at any time during the game.
    m_mapLayer->holdTipShakeWhile([] { return UI_SettingDialog::sInstance != nullptr; });
}

// Centres the board in the band between the bars, leaving room for what it shows above itself.
void GameScene::placeBoard() {
    const Rect bottomBar = m_uiLayer->getBottomRect();
    // A score target is checked before a puzzle; any other mode gets the largest gap, 75.
    const float headroom = model().isCollectTargetScore() ? 60 : model().isCollectPuzzle() ? 10 : 75;
    // In the tutorial the heading is the upper border instead of the HUD, so m_guideTitle must
    // exist by now.
    const float upper = m_isGuide ? m_guideTitle->boundingBox().y - 20 : m_uiLayer->getTopUIRect().y - headroom;
    const float lower = m_isGuide ? bottomBar.y + 80 : bottomBar.top() + 40;
    const float widthLimit = m_winSize.width * (m_isGuide ? 0.95f : 0.98f);

    const Size board = m_mapLayer->getContentSize();
    // Uses the unscaled size. With a band from 300 to 1100 and a board 1000 high, y is (300 + 1100
    // - 1000) / 2 = 200.
    m_mapLayer->setPosition((m_winSize.width - board.width) / 2, (lower + upper - board.height) / 2);
    // The tighter limit wins, so the board fits both ways: that band allows 800 / 1000 = 0.8, and
    // a width limit of 705 for a board 750 wide allows 0.94, so the scale is 0.8.
    m_mapLayer->setScale(std::min((upper - lower) / board.height, widthLimit / board.width));
}

void GameScene::dealFirstBoard(const json::Value& saved) {
    if (saved.IsNull()) {
        m_mapLayer->initMap(firstDeal());
        // Stores the fresh deal at once, so a game left before the first move can be continued.
        SaveGameData();
        return;
    }
    // Makes showMapStartAni return early, so a continued board is not dealt in again.
    m_isRestored = true;
    restoreGame(saved);
    // A combo's animation can stand between a board's last pair and the next deal, so an empty board may be stored.
    if (checkStageLevelUp(false)) {
        // The stage has moved on, so the stored board that was just read is replaced with the new
        // state.
        SaveGameData();
    } else {
        checkGameOver();
    }
}

void GameScene::playEnterAnimation() {
    QHUtilities::showTransparentMask(1, this);
    // The scale chosen by placeBoard is the one to end on. From 0.8 the board drops to 0.68, grows
    // to 0.808 and settles at 0.8.
    const float scale = m_mapLayer->getScale();
    m_mapLayer->setScale(scale * 0.85f);
    m_mapLayer->run(sequence(scaleTo(11 * kBeat, scale * 1.01f), scaleTo(0.2f, scale)));
    if (m_background) m_background->run(scaleTo(0.2f, 1.05f));
    m_uiLayer->playEnterAnimation();
    popIn(m_hintButton);
    popIn(m_hammerButton);
}

void GameScene::gameStart() {
    model().gameStart();
    m_mapLayer->onGameStart();
    updateLeftPropCnt();
    // The tutorial gets no start animation; any other game waits 0.3 s for it.
    if (!m_isGuide) timers().once("_ShowGameStartAnim", 0.3f, [this] { showGameStartAnim(); });
}

// Every branch is meant to lead to showMapStartAni, but at different times: a score target waits
// for the notice that its tip has closed, a card target passes a callback, and the other modes go
// on at once.
void GameScene::showGameStartAnim() {
    if (model().isCollectTargetScore()) {
        showGameScoreTagetTip(true);
    } else if (model().isCollectCards()) {
        showGameCardeTargetTips([this] {
            m_mapLayer->showTargetCards();
            showMapStartAni();
        });
    } else {
        showMapStartAni();
    }
}

void GameScene::showMapStartAni() {
    if (m_isRestored) return;
    QHUtilities::showTransparentMask(1, this);
    m_mapLayer->showInitAni(m_mapLayer->getAllCubes(false), 0, true);
}
