/*
 * Each factory returns null and ignores its arguments, delegates included, so callers must test
 * the result before adding it to a node.
 */
#include "common/UI_Creator.h"

Node* UI_Creator::createRateDialog(UI_RateDelegate*, bool) { return nullptr; }
UI_SettingDialog* UI_Creator::createSettingDialog(bool, float) { return nullptr; }
Node* UI_Creator::createLanguageDialog() { return nullptr; }
Node* UI_Creator::createStatisticsDialog() { return nullptr; }
Node* UI_Creator::createBadgeTableViewScene() { return nullptr; }
Node* UI_Creator::createShareDialog(Vec2, UI_ShareSuccessDelegate*) { return nullptr; }
