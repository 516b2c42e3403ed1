// Owns the back key for the whole run, and restarts the game.
#pragma once

#include "Prelude.h"

class SaAppMgr {
public:
    // The first call starts listening to the keyboard.
    static SaAppMgr* getInstance();

    void onKeyReleased(int keyCode);
    // Opens the exit layer, or closes it when it is open.
    static void OnKeyBack();
    // Cross-fades to a fresh loading scene.
    static void Restart();

private:
    SaAppMgr();

    Subscription m_keyboard;
};
