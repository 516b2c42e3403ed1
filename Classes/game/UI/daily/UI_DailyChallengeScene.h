// The hall's daily-challenge page: a month's calendar under its trophy. Bodies are in challenge/.
#pragma once

#include "common/TabView.h"
#include "game/UI/daily/ChallengeCalendar.h"

// Shows one month at a time and starts the challenge of the selected day. m_offset picks the month
// from m_calendar, and the panel, start bar and trophy are rebuilt from it whenever it changes.
// After a first win the celebration runs on the same nodes, and may end by switching to another
// month that still has an open day.
class UI_DailyChallengeScene : public CustomPageNode {
public:
    static inline UI_DailyChallengeScene* instance = nullptr;

    // The date of the challenge just left, or zeros, and whether it was won for the first time.
    static UI_DailyChallengeScene* create(int year, int month, int day, bool justWon) {
        return make<UI_DailyChallengeScene>(year, month, day, justWon);
    }
    UI_DailyChallengeScene() { instance = this; }
    ~UI_DailyChallengeScene() override;
    bool init(int year, int month, int day, bool justWon);

    void onPageEnter() override;
    bool getIsFinshPop() const { return m_finishPop; }
    void setIsFinshPop(bool popped) { m_finishPop = popped; }

private:
    static constexpr char kWinMark[] = "UI/challenge/hglogo1.png";

    struct Day {
        Skeleton* ring;
        Node *number, *winMark;
    };

    // Page.cpp
    void addBackground();
    void initBaseUI();
    void initInsetUI();
    void initCanChallengeDate();
    void initBg();
    void addBoard(Node* board);
    void addTesterButton();
    void onBtnTestNext();
    void refreshRedTip();
    void onCollectBtn();
    void scheduleGuide(float wait, float blockSeconds);
    void showGuide();

    // Calendar.cpp
    ChallengeMonth shownMonth() const { return m_calendar.monthAt(m_offset); }
    void refreshInsetUI();
    void refreshCalendarUI();
    void addWeekdays();
    void addDay(int day);
    void refreshDateUI(int day);
    void toChooseWeekItem(int day);
    void toStartGame();
    void toChangeMonth(int step);
    void switchMonth(int offset);
    void playDateSwitchAnim(Sprite* oldTrophy, bool backward);

    // Celebration.cpp
    void celebrate();
    bool checkCanPlaySwitchAnim() const;
    void beginShow();
    void endShow();
    void markWonDay(bool marked);
    void flyToDayLable();
    void flyToDayLableCallBack();
    void showFlyCupAnim();
    void flyCupAnimFinishCallBack();

    // Today is read once, at construction, so a page left open past midnight keeps its old date.
    const ChallengeCalendar m_calendar{plinvo::Sta::today()};
    // The offset is 0 for the newest month and negative for earlier ones, down to
    // ChallengeCalendar::kEarliestOffset. Days count from 1.
    int m_offset = 0, m_selectedDay = 0, m_wonDay = 0;
    bool m_justWon = false, m_collectEnabled = true, m_finishPop = false;

    // Day n is at index n - 1. The pointers belong to nodes in m_panel, so the list must be
    // rebuilt whenever the panel is emptied.
    std::vector<Day> m_days;
    Node *m_redDot = nullptr, *m_leftArrow = nullptr, *m_rightArrow = nullptr;
    Sprite* m_trophy = nullptr;
    Vec2 m_trophyPlace, m_panelPlace;
    // The spares carry the old month away during a switch.
    Node *m_panel = nullptr, *m_sparePanel = nullptr, *m_startBar = nullptr, *m_spareBar = nullptr;
    Label *m_dateLabel = nullptr, *m_progressLabel = nullptr;
    WeakRef<Node> m_holder, m_shade;
};
