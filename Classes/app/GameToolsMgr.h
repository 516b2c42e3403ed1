// The store of reward props. Coins go to the balance; every other prop has a counter here, apart from the hint stock.
#pragma once

#include "data/RewardTypes.h"

class GameToolsMgr {
public:
    static GameToolsMgr* getGameInstance();

    // Adds the prop's count to what is stored.
    void SaveLocalRewardProp(BrProp prop, bool unused, bool notify);
    // A negative count is ignored.
    void SetCountByPropId(BrPropId id, int count, bool notify);
};
