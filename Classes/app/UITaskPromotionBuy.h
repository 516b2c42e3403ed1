// The after-game task that shows the timed offer.
#pragma once

class UITaskPromotionBuy {
public:
    /// The seconds that the offer still runs; 0 when there is none, or it was bought.
    static double GetTaskLastTime();
};
