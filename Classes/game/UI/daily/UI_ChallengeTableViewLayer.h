// The monthly trophies, year by year, as a screen-high list of their own. No screen of this version opens it.
#pragma once

#include "Prelude.h"
#include "game/UI/daily/ChallengeData.h"

class UI_ChallengeTableViewLayer : public Layer {
public:
    static UI_ChallengeTableViewLayer* create() { return make<UI_ChallengeTableViewLayer>(); }
    bool init();

private:
    std::vector<std::vector<ChallengeData>> m_rows;
};
