/*
 * Puts the pause layer and the rating dialog over the scene; the pause layer waits 0.1 seconds and
 * reads the ad flag only then, so the latest request decides it.
 */
#include "app/SaUIMgr.h"

#include "common/Overlays.h"
#include "common/UI_Creator.h"
#include "game/scene/UI_PauseLayer.h"

SaUIMgr* SaUIMgr::getGameInstance() {
    static SaUIMgr instance;
    return &instance;
}

void SaUIMgr::shouPauseLayer(bool showAd) {
    m_showAdOnPause = showAd;
    if (!UI_PauseLayer::instance) m_timers.once("pause", 0.1f, [this] { _showPause(); });
}

void SaUIMgr::_showPause() const {
    Notifications::post("EVENT_SHOW_PAUSEDIALOG");
    showOverScene(UI_Creator::createPauseLayer(m_showAdOnPause), kCoverZ);
}

void SaUIMgr::ShowRateUs() { showOverScene(UI_Creator::createRateDialog(nullptr, false)); }
