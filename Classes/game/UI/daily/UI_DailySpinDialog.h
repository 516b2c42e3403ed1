// The daily wheel of prizes.
#pragma once

#include "Prelude.h"

class UI_DailySpinDialog : public Layer {
public:
    static inline UI_DailySpinDialog* instance = nullptr;

    static UI_DailySpinDialog* create(bool openedByItself) { return nullptr; }
};
