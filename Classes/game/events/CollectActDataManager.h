// The player's progress in the collection contest.
#pragma once

class CollectActDataManager {
public:
    static CollectActDataManager* getInstance();

    int getCollectAct1stCount();
};
