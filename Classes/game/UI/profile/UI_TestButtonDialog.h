// The tester's panel.
#pragma once

#include "Prelude.h"

class UI_TestButtonDialog : public Layer {
public:
    static UI_TestButtonDialog* create() { return nullptr; }
};
