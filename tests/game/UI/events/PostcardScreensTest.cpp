/*
 * Checks the postcard event: how many cards a number of finished levels unlocks, the path in the
 * hall, the flight of a card to the cup, the end dialog and the collection rows. Levels are
 * finished through the activity manager before a screen is created. The screens are then examined
 * through the description of their nodes, so a node can be found by its name, its text or its
 * picture.
 */
#include "common/GameLanguages.h"
#include "common/Kit.h"
#include "game/UI/events/UI_ActivityEndDialog.h"
#include "game/UI/events/UI_CollectionDescDialog.h"
#include "game/UI/events/UI_CollectionTableViewCell.h"
#include "game/UI/events/UI_HallPostCardLayer.h"
#include "game/events/EventFixture.h"
#include "support/NoticeCounter.h"

namespace {

class PostcardScreensTest : public EventFixture {
protected:
    PostcardScreensTest() {
        setUpLanguages();
        QHUtilities::SetResourcePath();
        start(16);
    }

    // Finishes the levels from 1 upwards. Calling it again with a higher number repeats the
    // earlier levels and adds to them, which the tests with growing numbers use.
    void win(int levels) {
        for (int level = 1; level <= levels; ++level) activities.endLevel(level);
    }

    // The shown nodes of that name, text or end of a picture path.
    static std::vector<Node*> shown(const std::string& what) {
        std::vector<Node*> found;
        for (const auto& node : QHUtilities::GetAllChildren(stage(), false)) {
            const NodeInfo info = node->describe();
            if (node->isShown() && (node->getName() == what || info.text == what || info.picture.ends_with(what))) {
                found.push_back(node);
            }
        }
        return found;
    }
};

TEST(EventOutcomeTest, CountsEachPostcardOneLevelEarlyAndStopsAtTheFirstGap) {
    // Cards come at 6, 20, 34 and 48 levels, each one level before a multiple of seven: 7, 21, 35
    // and 49.
    const std::pair<int, int> cardsAfterLevels[] = {{0, 0},  {5, 0},  {6, 1},  {19, 1}, {20, 2},
                                                    {33, 2}, {34, 3}, {47, 3}, {48, 4}, {49, 4}};
    for (const auto& [levels, cards] : cardsAfterLevels) {
        ActivityData record{.levelFlags = std::vector(49, 1)};
        // Clears the flag after the last finished level and leaves the later ones set, so they
        // must not be counted. With 5 levels it is index 5, and with 49 there is no gap to make.
        if (levels < 49) record.levelFlags[levels] = 0;
        EXPECT_EQ(EventOutcome::cardsShownFor(&record), cards) << levels;
    }
    EXPECT_EQ(EventOutcome::cardsShownFor(nullptr), 4);
}

TEST_F(PostcardScreensTest, ThePathUnlocksACardForEachGroupAndKeepsTheCurrentLevelInView) {
    // Seven cards stand for seven levels each, and a lock goes only when its group is complete: 48
    // levels make six groups and leave one lock.
    const std::pair<int, size_t> locksAfterLevels[] = {{0, 7}, {6, 7}, {7, 6}, {14, 5}, {48, 1}, {49, 0}};
    for (const auto& [levels, locks] : locksAfterLevels) {
        SCOPED_TRACE(levels);
        win(levels);
        stage()->removeAllChildren();
        stage()->addChild(UI_HallPostCardLayer::create(false, false));
        EXPECT_EQ(shown("cardLock").size(), locks);
        EXPECT_EQ(shown("startLevel").size(), levels < 49);
        EXPECT_EQ(shown("arrow.png").size(), levels < 49);
        // After the last level there is no current one to look for.
        if (levels == 49) continue;
        Node* current = shown(fmt::format("level{}", levels + 1)).at(0);
        EXPECT_TRUE(current->describe().pressable);
        EXPECT_TRUE(Rect({}, winSize()).contains(current->worldPosition()));
    }
}

TEST_F(PostcardScreensTest, TheCountdownStopsAtZero) {
    setClock(2026, 12, 31, 23);
    // Moves the clock to 23:58:59, with 61 seconds left until midnight, when the event ends. The
    // 200 seconds below run well past that point, and the countdown must not go below zero.
    plinvo::Clock::advance(3600 - 61);
    stage()->addChild(UI_HallPostCardLayer::create(false, false));
    EXPECT_EQ(shown("00h 01m").size(), 1u);
    for (int second = 0; second < 200; ++second) frame(1);
    EXPECT_EQ(shown("00h 00m").size(), 1u);
}

TEST_F(PostcardScreensTest, OnlyAPostcardFliesToTheCupAndOnlyOnce) {
    // With 14 levels no new postcard is due, as the first came at 6 and the second comes at 20.
    // With 21 there is one to fly.
    for (const auto& [levels, flights] : {std::pair{14, 0u}, {21, 1u}}) {
        win(levels);
        stage()->removeAllChildren();
        stage()->addChild(UI_HallPostCardLayer::create(true, true));
        wait(1.5f);
        const Node* ok = shown("OK").at(0);
        tap(ok);
        // The second tap must not send another card on its way.
        tap(ok);
        ASSERT_EQ(shown("pintuSp").size(), flights);
        if (flights) EXPECT_TRUE(shown("iconSp")[0]->describe().picture.ends_with("res_new/5/bg2.png"));
        wait(3.5f);
        EXPECT_TRUE(shown("pintuSp").empty());
    }
}

TEST_F(PostcardScreensTest, TheEndDialogTurnsOnePageForASwipeAndClosesOnce) {
    win(21);
    // The id is read before the clock moves on, because the activities change to another event
    // afterwards and the dialog still has to show the old one.
    const int eventId = activities.getID();
    setClock(2027, 1, 2, 12);
    stage()->addChild(UI_ActivityEndDialog::create(eventId, kPostCardEvent));
    EXPECT_NE(activities.getID(), eventId);
    wait(0.5f);
    // A swipe to the right on the first page stays there, 60 units are enough to turn a page, and
    // a long swipe of 300 to the left on the second page stays on it.
    const std::pair<float, const char*> swipes[] = {
        {200, "bian1.png"}, {-60, "bian2.png"}, {-300, "bian2.png"}, {60, "bian1.png"}};
    for (const auto& [distance, border] : swipes) {
        drag({375, 780}, {375 + distance, 780});
        wait(0.6f);
        EXPECT_NEAR(shown(border).at(0)->worldPosition().x, 375, 1) << distance;
    }

    NoticeCounter closed("EVENT_ACTIVITY_DIALOG_CLOSE");
    tap(shown("OK").at(0));
    tap(shown("close").at(0));
    // The notice waits until the dialog has gone, and tapping both buttons still gives only one.
    EXPECT_EQ(closed.count, 0);
    wait(1);
    EXPECT_EQ(closed.count, 1);
}

TEST_F(PostcardScreensTest, AReusedCollectionRowShowsAndOpensOnlyItsNewEntries) {
    const CollectionData postcard{.resId = 0, .name = "activity_name_0", .level = 3, .date = "2026.1.9"};
    const CollectionData medal{
        .activityId = 1, .resId = 99, .name = "activity_name_match", .level = 4, .date = "2026.2.1"};
    auto* row = stage()->add(UI_CollectionTableViewCell::create(0, {}));
    row->SetData({postcard, postcard});
    EXPECT_EQ(shown("res_new/0/bg4.png").size(), 2u);
    // The position is taken while the right slot is filled, because the next filling leaves
    // nothing there to find.
    const Vec2 rightSlot = shown("collected").at(1)->worldPosition();

    row->SetData({medal});
    tap(rightSlot);
    EXPECT_EQ(UI_CollectionDescDialog::instance, nullptr);
    tap(shown("collected").at(0));
    EXPECT_EQ(shown("Top 10").size(), 1u);
    // One medal picture is in the row and the other in the dialog that the tap opened.
    EXPECT_EQ(shown("huizhang_4.png").size(), 2u);
}

}  // namespace
