// Offers coins for a video.
#pragma once

#include "common/SaDialog.h"

class UI_FreeCoinsDialog : public SaDialog {
public:
    static inline UI_FreeCoinsDialog* instance = nullptr;
};
