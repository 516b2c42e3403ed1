// The after-game task that shows the timed offer.
#pragma once

#include "app/UITaskBase.h"
#include "game/UI/shop/UI_PromotionBuyDelegate.h"

class UITaskPromotionBuy : public UITaskBase,
                           public plinvo::Singleton<UITaskPromotionBuy>,
                           private UI_PromotionBuyDelegate {
public:
    // The seconds that the offer still runs; 0 when there is none, or it was bought.
    static double GetTaskLastTime();
    static bool bShowPopTaskInGame();

    bool bShowPopTaskUI() override { return bShowPopTaskInGame(); }
    void ShowTaskUI() override;

private:
    void PromotionBuyCloseCall(Vec2, bool) override { TaskUIEnd(); }
};
