// The full-screen pause that greets a player who comes back to the game.
#pragma once

#include "Prelude.h"

class UI_PauseLayer : public Layer {
public:
    static inline UI_PauseLayer* instance = nullptr;
};
