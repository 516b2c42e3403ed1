// Opens the pause layer a moment after the game has come back from the background.
#pragma once

#include "Prelude.h"

class SaUIMgr {
public:
    static SaUIMgr* getGameInstance();

    void shouPauseLayer(bool showAd);
    static void ShowRateUs();

private:
    void _showPause() const;

    bool m_showAdOnPause = false;
    Timers m_timers;
};
