// The tester's buttons, which change the running game or fire events on demand.
#include "app/StaMgr.h"
#include "game/scene/ComboMasterReward.h"
#include "game/scene/GameTestInfoLayer.h"
#include "game/scene/GameUILayer.h"
#include "game/scene/round/Round.h"

using namespace in_round;

// Builds one button per table entry, seven to a row, with further rows going downwards. Handlers
// that act on the running board first ask canOperator, so a tap at the wrong moment is dropped.
void GameScene::addTesterTools() {
    constexpr int kButtonsInARow = 7;
    constexpr std::pair<const char*, void (GameScene::*)()> kButtons[] = {
        {"FastPass", &GameScene::onFastPassBtnClick},  {"NextLevel", &GameScene::onBtnNextLevel},
        {"AllSet1", &GameScene::onBtnAllSetOne},       {"Left2-1", &GameScene::onBtnTestLast2},
        {"select", &GameScene::onBtnSelectTest},       {"Combo-R", &GameScene::onBtnTestComboMasterReward},
        {"Combo99", &GameScene::onBtnTestComboMaster}, {"LevelEvts", &GameScene::onBtnTestLevelEvents},
        {"DayEvts", &GameScene::onBtnTestDayEvents},   {"ShowTimes", &GameScene::onBtnTestShowGameHis},
        {"TestPart", &GameScene::onBtnTestMergePart},  {"TestSound", &GameScene::onBtnTestMergeSound},
    };
    // onBtnTestShowGameHis relies on this layer, which exists only once the tools have been added.
    m_testInfoLayer = add(GameTestInfoLayer::create(), {.z = scene_z::kDimming});
    const float firstRow = m_uiLayer->getBottomRect().top() + 30;
    int index = 0;
    for (const auto& [title, handler] : kButtons) {
        // Remainder and integer division give column and row: index 8 is column 1 of row 1, so x
        // is 150 and y lies 50 below the first row.
        const Vec2 at{50 + 100 * (index % kButtonsInARow), firstRow - 50 * (index / kButtonsInARow)};
        // bind_front joins the member pointer with this scene, giving a callback that takes no
        // arguments.
        auto* button = add(Button::create(kAssetRoot + "blueBar.png", std::bind_front(handler, this)),
                           {.at = at, .z = scene_z::kHud});
        button->setTitle(UIResMgr::creatLanguageLabel(title, 18, kWhite));
        ++index;
    }
}

void GameScene::onFastPassBtnClick() {
    if (!model().canOperator()) return;
    // In a collect mode the collected amount is set to the target before gameOver runs, so the
    // goal already reads as met.
    if (model().isCollectMode()) {
        model().setIsGameWin(false);
        model().setCollectedChallenge(model().getCollectTargetScore());
    }
    model().setLeftAddCnt(0);
    updateLeftPropCnt();
    gameOver(true);
}

// It would open the ad break between levels, which the game does not take.
void GameScene::onBtnNextLevel() {}

void GameScene::onBtnAllSetOne() {
    if (!model().canOperator()) return;
    m_mapLayer->testAllSetOne();
    // Saved at once, so the altered board is also the one that a later restore brings back.
    SaveGameData();
}

void GameScene::onBtnTestLast2() {
    if (!model().canOperator()) return;
    m_mapLayer->testLeft2();
    SaveGameData();
}

void GameScene::onBtnSelectTest() {
    // onBtnAllSetOne makes the same test, but without this one the guide flag below would be
    // cleared even when the board was left unchanged.
    if (!model().canOperator()) return;
    onBtnAllSetOne();
    player().setGameGuideForceMerge(false);
}

void GameScene::onBtnTestComboMasterReward() {
    showOverScene(ComboMasterReward::create());
    // Raises the real hint stock by 3, whatever happens in the reward layer.
    player().setGamePropTipsNum(player().getGamePropTipsNum() + 3);
}

void GameScene::onBtnTestComboMaster() { model().setComboValue(99); }

// Reports thirteen passed levels in a row, whatever level the player has reached; neither the
// model nor the player is changed here.
void GameScene::onBtnTestLevelEvents() {
    for (int level : {3, 5, 10, 20, 30, 50, 60, 70, 80, 90, 100, 120, 150}) StaMgr::onEventLevelPassed(level);
}

// Does the same for thirteen login days.
void GameScene::onBtnTestDayEvents() {
    for (int days : {2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 20, 21, 28}) StaMgr::onEventLogin(days, 1);
}

void GameScene::onBtnTestShowGameHis() { m_testInfoLayer->showGamePlayTimes(); }
// Steps through 0, 1, 2, 3 and back to 0.
void GameScene::onBtnTestMergePart() { model().testMergeEffect = (model().testMergeEffect + 1) % 4; }
// Steps through 0, 1, 2 and back to 0.
void GameScene::onBtnTestMergeSound() { model().testMergeSoundIndex = (model().testMergeSoundIndex + 1) % 3; }
