/*
 * Fixes the screen bands that the game UI takes up; its animation, score and bonus calls change
 * nothing.
 */
#include "game/scene/GameUILayer.h"

#include "game/scene/GameAnimLayer.h"
#include "game/scene/GameScoreTargetTipLayer.h"

void GameUILayer::setMapLayer(GameMapLayer*) {}
// Touches the top edge, with y growing upward: at a height of 1334 the band starts at 1221.
Rect GameUILayer::getTopUIRect() const { return {0, height() - 113, width(), 113}; }
// Spans y 110 to 246, leaving 110 points free beneath.
Rect GameUILayer::getBottomRect() const { return {0, 110, width(), 136}; }
Vec2 GameUILayer::getCoinBgWorldPos() const { return {}; }
Vec2 GameUILayer::getBagWorldPos() const { return {}; }
Vec2 GameUILayer::getBonusBtnWorldPos() const { return {}; }
void GameUILayer::playEnterAnimation() {}
void GameUILayer::refreshLanguage() {}
void GameUILayer::updateScore(float) {}
void GameUILayer::showBonus() {}
void GameUILayer::hideBonus() {}
bool GameUILayer::isShowingBonus() const { return false; }
void GameUILayer::hideAllUI(Callback) {}
// Runs levelsCovered before returning, so it must hold a target: calling an empty std::function
// throws.
void GameUILayer::rewardExp(int, Callback, std::function<void(int)> levelsCovered) { levelsCovered(0); }
void GameUILayer::showAddGem(bool) {}

void GameAnimLayer::flyScore(Vec2, int) {}
void GameAnimLayer::showFingerClickAnim(Vec2, float) {}
void GameAnimLayer::removeFingerClickAnim() {}

GameScoreTargetTipLayer* GameScoreTargetTipLayer::create(int, bool, Vec2) { return nullptr; }
