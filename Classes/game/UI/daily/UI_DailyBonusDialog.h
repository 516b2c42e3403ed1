// The seven-day bonus.
#pragma once

class UI_DailyBonusDelegate {
public:
    virtual ~UI_DailyBonusDelegate() = default;
    virtual void RemoveDailyBonusCall() = 0;
};
