// What the "watch a video instead" buttons share.
#pragma once

#include "Prelude.h"

// Puts the video sign on a button's top-right corner.
Sprite* addVideoMark(Node* button, Vec2 inset = {20, 20});
// The level that the ad placements of the game in progress carry.
int placementLevel();
void countWatchedVideo();

// The note that no video is ready. It is hidden until it flashes.
class NoAdTip : public Sprite {
public:
    static NoAdTip* create(Vec2 place) { return make<NoAdTip>(place); }
    bool init(Vec2 place);
    void flash();

private:
    Vec2 m_place;
};
