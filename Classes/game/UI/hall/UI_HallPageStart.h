// The hall's first page: a row of entries to the challenge and the events, the logo, the buttons that continue or
// start a game, and small entries at the sides.
#pragma once

#include "common/TabView.h"

class ObtuseScrollView;

class UI_HallPageStart : public CustomPageNode {
public:
    static inline UI_HallPageStart* instance = nullptr;

    static UI_HallPageStart* create(Size pageSize) { return make<UI_HallPageStart>(pageSize); }
    UI_HallPageStart() { instance = this; }
    ~UI_HallPageStart() override;
    bool init(Size pageSize);

    void onPageEnter() override;

    // Where flying props land, in the world.
    Vec2 getContinueBtnPos() const;
    void refreshDailySpinVisible();

    // "1st", "12th", "23rd"; empty for no place.
    static std::string getRankStr(int place);
    // Which postcard, 1 to 5, stands for an event with these levels won.
    static int postcardNumber(const std::vector<int>& levelFlags);

private:
    // One entry of the centre row.
    struct Entry {
        Sprite *panel = nullptr, *pictureBg = nullptr;
        Button *pictureButton = nullptr, *playButton = nullptr;
        Label *title = nullptr, *caption = nullptr, *clock = nullptr;
    };

    void observeNotices();
    void addGameButtons(float top);
    void addTestButton();
    void refreshContinueInfo();
    void ContinueCallBack();
    static void StartCallBack();
    static void onTestButtonCallBack();
    void startClocks();

    // StartPageEntries.cpp
    void initCenterUI();
    static Entry makeEntry(const std::string& title, const std::string& caption, bool countsDown, const Callback& open);
    void makeChallengeEntry();
    void makePostcardEntry();
    void makeMatchEntry();
    void addScrollingRow();
    void refreshCenterButton();
    void refreshCenterButtonV3B();
    void showEventEntries(bool postcard, bool match);
    void placeEntries(Vec2 topCentre);
    void refreshPostCard();
    void refreshChallengeInfo();
    void refreshMatchRank();
    void toChallengeCallBack() const;
    void toPostcardCallBack() const;
    static void toMatchCallBack();

    // StartPageSides.cpp
    Button* addSideEntry(Sprite*& base, std::string_view name, Callback open);
    void addOfferEntry();
    void addSpinEntry();
    void addContestEntry();
    void refreshOffer();
    void refreshSpinRedDot();
    void refreshCollectActInfo();
    void refreshCollectActTime();
    void refreshFunctionButton();
    void tickContest();
    void toPromotionCallBack() const;
    static void toDailySpinCallBack();
    static void toCollectActCallBack();

    bool m_isV3B = false, m_isV16C = false;
    Button *m_continueBtn = nullptr, *m_newGameBtn = nullptr;
    Label *m_continueModeLabel = nullptr, *m_continueStageLabel = nullptr;

    Entry m_challenge, m_postcard, m_match;
    bool m_challengeDone = false;
    Sprite *m_trophy = nullptr, *m_postcardPicture = nullptr;
    Label* m_matchRankLabel = nullptr;
    ObtuseScrollView* m_centerScroll = nullptr;
    float m_centerTop = 0;

    bool m_isNewBundle = false, m_collectActEnabled = false, m_collectActRunning = false;
    Sprite *m_promotionBase = nullptr, *m_spinBase = nullptr, *m_spinRedDot = nullptr;
    Sprite *m_collectBase = nullptr, *m_collectRankBg = nullptr;
    Label *m_promotionTimeLabel = nullptr, *m_collectTimeLabel = nullptr, *m_collectRankLabel = nullptr;
    Skeleton* m_collectSpine = nullptr;
};
