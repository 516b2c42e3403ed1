// The settings, which are also the pause menu of a game.
#pragma once

#include "common/SaDialog.h"

class UI_SettingDialog : public SaDialog {
public:
    // The open dialog; null while it is closed.
    static inline UI_SettingDialog* sInstance = nullptr;
};
