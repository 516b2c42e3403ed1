// The player's name and avatar.
#pragma once

#include "Prelude.h"

class UI_HeadSculptureDialog : public Layer {
public:
    static UI_HeadSculptureDialog* create() { return nullptr; }
};
