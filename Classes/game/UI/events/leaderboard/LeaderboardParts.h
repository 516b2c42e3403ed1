// Small pieces that the screens of the match and of the collection contest are made of.
#pragma once

#include "common/QHLockCtlButton.h"
#include "game/events/Leaderboard.h"

namespace leaderboard {

inline constexpr float kMedalScale = 0.45f;
// From a medal's centre to the centre of its disc, at that scale.
inline constexpr Vec2 kMedalDisc{0, 10};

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
    Sprite* m_headFrameSprite = nullptr;
};

Label* makePlaceNumber(int place, float width = 0);
Sprite* makePodiumMedal(const std::string& picture, int place);
Label* makePodiumName(const Contestant& entry, Color color, Outline outline);
Label* makePodiumScore(const Contestant& entry, Outline outline = {});
QHLockCtlButton* makeHitArea(Size size, Callback tapped);

}  // namespace leaderboard
