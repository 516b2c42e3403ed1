// The star that is on its way to the star box. The saved count already includes it.
#pragma once

class UITaskStarMove {
public:
    static inline bool bCollectStar = false;
    static inline int collectStarNum = 0;
};
