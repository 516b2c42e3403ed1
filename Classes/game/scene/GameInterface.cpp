#include "game/scene/GameInterface.h"

#include "common/UI_Creator.h"
#include "game/scene/GameScene.h"

GameInterface* GameInterface::GetInstance() {
    static GameInterface instance;
    return &instance;
}

void GameInterface::GotoGame() {
    // From here on the model describes the new game, so nothing may make the outgoing scene save it.
    m_delegate = nullptr;
    Director::shared().replaceScene(UI_Creator::createGameScene());
}

void GameInterface::ClearGameData(bool force) { GameScene::ClearGameData(force); }
