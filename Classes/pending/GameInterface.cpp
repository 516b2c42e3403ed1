/*
 * Gives out one shared object whose two actions do nothing.
 */
#include "game/scene/GameInterface.h"

GameInterface* GameInterface::GetInstance() {
    static GameInterface instance;
    return &instance;
}

void GameInterface::GotoGame() {}
void GameInterface::ClearGameData(bool) {}
