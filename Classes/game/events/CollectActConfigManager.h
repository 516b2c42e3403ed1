// The schedule of the collection contest: 24 hours of collecting against simulated players, with a theme and prizes.
#pragma once

#include "game/events/EventSchedule.h"

class CollectActConfigManager {
public:
    static CollectActConfigManager* instance();

    // Loads the latest contest, and its leaderboard if it runs.
    void init();
    // Contests count from 1; 0 before the first.
    int getCurCollectActId() const { return m_curCollectActId; }
    int getCollectActId() const;
    void setCollectActId(int id);
    double getCollectActStartTime(int id) const;
    void setCollectActStartTime(int id, double start);
    static double getCollectActEndTimeByStartTime(double start);

    bool isCollectActSysOpen() const;
    bool isCollectActRuning() const;
    bool isCanTriggerCollectAct() const { return isCollectActSysOpen() && !isCollectActRuning(); }
    // Starts the next contest.
    void setTriggerCollectActInfo(double start);
    bool isInCollectActMode() const { return isCollectActRuning() && isJoinedCollectAct(m_curCollectActId); }

    bool isJoinedCollectAct(int id) const;
    void setJoinedCollectAct(int id, bool joined);
    int getJoinedCollectActCount() const;
    void setJoinedCollectActCount(int count);
    bool isEndedCollectAct(int id) const;
    void setEndedCollectAct(int id);
    bool getFirstShowCollectActGuide() const;
    void setFirstShowCollectActGuide();
    bool isGetCollectAct1stFrame() const;
    void setCollectAct1stFrameGetFlag();

    double getNowTime() const { return events::serverClock(); }
    double getServerTime() const { return getNowTime(); }
    double getCollectActRunTime(int id) const;
    double getCollectActLeftTime() const { return std::max(0.0, m_collectActEndTime - getNowTime()); }
    // "01:02:05"
    static std::string getCollectActTimeString(long seconds);

    // The theme, 1 to 3.
    static int getCollectActResId(int id) { return (std::max(id, 1) - 1) % 3 + 1; }
    int getCurCollectActResId() const { return getCollectActResId(m_curCollectActId); }
    static std::string getCollectActResPath(int id);
    std::string getCurCollectActResPath() const { return getCollectActResPath(m_curCollectActId); }
    std::string getCollectActThemeIdleName() const;
    // The title and the opening description, in the player's language.
    std::string getCollectActThemeKey() const;
    std::string getCollectActOpenDesc() const;
    static std::string getCollectActBadgePath(int id, int badge);
    static std::string getCollectActRewardBoxName(int place);

    static void getRewardNumsByRank(int place, int& props, int& coins);
    void putRewards(int place);
    // Settles a contest that has ended; true when the player has a prize to be given.
    bool isCanPutReward();

    void addSelfScore(float amount);
    int getSelfRank() const;
    float getCurCollectActSelfScore() const;
    int getCurCollectActRobotTableId() const;

private:
    std::string themedText(const std::string& key) const;

    int m_curCollectActId = 0;
    double m_collectActStartTime = 0, m_collectActEndTime = 0;
};
