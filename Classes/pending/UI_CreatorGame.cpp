#include "common/UI_Creator.h"

GameScene* UI_Creator::createGameScene() { return nullptr; }
BuyChangeCntDialog* UI_Creator::createBuyChangeDialog(int) { return nullptr; }
Node* UI_Creator::createResueLayerLayer() { return nullptr; }
Node* UI_Creator::createPauseLayer(bool) { return nullptr; }
