// The leaderboard of the collection contest.
#pragma once

#include "Prelude.h"

enum class E_CollectActOpenType { FromHall, AfterGame };

class UI_CollectActRankDialog : public Layer {
public:
    static inline UI_CollectActRankDialog* instance = nullptr;

    static UI_CollectActRankDialog* create(E_CollectActOpenType type);
};
