/*
 * Turns the back key into opening or closing the exit layer, and restarts the game by way of the
 * loading scene.
 */
#include "app/SaAppMgr.h"

#include "common/Overlays.h"
#include "common/UI_Creator.h"
#include "game/UI/hall/UI_ExitLayer.h"
#include "game/UI/hall/UI_LoadingScene.h"
#include "platform/ZPAD.h"

SaAppMgr* SaAppMgr::getInstance() {
    static SaAppMgr instance;
    return &instance;
}

SaAppMgr::SaAppMgr() : m_keyboard(Input::shared().listen(1, {.key = [this](int code) { onKeyReleased(code); }})) {}

void SaAppMgr::onKeyReleased(int keyCode) {
    if (keyCode == kKeyBack) OnKeyBack();
}

void SaAppMgr::OnKeyBack() {
    // While the game is paused for something it opened itself, such as an ad, the key is ignored.
    if (ZPAD::getIsPausedByApp()) return;
    if (UI_ExitLayer::instance) return UI_ExitLayer::instance->removeLayer();
    // With no scene running there is nothing to put the layer on, and the key does nothing.
    if (runningScene()) showOverScene(UI_Creator::createExitLayer(), kCoverZ);
}

void SaAppMgr::Restart() {
    ZPAD::hideBBanner(true);
    Director::shared().replaceScene(UI_LoadingScene::createScene(), 0.3f);
}
