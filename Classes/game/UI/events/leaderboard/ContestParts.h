// The moving pieces of the collection contest's screens.
#pragma once

#include "game/UI/events/leaderboard/LeaderboardParts.h"

namespace leaderboard {

Skeleton* makeContestSkeleton(const std::string& name, float loadScale = 1);

// The chest that shows what a place of the contest wins. A tap only makes it hop.
class PrizeBox : public Node {
public:
    static PrizeBox* create(int place) { return make<PrizeBox>(place); }
    bool init(int place);
    void setPlace(int place);
    void playBoxTapAnimation();

private:
    void onBoxBtnCallBack();

    Skeleton* m_boxSpine = nullptr;
    QHLockCtlButton* m_boxButton = nullptr;
    std::string m_boxName;
};

}  // namespace leaderboard
