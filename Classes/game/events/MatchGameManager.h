// The leaderboard of a match event: the player and 99 simulated players.
#pragma once

#include "game/events/Leaderboard.h"

enum class MatchSortType { BestScore, TotalScore };
using MatchPlayerData = Contestant;

class MatchGameManager {
public:
    // For this long after a match's start the robots have no starting scores.
    static constexpr int kQuietSeconds = 900;

    static MatchGameManager* getInstance();

    // Sets the leaderboard up, once, when the current event is a match.
    void init();
    void initRobData();
    void initRobHeadInfo();
    void calcInitScore();
    // Robots grow only when someone looks: this brings them up to date.
    void update();
    void reset();

    void addSelfScore(float score);
    std::vector<MatchPlayerData> getPlayerDatas(MatchSortType sort);
    float getSelfTotalScore();
    float getSelfBestScore();

    // Places count from 1; 0 is none.
    int getSelfCurMatchGameOrder(MatchSortType sort);
    // The place that the match dialog last showed.
    int getSelfMatchGameOrder(MatchSortType sort) const;
    void setSelfMatchGameOrder(int place, MatchSortType sort);
    // The best place over all matches; the setter only ever improves it.
    int getSelfBestMatchGameOrder(MatchSortType sort) const;
    void setSelfBestMatchGameOrder(int place, MatchSortType sort);
    // Whether the player's place differs from the one last shown.
    bool checkRankChange();
    // Turns the final place into a medal.
    void endMatch();

    bool getIsCalcInitScore() const;
    void setIsCalcInitScore(bool drawn);
    std::string getLocalDataPath() const;
    void saveData() const;
    void loadData();

private:
    void ensureLeaderboard();
    std::vector<MatchPlayerData> ordered(MatchSortType sort) const;
    void assignPictures();

    bool m_isInited = false, m_isCalcInitScore = false;
    Leaderboard m_playerMap;
    std::vector<int> m_robHeadIds;
};
