// The hall: the main menu with its top bar, tabs and pages.
#pragma once

#include "Prelude.h"

class UI_HallScene : public Layer {
public:
    static inline UI_HallScene* instance = nullptr;

    // In the world.
    Vec2 getCoinIconPos() const;
};
