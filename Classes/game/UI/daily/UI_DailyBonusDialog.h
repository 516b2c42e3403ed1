// The board of the seven-day bonus. It ticks today's cell off and hands over to the reward dialog.
#pragma once

#include "game/UI/daily/DailyBonus.h"
#include "game/UI/daily/UI_DailyBonusReward.h"

class UI_DailyBonusDelegate {
public:
    virtual ~UI_DailyBonusDelegate() = default;
    // The dialog has finished closing.
    virtual void RemoveDailyBonusCall() = 0;
};

class UI_DailyBonusDialog : public Layer, public UI_DailyBonusRewardDelegate {
public:
    // The delegate may be null. Coins fly to `coinTarget`; (0, 0) is the counter on screen.
    static UI_DailyBonusDialog* create(UI_DailyBonusDelegate* delegate, Vec2 coinTarget) {
        return make<UI_DailyBonusDialog>(delegate, coinTarget);
    }
    bool init(UI_DailyBonusDelegate* delegate, Vec2 coinTarget);

    void RemoveBonusRewarCall() override { close(); }
    // Points at the Done button, which this version keeps hidden.
    void startGuide();

protected:
    void onExit() override;

private:
    struct Cell {
        Node *card, *holder, *icon, *cover;
        ProgressBar* tick;
    };

    void initBg();
    void initDailyInfo();
    Cell addCell(int day, Vec2 at);
    void dispalyDailyRewardInfo();

    const Cell& todaysCell() const { return m_cells[m_today.day - 1]; }
    void showCurrentDayInfo();
    void startShake();
    void shakeFinish();
    void toolDisplayAniamtion();
    void duiGouAniamtion();
    void duiAnimationFinish();

    void toCloseMenuItem();
    void toDoneMenuItem();
    void close();
    void ExitFinishCall();

    UI_DailyBonusDelegate* m_delegate = nullptr;
    Vec2 m_coinTarget;
    daily_bonus::Today m_today;
    std::vector<Cell> m_cells;
    Node *m_frame = nullptr, *m_doneButton = nullptr;
    WeakRef<UI_DailyBonusReward> m_rewardDialog;
    bool m_closing = false;
};
