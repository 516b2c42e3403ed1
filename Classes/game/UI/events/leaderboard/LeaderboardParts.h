// Small pieces that the screens of the match and of the collection contest are made of.
#pragma once

#include "common/QHLockCtlButton.h"
#include "game/events/Leaderboard.h"

namespace leaderboard {

inline constexpr float kMedalScale = 0.45f;
// From a medal's centre to the centre of its disc, at that scale.
inline constexpr Vec2 kMedalDisc{0, 10};
inline constexpr int kLastMedalPlace = 10;

// Whole seconds that run down on frame time.
struct Countdown {
    int leftSeconds = 0;
    float accumulator = 0;

    // True when a second has just gone.
    bool tick(float dt);
};

// `path` if that file exists, else `fallback`; decided once a run.
const std::string& resolveResPathCached(const std::string& path, const std::string& fallback);
// The player's name, or the word that stands in for none.
std::string playerName();
std::string shownName(const Contestant& entry);

// A head in a frame. Entries of a match all wear the first frame.
class Avatar : public Sprite {
public:
    static Avatar* create(const Contestant& entry = {}) { return make<Avatar>(entry); }
    bool init(const Contestant& entry);
    void show(const Contestant& entry);

private:
    Sprite* m_frame = nullptr;
};

Label* makePlaceNumber(int place, float width = 0);
Sprite* makePodiumMedal(const std::string& picture, int place);
Label* makePodiumName(const Contestant& entry, Color color, Outline outline);
Label* makePodiumScore(const Contestant& entry, Outline outline = {});
QHLockCtlButton* makeHitArea(Size size, Callback tapped);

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
