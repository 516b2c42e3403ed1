#include "common/UI_Creator.h"

Node* UI_Creator::createFreeCoinsDialog(int, int, Vec2) { return nullptr; }
Node* UI_Creator::createFaceShopScene() { return nullptr; }
