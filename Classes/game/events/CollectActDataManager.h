// The leaderboard of the collection contest: the player and 49 simulated players. A negative id means the current
// contest where an operation says so.
#pragma once

#include "game/events/Leaderboard.h"

using CollectActPlayerData = Contestant;

class CollectActDataManager {
public:
    static CollectActDataManager* getInstance();

    // Sets up the leaderboard of a running contest; a negative id means the current one.
    void init(int id);
    void reset();
    void initRobData(int id);
    // The first contest joined uses table 1; each further five use tables 2 to 6 in an order drawn once.
    std::string getRobotRankCfgTableName(int id);
    int getEffectiveJoinedCollectActCount(int id) const;
    void initRobHeadInfo();
    void initRobHeadFrameInfo();
    void calcInitScore(int id);
    void update(int id);
    void updateSelfInfo();

    void addSelfScore(float amount);
    // In order, with places. A contest that is over is read from its file; a negative id means the current one.
    std::vector<CollectActPlayerData> getPlayerDatas(int id);
    int getCollectActNowRank(int id);
    float getSelfScore();
    CollectActPlayerData getCollectActSelfData();
    // Whether the player has climbed since the stored place.
    bool checkCollectActRankChange(int id);

    int getCollectActRank(int id) const;
    void setCollectActRank(int id, int place);
    int getCollectAct1stCount() const;
    void setCollectAct1stCount(int count);
    int getCollectActUseRobotTableId(int id) const;
    void setCollectActUseRobotTableId(int id, int table);
    bool getCollectActIsInitScore(int id) const;
    void setCollectActIsInitScore(int id, bool drawn);

    std::string getLocalDataPath(int id) const;
    void saveData(int id) const { saveDataFromMap(id, m_playerMap); }
    void saveDataFromMap(int id, const Leaderboard& board) const;
    void loadData(int id);
    Leaderboard loadDataFromFile(int id) const;

private:
    void ensureLeaderboard();
    void dressRobots();
    void dressPlayer(Contestant& player) const;
    int winsShownOnFrame(const Contestant& entry) const;

    int m_loadedCollectActId = -1;
    Leaderboard m_playerMap;
    std::vector<int> m_robHeadIds, m_robHeadFrameIds;
};
