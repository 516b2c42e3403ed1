// The hints for a first master combo.
#pragma once

#include "Prelude.h"

class ComboMasterReward : public Layer {
public:
    static ComboMasterReward* create() { return make<ComboMasterReward>(); }
};
