// The postcard event's screen: the level path between a title bar and the start button. The hall's page and the
// dialog of the three-tab hall both build it on themselves.
#pragma once

#include "Prelude.h"
#include "game/UI/events/Countdown.h"

class PostcardPath;

class PostcardScreen {
public:
    virtual ~PostcardScreen() = default;

    void toGuideMenuItem();
    void onBtnStartLevel();
    void onBtnStage() { onBtnStartLevel(); }
    void onBtnTestNext();
    virtual void onBtnBack() = 0;
    virtual void onBtnCup() = 0;

    // Starts the current level.
    void enterActivityGame();
    void showGuide();
    void showPostcardReward(int group);
    void refreshRedTip();
    void refreshTimeLabel();
    void activityEndTip();

    // The background that suits the event's pictures, and the path colours that suit a background.
    static int getBgId();
    static int getProgressId(int bgId);

protected:
    // What the player did first after the opening dialog led here; the numbers are reported.
    enum class Choice { StartLevel = 1, Cup = 2, Help = 3 };

    struct Form {
        bool isPage;
        const char* backPicture;
        // The bottom bar stands `barLift` above the banner, and with no banner still `barFloor` above the safe area.
        float barLift, barFloor;
    };

    PostcardScreen(Node& host, const Form& form) : m_host(host), m_form(form) {}

    void build(bool showRewardAfterBuild, bool fromGame);
    void observeEvent();
    void showGuideIfNew();
    void countDown(float dt);
    // Rebuilds the hall on the statistics page; true when that now shows the postcards.
    bool openCollection();
    void goHome();

    virtual void didChoose(Choice) {}
    // True when the screen showed an event that is over, and has been rebuilt for the next.
    virtual bool catchUpWithCalendar() { return false; }
    // Replaces the screen after the tester skipped a level.
    virtual void reopen(bool showReward) = 0;

    int m_activityId = -1;
    int m_lastDoneLevel = -1;
    bool m_fromGame = false;
    bool m_inputEnabled = true;
    Node* m_background = nullptr;
    Node* m_topBar = nullptr;
    Button* m_backButton = nullptr;
    Button* m_cupButton = nullptr;
    Button* m_startButton = nullptr;
    PostcardPath* m_path = nullptr;

private:
    void addBackground();
    void addTopBar();
    Node* addBottomBar();
    void addTesterButton(Node* bar);
    void initContentScrollView(float bottom, float top);
    void lockInputFor(float seconds, Callback then);

    Node& m_host;
    Form m_form;
    Countdown m_countdown;
    Node* m_cupRedDot = nullptr;
    Label* m_timeLabel = nullptr;
};
