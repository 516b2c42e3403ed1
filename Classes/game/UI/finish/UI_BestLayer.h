// Celebrates a new all-time best score.
#pragma once

#include "common/SaDialog.h"
#include "game/UI/finish/FinishDelegates.h"

class UI_BestLayer : public SaDialog {
public:
    static UI_BestLayer* create(int /*score*/) { return nullptr; }
    void setDelegate(UI_BestLayerDelegate*) {}
};
