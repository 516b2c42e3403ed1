// The easy mode's best scores of the day, week, month and year, and of all time.
#pragma once

#include "game/UI/profile/ProfileParts.h"

class UI_StatisticsDialog : public profile_ui::QuietDialog {
public:
    static UI_StatisticsDialog* create() { return make<UI_StatisticsDialog>(); }
    bool init();

private:
    void initBg();
};
