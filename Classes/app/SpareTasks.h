// Pop-up tasks that this version never queues.
#pragma once

#include "app/UITaskBase.h"
#include "game/UI/finish/UI_UpdateReward.h"
#include "game/UI/finish/UI_UpdateTipDialog.h"

// Announces a newer version of the game, except while this one is being reviewed by the store.
class UITaskCheckUpdate : public UITaskBase, public plinvo::Singleton<UITaskCheckUpdate>, private UI_UpdateTipDelegate {
public:
    bool bShowPopTaskUI() override;
    void ShowTaskUI() override;

private:
    void UpdateTipCloseCall() override { TaskUIEnd(); }
};

// Thanks a player who has updated the game.
class UITaskCheckUpdateReward : public UITaskBase,
                                public plinvo::Singleton<UITaskCheckUpdateReward>,
                                private UI_UpdateRewardDelegate {
public:
    bool bShowPopTaskUI() override;
    void ShowTaskUI() override;

private:
    void ClaimRewardCall() override { TaskUIEnd(); }
};

// Shows another of our games, once a day.
class UITaskPopularize : public UITaskBase, public plinvo::Singleton<UITaskPopularize> {
public:
    bool bShowPopTaskUI() override;
    void ShowTaskUI() override;
};

// Lets a new player choose the language.
class UITaskSettingLanguage : public UITaskBase, public plinvo::Singleton<UITaskSettingLanguage> {
public:
    bool bShowPopTaskUI() override;
    void ShowTaskUI() override;

private:
    bool m_hasAsked = false;
    Timers m_timers;
};
