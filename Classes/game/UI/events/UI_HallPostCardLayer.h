// The hall's page of the postcard event.
#pragma once

#include "common/TabView.h"

class UI_HallPostCardLayer : public CustomPageNode {
public:
    static inline UI_HallPostCardLayer* instance = nullptr;

    static UI_HallPostCardLayer* create(bool showRewardAfterBuild, bool fromGame) {
        return make<UI_HallPostCardLayer>();
    }
    bool getAutoJumpFlag() const { return false; }
};
