// Announces that an event is over.
#pragma once

#include "Prelude.h"

class UI_ActivityEndDialog : public Layer {
public:
    static UI_ActivityEndDialog* create(int id, int kind) { return nullptr; }
};
