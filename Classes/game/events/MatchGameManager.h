// The leaderboard of a match event.
#pragma once

enum class MatchSortType { BestScore, TotalScore };

class MatchGameManager {
public:
    static MatchGameManager* getInstance();

    int getSelfCurMatchGameOrder(MatchSortType sort);
    int getSelfBestMatchGameOrder(MatchSortType sort);
};
