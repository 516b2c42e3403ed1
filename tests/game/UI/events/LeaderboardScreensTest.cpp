/*
 * Checks the dialogs of the match and the collecting contest: their lists, the plate that carries
 * the player to a new place, and how they close. openMatch() and enterContest() build a board
 * whose scores put the player on an exact place, and store it before a dialog is created. The
 * tests then let time pass, look only at nodes that are shown, and count posted notices to see
 * that whatever waits for a closing is told once.
 */
#include "common/GameLanguages.h"
#include "common/Kit.h"
#include "game/UI/events/UI_CollectActOpenDialog.h"
#include "game/UI/events/UI_CollectActRankDialog.h"
#include "game/UI/events/UI_CollectActRewardDialog.h"
#include "game/UI/events/UI_CollectActTipsDialog.h"
#include "game/UI/events/UI_MatchDialog.h"
#include "game/UI/events/UI_MatchTableViewCell.h"
#include "game/events/EventFixture.h"
#include "game/model/GameModel.h"
#include "support/NoticeCounter.h"

namespace {

constexpr auto kByTotal = MatchSortType::TotalScore;

class LeaderboardScreensTest : public EventFixture {
protected:
    LeaderboardScreensTest() {
        setUpLanguages();
        QHUtilities::SetResourcePath();
        start(5);
        rules::player().setFirstShowActionGuide(0, true);
        rules::player().setJoinMatchGame(matches.getID(), true);
        contest.setFirstShowCollectActGuide();
    }

    // The last of that name (any name, if empty) and type that is shown.
    template <class T = Node>
    static T* shown(std::string_view name = {}, Node* within = stage()) {
        // Hidden nodes are skipped, so a null result means that the node is either absent or out
        // of view.
        T* found = nullptr;
        for (const auto& node : QHUtils::GetAllChildren(within, false)) {
            auto* match = dynamic_cast<T*>(node.get());
            if (match && match->isShown() && (name.empty() || match->getName() == name)) found = match;
        }
        return found;
    }

    // A missing row gives a text that no expectation matches, so the test fails with a message
    // instead of crashing. A row that exists must have a shown label of that name.
    static std::string textOn(Node* row, std::string_view name) {
        return row ? shown<Label>(name, row)->getText() : "(no row)";
    }

    // Opens the match with the player on place "to" and place "from" remembered as the earlier
    // one. Robots hold 100 to 9900 points: for place 37 the player gets 6350, and the 36 robots
    // from 6400 up stand above. The earlier place is set after the board is loaded, and both come
    // before the dialog, which compares them.
    UI_MatchDialog* openMatch(int from, int to, E_MatchOpenType type) {
        // Robots at whole hundreds, so that nobody ties.
        Leaderboard board{{0, {.totle_score = 10050.0f - 100.0f * static_cast<float>(to), .is_me = true}}};
        for (int id = 1; id < 100; ++id) board[id] = {.id = id, .totle_score = 100.0f * static_cast<float>(id)};
        leaderboard::save(board, leaderboard::Kind::Match, matchBoard.getLocalDataPath());
        matchBoard.loadData();
        matchBoard.setSelfMatchGameOrder(from, kByTotal);
        return stage()->add(UI_MatchDialog::create(type));
    }

    // The robots hold 490, 480 ... 10 items, and the player just enough for that place.
    void enterContest(int place, double secondsLeft = 3600) {
        // The contest ends 86400 seconds after its trigger, so the trigger is put just far enough
        // back: with 2.5 seconds left it lies 86397.5 seconds in the past.
        contest.setTriggerCollectActInfo(contest.getNowTime() - 86400 + secondsLeft);
        // For place 20 the player holds 305 items, and the 19 robots with 310 to 490 stand above.
        Leaderboard board{{0, {.totle_score = 505.0f - 10.0f * static_cast<float>(place), .is_me = true}}};
        for (int id = 1; id < 50; ++id) board[id] = {.id = id, .totle_score = 10.0f * static_cast<float>(id)};
        contestBoard.saveDataFromMap(contest.getCurCollectActId(), board);
        contest.setJoinedCollectAct(contest.getCurCollectActId(), true);
    }
};

TEST_F(LeaderboardScreensTest, TheMatchPlateLandsOnThePlayersRowAndGivesTheListBack) {
    for (const auto& [from, to] : {std::pair{100, 1}, {40, 37}, {2, 30}, {4, 3}, {90, 100}}) {
        SCOPED_TRACE(testing::Message() << from << " to " << to);
        auto* dialog = openMatch(from, to, E_MatchOpenType::AfterGame);
        wait(0.4f);
        ASSERT_TRUE(shown("moveRow"));
        EXPECT_FALSE(shown<TableView>()->isTouchEnabled());
        // While the plate moves, the player's row in the list is hidden. The only "ownRow" on
        // stage is then the one on the plate, which the loop below relies on.
        EXPECT_FALSE(shown("ownRow", shown<TableView>()));
        Vec2 lastSeen;
        // Keeps the plate's position from the last frame before it vanishes. It has to be within 2
        // units of the list's own row, or the player would see a jump at the change.
        for (int i = 0; i < 180 && shown("moveRow"); ++i, frame()) lastSeen = shown("ownRow")->worldPosition();

        ASSERT_FALSE(shown("moveRow"));
        EXPECT_EQ(textOn(shown("ownRow"), "place"), std::to_string(to));
        EXPECT_LT(lastSeen.distanceTo(shown("ownRow")->worldPosition()), 2);
        EXPECT_TRUE(shown<TableView>()->isTouchEnabled());
        // Showing the climb uses up the rank change, so it is not played again.
        EXPECT_FALSE(matchBoard.checkRankChange());
        dialog->removeFromParent();
    }
}

TEST_F(LeaderboardScreensTest, ThePlayersRowShowsWhenThereWasNoRowToMoveFrom) {
    // Place 150 lies beyond the 100 rows of the board, so the plate has nowhere to start and the
    // list shows the player at once.
    auto* dialog = openMatch(150, 20, E_MatchOpenType::FromHall);
    wait(0.5f);
    EXPECT_FALSE(shown("moveRow"));
    dialog->scrollToRow(19, false);
    EXPECT_EQ(textOn(shown("ownRow", shown<TableView>()), "place"), "20");
}

TEST_F(LeaderboardScreensTest, ARowThatHidThePlayerShowsTheNextEntry) {
    auto* row = UI_MatchTableViewCell::create(0);
    row->SetData(0, {.is_me = true, .rank = 1}, true);
    EXPECT_FALSE(row->background()->isVisible());
    // The table reuses its rows, so one that was hidden for the player must become visible again
    // for somebody else.
    row->SetData(7, {.rank = 8}, true);
    EXPECT_TRUE(row->background()->isVisible());
}

TEST_F(LeaderboardScreensTest, TheEndOfTheMatchLetsAWaitingGameGoOnOnce) {
    for (const bool tapped : {false, true}) {
        NoticeCounter closed("GAME_MATCH_DIALOG_CLOSED");
        openMatch(9, 5, E_MatchOpenType::AfterGame);
        wait(0.5f);
        if (tapped) tap(shown<Button>());
        // Closing by the button posts the notice at once. The two end events that follow must then
        // add nothing, while without the tap they must add exactly one.
        EXPECT_EQ(closed.count, tapped);
        Notifications::post("EVENT_ACTIVITY_END");
        Notifications::post("EVENT_ACTIVITY_END");
        wait(0.6f);
        EXPECT_EQ(closed.count, 1);
        EXPECT_FALSE(shown<UI_MatchDialog>());
    }
}

TEST_F(LeaderboardScreensTest, ThePlayersRowIsPinnedWhileItIsOutOfSight) {
    enterContest(20);
    auto* dialog = stage()->add(UI_CollectActRankDialog::create(E_CollectActOpenType::FromHall));
    wait(0.5f);
    EXPECT_FALSE(shown("selfRowBar"));
    // Place 20 is row 19, counted from 0. The pairs lie on both sides of the point where that row
    // leaves the view, once above it and once below.
    for (const auto& [row, pinned] : {std::pair{16, true}, {17, false}, {20, false}, {21, true}}) {
        dialog->scrollToRow(row, false);
        EXPECT_EQ(shown("selfRowBar") != nullptr, pinned) << row;
    }
}

TEST_F(LeaderboardScreensTest, AfterAGameTheItemsFlyInAndOnlyABetterPlaceClimbs) {
    const struct {
        int from, to, gained, flying;
        // The plate appears when the place is better or unchanged and is left out only when it got
        // worse.
        bool plate;
    } cases[] = {{30, 4, 257, 10, true}, {12, 12, 3, 3, true}, {9, 7, 0, 0, true}, {5, 8, 4, 0, false}};
    for (const auto& [from, to, gained, flying, plate] : cases) {
        SCOPED_TRACE(testing::Message() << from << " to " << to);
        enterContest(to);
        contestBoard.setCollectActRank(contest.getCurCollectActId(), from);
        GameModel::getInstance()->setCollectActResNum(gained);
        auto* dialog = stage()->add(UI_CollectActRankDialog::create(E_CollectActOpenType::AfterGame));
        wait(0.2f);
        const int score = 505 - 10 * to;
        EXPECT_EQ(std::ranges::count(dialog->getChildren(), "flyingItem", [](const auto& n) { return n->getName(); }),
                  flying);
        ASSERT_EQ(shown("moveRow") != nullptr, plate);
        // Starts with the final score so that the check after the loop also holds for the case
        // without a plate.
        std::string onPlate = std::to_string(score);
        // The plate starts with the score from before the game and counts up. On place 4 that is
        // 465 - 257 = 208 at first and 465 at the end.
        if (plate) EXPECT_EQ(textOn(shown("moveRow"), "score"), std::to_string(score - gained));
        for (int i = 0; i < 480 && shown("moveRow"); ++i, frame()) onPlate = textOn(shown("moveRow"), "score");

        EXPECT_EQ(onPlate, std::to_string(score));
        EXPECT_EQ(textOn(shown("ownRow", shown<TableView>()), "place"), std::to_string(to));
        EXPECT_TRUE(shown<TableView>()->isTouchEnabled());
        dialog->removeFromParent();
    }
}

TEST_F(LeaderboardScreensTest, TheContestsEndClosesItsDialogsOnlyInTheHall) {
    enterContest(20, 2.5);
    NoticeCounter next("EVENT_PROCESS_HALL_NEXT_POP");
    // The weak reference becomes null if this dialog closes too, and textOn() would then report a
    // missing row.
    const WeakRef<Node> afterGame = stage()->add(UI_CollectActRankDialog::create(E_CollectActOpenType::AfterGame));
    stage()->add(UI_CollectActRankDialog::create(E_CollectActOpenType::FromHall));
    stage()->add(UI_CollectActTipsDialog::create(0));
    stage()->add(UI_CollectActOpenDialog::create(0));
    wait(4);
    // Three dialogs opened in the hall close, but only two notices come from them. The one opened
    // after a game stays and its countdown rests at zero.
    EXPECT_EQ(next.count, 2);
    EXPECT_FALSE(UI_CollectActRankDialog::instance || UI_CollectActTipsDialog::getInstance() ||
                 UI_CollectActOpenDialog::instance);
    EXPECT_EQ(textOn(afterGame, "timeLeft"), "00:00:00");
}

TEST_F(LeaderboardScreensTest, ThePrizeDialogShowsThePrizeAndClosesOnceAfterAMoment) {
    for (const auto& [place, withFrame, items] : {std::tuple{2, false, 2u}, {1, true, 3u}}) {
        enterContest(place);
        NoticeCounter next("EVENT_PROCESS_HALL_NEXT_POP"), newFrame("EVENT_HEADSCULPTURECLOSE");
        stage()->add(UI_CollectActRewardDialog::create(withFrame));
        wait(0.3f);
        // A tap this early must not close the dialog, as the prize has not been shown yet.
        tap(winCentre());
        EXPECT_FALSE(shown("rewardRow"));
        wait(1.5f);
        ASSERT_TRUE(shown("rewardRow"));
        EXPECT_EQ(shown("rewardRow")->getChildren().size(), items);
        EXPECT_EQ(shown<Label>({}, shown("rewardRow"))->getText(), place == 1 ? "+100" : "+50");
        // The second tap comes while the dialog is closing and must not post the notices again.
        tap(winCentre());
        tap(winCentre());
        wait(0.5f);
        EXPECT_EQ(next.count, 1);
        EXPECT_EQ(newFrame.count, withFrame);
        EXPECT_FALSE(UI_CollectActRewardDialog::instance);
    }
}

}  // namespace
