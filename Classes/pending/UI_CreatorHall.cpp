/*
 * Makes no hall scene or tip dialog, and gives default-constructed points for the two positions.
 */
#include "common/UI_Creator.h"
#include "game/UI/hall/UI_HallPageStart.h"
#include "game/UI/hall/UI_HallScene.h"

void UI_Creator::createHallScene(const HallEntry&) {}
Node* UI_Creator::createCommonTipDialog(int) { return nullptr; }

Vec2 UI_HallScene::getCoinIconPos() const { return {}; }
Vec2 UI_HallPageStart::getContinueBtnPos() const { return {}; }
