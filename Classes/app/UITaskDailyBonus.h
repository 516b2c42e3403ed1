// The after-game task that shows the seven-day bonus, to players who have no daily spin.
#pragma once

#include "app/UITaskBase.h"
#include "game/UI/daily/UI_DailyBonusDialog.h"

class UITaskDailyBonus : public UITaskBase, public plinvo::Singleton<UITaskDailyBonus>, private UI_DailyBonusDelegate {
public:
    bool bShowPopTaskUI() override;
    void ShowTaskUI() override;

private:
    void RemoveDailyBonusCall() override { TaskUIEnd(); }
};
