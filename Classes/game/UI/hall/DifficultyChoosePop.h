// Asks for the play model of a new game.
#pragma once

#include "Prelude.h"

class DifficultyChoosePop : public Layer {
public:
    static DifficultyChoosePop* create() { return nullptr; }
};
