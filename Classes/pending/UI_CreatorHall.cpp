#include "common/UI_Creator.h"

void UI_Creator::createHallScene(const HallEntry&) {}
Node* UI_Creator::createCommonTipDialog(int) { return nullptr; }
Node* UI_Creator::createExitLayer() { return nullptr; }
