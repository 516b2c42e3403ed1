/*
 * Checks the daily challenge calendar and the trophy rows built from won months. A test sets the
 * clock and records wins before it creates the screen, since the day the screen opens on depends
 * on both. It then taps nodes found by name and reads the chosen day from the "date" label. Where
 * no clock is set, the expected dates take 2026/12/16 as today, which puts July to December within
 * reach.
 */
#include <chrono>

#include "common/UI_Creator.h"
#include "game/UI/daily/DailyTest.h"
#include "game/UI/daily/UI_ChallengeTableViewCell.h"
#include "game/UI/daily/UI_ChallengeTableViewLayer.h"
#include "game/UI/daily/UI_ChallengeTitleTableViewCell.h"
#include "game/UI/daily/UI_DailyChallengeScene.h"
#include "game/UI/events/UI_CollectionDescDialog.h"

namespace {

class Challenge : public DailyTest {
protected:
    Challenge() { player.setFirstShowActionGuide(2, true); }

    static void win(int year, int month, int firstDay, int lastDay) {
        for (int day = firstDay; day <= lastDay; ++day) StatisticsMgr::setChallengeData(year, month, day, false);
    }
    // With a day of 0 the last argument is false and the screen picks its own day; with a day
    // given it is true, as on the return from that day's game.
    static void open(int year = 0, int month = 0, int day = 0) {
        stage()->removeAllChildren();
        stage()->add(UI_DailyChallengeScene::create(year, month, day, day > 0));
        frame();
    }
    static void press(std::string_view name) {
        tap(onStage(name));
        wait(0.7f);
    }
    static std::string date() { return onStage<Label>("date")->getText(); }
};

TEST_F(Challenge, EveryDayStandsUnderItsWeekday) {
    using namespace std::chrono;
    // 2000 is a leap year and 2100 is not, so the century rule is covered both ways.
    for (const int number : {2000, 2024, 2025, 2026, 2100}) {
        for (unsigned index = 1; index <= 12; ++index) {
            const ChallengeMonth shown{number, static_cast<int>(index)};
            const year_month reference{year(number), month(index)};
            ASSERT_EQ(day(shown.dayCount()), (reference / last).day());
            int row = 0;
            for (int date = 1; date <= shown.dayCount(); ++date) {
                const int column = static_cast<int>(weekday(sys_days(reference / date)).c_encoding());
                // A Sunday encodes as 0 and opens a new row, except when the month starts on it.
                // In 2026/2 the 1st is a Sunday and stays in row 0, and the 8th opens row 1.
                row += date > 1 && column == 0;
                ASSERT_EQ(shown.placeOf(date), (ChallengeMonth::Place{row, column}))
                    << number << '/' << index << '/' << date;
            }
        }
    }
}

TEST_F(Challenge, TheArrowsReachSixMonthsAcrossALeapDayAndAYearsEnd) {
    setClock(2028, 3, 1);
    open();
    EXPECT_FALSE(onStage("later")->isVisible());
    // On 2028/3/1 the 2nd is still to come, so tapping it leaves the 1st chosen.
    press("day2");
    EXPECT_EQ(date(), "2028/3/1");
    for (const char* expected : {"2028/2/29", "2028/1/31", "2027/12/31", "2027/11/30", "2027/10/31"}) {
        press("earlier");
        EXPECT_EQ(date(), expected);
    }
    EXPECT_FALSE(onStage("earlier")->isVisible());
    press("later");
    EXPECT_EQ(date(), "2027/11/30");
}

TEST_F(Challenge, OpensOnTheLatestDayThatIsNotWon) {
    win(2026, 12, 10, 16);
    open();
    EXPECT_EQ(date(), "2026/12/9");
    win(2026, 12, 1, 9);
    win(2026, 11, 21, 30);
    open();
    EXPECT_EQ(date(), "2026/11/20");
    EXPECT_EQ(onStage<Label>("progress")->getText(), "10/30");
}

TEST_F(Challenge, AWinThatLeavesNoOpenDayMovesToAMonthWithOne) {
    win(2026, 12, 1, 16);
    open(2026, 12, 3);
    // December is won up to today, so the screen first shows the 16th and within two seconds moves
    // on to November. There is no cup yet, because the 17th to the 31st are not won.
    EXPECT_EQ(date(), "2026/12/16");
    wait(2);
    EXPECT_EQ(date(), "2026/11/30");
    EXPECT_FALSE(player.getIsGetOneCup());

    setClock(2027, 1, 2);
    // These wins complete December, so opening it gives the cup and posts the refresh exactly
    // once.
    win(2026, 12, 17, 31);
    const NoticeCounter refreshes("EVENT_REFRESH_MAIN_PAGE_CHALLENGE_DATA");
    open(2026, 12, 31);
    EXPECT_TRUE(player.getIsGetOneCup());
    EXPECT_EQ(refreshes.count, 1);
    wait(5);
    EXPECT_EQ(date(), "2027/1/2");
}

TEST_F(Challenge, WithEverythingWonItStays) {
    for (int month = 7; month <= 12; ++month)
        win(2026, month, 1, month == 12 ? 16 : ChallengeMonth{2026, month}.dayCount());
    open(2026, 9, 4);
    wait(5);
    EXPECT_EQ(date(), "2026/9/30");
}

TEST_F(Challenge, AGameOfAMonthThatHasLeftTheCalendarIsPassedOver) {
    win(2026, 6, 20, 20);
    open(2026, 6, 20);
    EXPECT_EQ(date(), "2026/12/16");
    press("day4");
    EXPECT_EQ(date(), "2026/12/4");
}

TEST_F(Challenge, OnlyAWonTrophyOpensItsDialog) {
    const ChallengeData won{.year = 2026, .month = 10, .wonDays = 31, .daysInMonth = 31};
    const ChallengeData unwon{.year = 2026, .month = 8, .wonDays = 30, .daysInMonth = 31};
    auto* row = stage()->add(UI_ChallengeTableViewCell::create(0, {won, won}));
    const Vec2 left{187, 240}, right{562, 240};
    row->SetData({won, won});
    // The second filling empties the right slot, which held a won month, so a tap there would
    // reveal an entry left over from before. The left slot has 30 of 31 days won, one short of a
    // trophy.
    row->SetData({unwon});
    tap(left);
    tap(right);
    EXPECT_FALSE(UI_CollectionDescDialog::instance);

    row->SetData({unwon, won});
    tap(right);
    EXPECT_TRUE(UI_CollectionDescDialog::instance);
}

TEST_F(Challenge, TheTrophyListOfItsOwnStartsWithThisYearAndOpensAWonMonth) {
    setClock(2026, 1, 20);
    player.setStartChallengeTime(static_cast<double>(plinvo::Clock::now()));
    win(2026, 1, 1, 31);
    stage()->add(UI_Creator::createChallengeTableViewLayer());
    frame();
    std::vector<Node*> rows;
    for (const auto& node : QHUtils::GetAllChildren(runningScene(), true))
        if (dynamic_cast<UI_ChallengeTitleTableViewCell*>(node.get()) ||
            dynamic_cast<UI_ChallengeTableViewCell*>(node.get()))
            rows.push_back(node.get());
    ASSERT_GE(rows.size(), 2u);
    // Sorts the rows from the top of the screen down, so that the title can be expected first
    // whatever the order in the node tree.
    std::ranges::sort(rows, std::greater{}, [](const Node* row) { return row->worldPosition().y; });
    ASSERT_TRUE(dynamic_cast<UI_ChallengeTitleTableViewCell*>(rows[0]));
    ASSERT_TRUE(dynamic_cast<UI_ChallengeTableViewCell*>(rows[1]));

    tap(rows[1]->worldPosition() + Vec2{187, 240});
    EXPECT_TRUE(UI_CollectionDescDialog::instance);
}

}  // namespace
