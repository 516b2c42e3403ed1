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
    static int getCountByPropId(BrPropId id);
    static BrProp ReadLocalRewardProp(BrPropId id) { return {id, getCountByPropId(id)}; }

    // A prop may be unlimited until some time on the device's clock, as a reward or through an event.
    // Nothing in this version grants such time.
    static double GetEndTimeByPropId(BrPropId id, bool fromEvent = false);
    static void SetEndTimeByPropId(BrPropId id, double time, bool fromEvent = false);
    // In seconds.
    static double getInfinityToolLastTime(BrPropId id);
    static bool IsInfinity(BrPropId id) { return getInfinityToolLastTime(id) > 0; }
    static bool bHaveProp(BrPropId id) { return IsInfinity(id) || getCountByPropId(id) > 0; }
    // Uses one up, unless the prop is unlimited.
    void DeleteOneRewardProp(BrPropId id);
};
