// The postcard event's screen, as a dialog.
#pragma once

#include "Prelude.h"

class UI_PostCardLayer : public Layer {
public:
    static UI_PostCardLayer* create(bool showRewardAfterBuild, bool fromGame);
};
