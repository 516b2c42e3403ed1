// The after-game task that asks for a rating.
#pragma once

#include "app/UITaskBase.h"
#include "common/UI_RateDelegate.h"

class UITaskRateUs : public UITaskBase, public plinvo::Singleton<UITaskRateUs>, private UI_RateDelegate {
public:
    bool bShowPopTaskUI() override;
    void ShowTaskUI() override;

private:
    void UI_RateCloseCall() override { TaskUIEnd(); }
};
