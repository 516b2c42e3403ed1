/*
 * All three factories return null, so callers test before adding a child.
 */
#include "common/UI_Creator.h"

BuyChangeCntDialog* UI_Creator::createBuyChangeDialog(int) { return nullptr; }
Node* UI_Creator::createResueLayerLayer() { return nullptr; }
Node* UI_Creator::createPauseLayer(bool) { return nullptr; }
