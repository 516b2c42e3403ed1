// The hall's first page, from which games start.
#pragma once

#include "common/TabView.h"

class UI_HallPageStart : public CustomPageNode {
public:
    static inline UI_HallPageStart* instance = nullptr;

    // In the world.
    virtual Vec2 getContinueBtnPos() const;
};
