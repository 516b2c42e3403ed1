// The leaderboard of a match event.
#pragma once

#include "Prelude.h"

enum class E_MatchOpenType { FromHall, AfterGame };

class UI_MatchDialog : public Layer {
public:
    static UI_MatchDialog* create(E_MatchOpenType type);
};
