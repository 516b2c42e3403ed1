// The schedule of the collection contest.
#pragma once

class CollectActConfigManager {
public:
    static CollectActConfigManager* instance();

    bool isInCollectActMode();
    int getCurCollectActId();
    int getCurCollectActResId();
    float getCurCollectActSelfScore();
    int getJoinedCollectActCount();
    int getCurCollectActRobotTableId();
    bool isGetCollectAct1stFrame();
};
