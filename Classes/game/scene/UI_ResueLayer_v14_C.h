// The revive offer that waits for an answer, and says how much of the board was cleared.
#pragma once

#include "game/scene/ReviveOffer.h"

class UI_ResueLayer_v14_C : public ReviveOffer {
public:
    static inline UI_ResueLayer_v14_C* instance = nullptr;

    static UI_ResueLayer_v14_C* create() { return make<UI_ResueLayer_v14_C>(); }
    ~UI_ResueLayer_v14_C() override;
    bool init();
};
