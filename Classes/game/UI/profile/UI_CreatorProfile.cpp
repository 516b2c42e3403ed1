/*
 * Defines the UI_Creator functions for the profile area, each of which passes its arguments on to
 * one dialog's create. Most results come back as a plain Node, so callers can do without the
 * dialogs' headers; the settings dialog keeps its own type, which leaves its public methods within
 * reach. Nothing here adds a dialog to a scene.
 */
#include "game/UI/profile/UI_LevelUpDialog.h"
#include "game/UI/profile/UI_RateDialog.h"
#include "game/UI/profile/UI_SettingDialog.h"
#include "game/UI/profile/UI_SettingLanguageDialog.h"
#include "game/UI/profile/UI_ShareDialog.h"
#include "game/UI/profile/UI_StatisticsDialog.h"
#include "game/UI/profile/UI_badgeTableViewScene.h"

Node* UI_Creator::createLevelUpDialog(UI_LevelUpDelegate* delegate) { return UI_LevelUpDialog::create(delegate); }

Node* UI_Creator::createRateDialog(UI_RateDelegate* delegate, bool fromSettings) {
    return UI_RateDialog::create(delegate, fromSettings);
}

UI_SettingDialog* UI_Creator::createSettingDialog(bool inGame, float playTime) {
    return UI_SettingDialog::create(inGame, playTime);
}

Node* UI_Creator::createLanguageDialog() { return UI_SettingLanguageDialog::create(); }
Node* UI_Creator::createStatisticsDialog() { return UI_StatisticsDialog::create(); }
Node* UI_Creator::createBadgeTableViewScene() { return UI_badgeTableViewScene::create(); }

Node* UI_Creator::createShareDialog(Vec2 coinTarget, UI_ShareSuccessDelegate* delegate) {
    return UI_ShareDialog::create(coinTarget, delegate);
}
