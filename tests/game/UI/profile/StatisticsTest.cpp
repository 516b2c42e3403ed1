/*
 * Checks the rows behind the statistics pages: months, scores, rewards and trophies. Most tests
 * fill in the data, ask for the rows and compare them as text or by index. The last drives the
 * dialog itself, where choosing a tab and drawing it are separate steps.
 */
#include "game/UI/profile/UI_StatisticsNewDialog.h"
#include "game/events/EventFixture.h"
#include "support/KitTest.h"

namespace {

class StatisticsTest : public EventFixture {
protected:
    StatisticsTest() {
        setUpLanguages();
        QHUtilities::SetResourcePath();
    }

    GameDataService& player = rules::player();
};

}  // namespace

TEST_F(StatisticsTest, MonthsArePairedUnderTheirYearFromFiveBeforeTheFirstLaunch) {
    // Writes each row as its entries followed by a bar, with a star at the current month.
    const auto history = [this](int firstYear, int firstMonth, int year, int month) {
        player.setStartChallengeTime(static_cast<double>(QHUtils::LocalDateToTimeStamp(firstYear, firstMonth, 15)));
        setClock(year, month, 20, 12);
        std::string text;
        for (const auto& row : challengeHistoryRows()) {
            for (const auto& entry : row) {
                text += fmt::format("{}{} ", entry.titleRow ? entry.year : entry.month, entry.currentMonth ? "*" : "");
            }
            text += "| ";
        }
        return text;
    };
    // From March 2024 the list reaches back five months to October 2023, and a pair never crosses
    // a year. In the last case five months before January 2025 is August 2024, still ahead of the
    // clock, so nothing is listed.
    EXPECT_EQ(history(2024, 3, 2024, 7), "2024 | 7* 6 | 5 4 | 3 2 | 1 | 2023 | 12 11 | 10 | ");
    EXPECT_EQ(history(2023, 12, 2023, 12), "2023 | 12* 11 | 10 9 | 8 7 | ");
    EXPECT_EQ(history(2025, 1, 2024, 1), "");
}

TEST_F(StatisticsTest, ScoresAreCutToWholeNumbersAndOlderPlayersHaveNoComboRow) {
    player.SetDiffVersion(16);
    // Rounding would give 123457; the cut gives 123456.
    player.setGameBestScoreByType(kPlayModelHard, GameBestScoreType::Week, 123456.9f);
    player.setMaxComboValue(kPlayModelHard, 8);
    std::string text;
    for (const auto& row : statisticsRows(kPlayModelHard)) text += row.key + "=" + row.value + " ";
    EXPECT_EQ(text,
              "dataGame_score1=0 dataGame_score4=123456 dataGame_score2=0 dataGame_score3=0 dataGame_score=0 "
              "dataGame_stage=1 statistics_combo=8 ");
    player.SetDiffVersion(8);
    EXPECT_EQ(statisticsRows(kPlayModelHard).size(), 6u);
}

TEST_F(StatisticsTest, PostcardsAndMedalsShareOneListNewestFirst) {
    start(3);
    // The third number of each reward is its time. Newest first that makes 3000, 2000, 1000: the
    // postcard of level 1 and the medal share the first row, and the older postcard has the second
    // to itself.
    activities.getCurrActivityData()->rewards = {{0, {activities.getID(), 0, 1000, 0, 0}},
                                                 {1, {activities.getID(), 1, 3000, 1, 0}}};
    matches.setActivityRewardData({{1, {.id = 1, .rewards = {{1, {1, 1, 2000, 3, 1}}}}}});
    const auto rows = rewardHistoryRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].at(0).level, 1);
    EXPECT_EQ(rows[0].at(1).resId, 99);
    EXPECT_EQ(rows[1].at(0).resId, activities.getResId());

    player.SetDiffVersion(4);
    EXPECT_EQ(rewardHistoryRows().size(), 1u);
}

TEST_F(StatisticsTest, OnlyOpeningTheTrophiesClearsTheirDot) {
    start(16);
    player.setIsGetOneCup(true);
    NoticeCounter dots("NOTIFICATION_COLLECTION_RED_DOT");
    auto* page = stage()->add(UI_StatisticsNewDialog::create(5, 9));
    frame();
    ASSERT_TRUE(page->getTableView());
    EXPECT_EQ(page->getTableView()->rowCount(), 7);

    // Choosing the tab does not yet show the trophies, and a refresh notice must not count as
    // seeing them; the redraw clears the dot.
    page->setTabIdx(1, 0);
    Notifications::post("EVENT_REFRESH_MAIN_PAGE_CHALLENGE_DATA");
    EXPECT_TRUE(player.getIsGetOneCup());
    page->updateUI();
    EXPECT_FALSE(player.getIsGetOneCup());
    EXPECT_EQ(dots.count, 1);

    // This tab is drawn without a table, so the old one must go.
    page->setTabIdx(2, 0);
    page->updateUI();
    EXPECT_FALSE(page->getTableView());
}
