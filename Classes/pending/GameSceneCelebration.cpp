/*
 * Passes the map layer's cubes to showInitAni when a stage is done; both checks answer false.
 */
#include "game/scene/round/Round.h"

void GameScene::showLevelStageDone() { m_mapLayer->showInitAni(m_mapLayer->getAllCubes(false), 0, true); }
bool GameScene::checkBreakBestScore(bool, Vec2, bool) { return false; }
bool GameScene::checkSpecialMerge(Vec2, int) { return false; }
void GameScene::onNoticeComboMasterRewardDialogClosed(const Notice&) {}
