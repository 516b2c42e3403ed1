/*
 * Gives a group of the board's methods bodies without effect: lists come back empty, the debuff
 * count is 0, checks answer false and positions are default values. The scene can therefore call
 * them during set-up, on a language change or at the start of a game, and nothing on the board
 * changes. The one exception is showCollectCardsAllDone, which still runs its callback.
 */
#include "game/board/GameMapLayer.h"

Cells GameMapLayer::getAllGlueCubes() const { return {}; }
Cells GameMapLayer::getAllCubesBySpecialType(CubeSpecialType) const { return {}; }
Cells GameMapLayer::getRoundCubes(int, int) const { return {}; }
Cells GameMapLayer::getFireDestroyCubes() const { return {}; }
// Adds nothing to either list, so whatever the caller had in them stays.
void GameMapLayer::getAllSpecialItemRects(std::vector<Vec2>&, std::vector<Vec2>&) const {}
int GameMapLayer::getMapAllDebuffCount() const { return 0; }
void GameMapLayer::removeMapAllDebuff() {}
bool GameMapLayer::checkShowNewGamePlayDisDialog(float) { return false; }
void GameMapLayer::updateAllMapGlues() {}
void GameMapLayer::initGameMapBoard() {}
bool GameMapLayer::checkTouchMapBoard(Vec2) { return false; }
bool GameMapLayer::checkTouchGlue(Vec2) { return false; }
void GameMapLayer::checkCubeMoveBackBoaed(Vec2, IntVec2) {}
void GameMapLayer::checkShowShakeAni(NumberCube*, Vec2, CubeMoveDirection, const Cubes&, const CubeMovePosRect&) {}
void GameMapLayer::showDebuffTips(NewGameTableType) {}
bool GameMapLayer::checkSelectedMerge_2() { return false; }
void GameMapLayer::strikeCell(IntVec2) {}

void GameMapLayer::dealAutoMergeCards() {}
void GameMapLayer::initAutoMergeCards() {}
void GameMapLayer::checkAndAutoMerge(IntVec2, IntVec2, int, bool) {}
void GameMapLayer::showCubeFragmentAni(NumberCube*) {}

void GameMapLayer::initTopLabels() {}
void GameMapLayer::updateTopStageLevel() {}
void GameMapLayer::updateTopGameModel() {}
void GameMapLayer::updateTargetStageTop() {}
void GameMapLayer::updateTargetScorePos() {}
void GameMapLayer::updateTargetProgress() {}
void GameMapLayer::refreshLanguage() {}
void GameMapLayer::showTopStageLevel(bool) {}
void GameMapLayer::showTargetScore(bool) {}
Vec2 GameMapLayer::getTopStageLevelPos() const { return {}; }
Vec2 GameMapLayer::getTargetScoreWorldPos() const { return {}; }

// False tells the caller that no combo animation was started.
bool GameMapLayer::showComboAni(Vec2) { return false; }
bool GameMapLayer::showComboAni_V10(Vec2) { return false; }
void GameMapLayer::showComboAni_V14(Vec2, float) {}
void GameMapLayer::updateComboValue(bool) {}
void GameMapLayer::recordComboTaData() {}

Cubes GameMapLayer::getAllCubesByNumber(int) const { return {}; }
Cubes GameMapLayer::getAllCubesByType(int) const { return {}; }
void GameMapLayer::initMapCollectCardTypes() {}
void GameMapLayer::updateMapCollectCardColor() {}
void GameMapLayer::showCollectCardParticles(Vec2, Vec2, Callback) {}
void GameMapLayer::showTargetCards() {}
void GameMapLayer::updateTopCollectCards() {}
void GameMapLayer::updateTopCollectBgScale() {}
// Position and scale are left as they came in, so the caller must give both a value beforehand.
void GameMapLayer::getCollectCardPosAndScale(int, Vec2&, float&) const {}
// The callback still has to run, or whatever waits for the end of the collecting would never go
// on. It is moved into an action on the board instead of being called directly.
void GameMapLayer::showCollectCardsAllDone(Callback done) { run(call(std::move(done))); }
