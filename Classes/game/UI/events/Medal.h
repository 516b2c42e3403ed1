// A match's medal shown by itself. Its picture has a bare disc for the leaderboard to write on, so this strikes a face
// on it.
#pragma once

#include "Prelude.h"

class Medal : public Sprite {
public:
    // Tiers 1 to 3 bear their number. The medal of the rest of the first ten bears `place`, or a star when that is not
    // known.
    static Medal* create(int matchId, int tier, int place = 0) { return make<Medal>(matchId, tier, place); }
    bool init(int matchId, int tier, int place);
};
