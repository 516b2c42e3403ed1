// What the two leaderboards' screens share: a title, a countdown, a podium, the list with the player's pinned row, and
// the plate that carries that row to a new place. After a game it is an overlay with only the list and the button.
#pragma once

#include "game/UI/events/Countdown.h"
#include "game/UI/events/leaderboard/LeaderboardRow.h"

class LeaderboardDialog : public Layer {
public:
    static constexpr Size kRowSize{750, 145}, kTableSize{750, 725};

    void update(float dt) override;

    void refreshTimeLabel();
    void refreshTopPlayerInfo();
    // The offset that leaves a row 1.6 rows below the top of the view, as far as the list's ends allow.
    Vec2 getCellPos(int row) const;
    void scrollToRow(int row, bool animated);
    // The index of the player's entry; -1 without one.
    static int findSelfRank(const std::vector<Contestant>& list) { return leaderboard::placeOfPlayer(list) - 1; }

protected:
    struct ListLook {
        const char* ownBar;
        // Where a row stands inside that picture, when it is pinned or on the plate.
        float rowY;
        // How far the player's row may slip over the top edge before it is pinned.
        float pinSlack;
        // How far the list has scrolled when its top shade shows.
        float shadeSlack;
    };

    // The steps of `init`, in order.
    void addBackdrop(bool afterGame, const std::string& picture);
    void initTopBaseUI();
    void setTitle(Label* title);
    void addCountdown(double secondsLeft);
    void addListArea(float listTop, const ListLook& look);
    void scheduleGuide();
    // After a game the title and the clock stand this far below the top.
    void open(float titleDrop, float clockDrop);

    virtual LeaderboardRow* createRow(int index) const = 0;
    virtual void createTopPlayerInfo(Sprite* podium, int index) = 0;
    virtual std::string timeText(int seconds) const = 0;
    virtual Node* createGuide() const = 0;
    // Gives an entry the name and looks that the player has now.
    virtual void dressAsPlayer(Contestant& entry) const;
    virtual void didLoadList() = 0;
    virtual void didTouchRow(LeaderboardRow& row) {}
    virtual void didRunOutOfTime() {}
    virtual void didGoBack() = 0;
    virtual void didStartGame() {}
    virtual void resumeGame() = 0;
    void openProfile();

    void loadScrollView();
    // Shows or hides the player's pinned row, and lets the list reach under it only while it is hidden.
    void pinOwnRow(bool pinned);
    int rowCount() const { return static_cast<int>(m_rankList.size()); }
    // Null while that place is out of sight.
    LeaderboardRow* rowOf(int place) const;
    void showRowOf(int place, bool visible);
    void handBackToGame();

    // Locks the list, hides the row of place `to` and puts up the plate, showing `entry`.
    void raisePlate(const Contestant& entry, Vec2 at, int to);
    // Where the plate covers that place's row exactly; where it is, if the row is out of sight.
    Vec2 getAccurateMoveCellTargetPos(int place) const;
    // Gives the row of that place back to the list, and removes the plate.
    void finishRankChangeAnim(int place);

    bool m_afterGame = false, m_isGuidePending = false, m_isRankMoving = false;
    std::vector<Contestant> m_rankList;
    Contestant m_selfData;
    // Places count from 1: the player's, and the one that was shown last time.
    int m_selfOrder = 0, m_shownOrder = 0;
    int m_initialRow = 0;
    float m_topY = 0;

    std::array<Sprite*, 3> m_podiums{};
    Sprite *m_titleSprite = nullptr, *m_clockBg = nullptr, *m_selfRowBar = nullptr;
    Label* m_timeLabel = nullptr;
    Node* m_tableContainer = nullptr;
    TableView* m_tableView = nullptr;
    WeakRef<Sprite> m_moveRow;
    WeakRef<LeaderboardRow> m_moveRowCell;

private:
    Sprite* addShade(const char* hallPicture, Vec2 anchor);
    void placeShadesAndButton(float topShadeDrop, float shadeGap, float buttonDrop);
    void adjustUIByOpenType(float titleDrop, float clockDrop);
    LeaderboardRow* mountRow(Sprite* bar, const Contestant& entry) const;
    void createTableView();
    void fitListWindow();
    void didScroll();
    void setListLocked(bool locked);

    void toDoneMenuItem();
    void toCloseMenuItem();
    void toGuideMenuItem();
    void showGuide();
    void onSelectSelfEvent(const Notice& notice);
    void personDialogClose();

    ListLook m_look{};
    Countdown m_countdown;
    bool m_isInputEnabled = true, m_isSelfRowInView = false, m_hasHandedBack = false;
    Node *m_bgLayer = nullptr, *m_semiBlackBg = nullptr, *m_contentNode = nullptr;
    Sprite *m_listFrame = nullptr, *m_topShade = nullptr, *m_bottomShade = nullptr;
    // The part of the list's view that is drawn.
    ShapeNode* m_listWindow = nullptr;
    Button *m_backButton = nullptr, *m_infoButton = nullptr, *m_doneButton = nullptr;
    LeaderboardRow* m_selfRowCell = nullptr;
};
