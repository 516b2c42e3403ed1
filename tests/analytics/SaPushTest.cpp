/*
 * Checks which reminders SaPush asks the host to show, and when, by moving the clock and reading
 * the host calls that follow. Weekly reminders carry a weekday, hour and minute, one-time ones a
 * delay in seconds, and both end in an id that a cancellation can name. Each look at the calls
 * uses them up, so an expected list covers only what happened since the look before.
 */
#include "analytics/SaPush.h"

#include "analytics/AnalyticsTest.h"
#include "common/LocalizedMgr.h"
#include "rules/Player.h"

namespace {

class SaPushTest : public AnalyticsTest {
protected:
    SaPushTest() {
        LocalizedMgr::setLanguages("en", "xdata/");
        LocalizedMgr::getInstance()->reloadLocalizedStrings();
    }

    // "text delay id" of each one-time reminder.
    Lines reminders() {
        Lines lines = received("setNotificationNew");
        // Drops the method name and closes the gap left by an empty argument: "setNotificationNew
        // Hi  60 11009" becomes "Hi 60 11009".
        for (std::string& line : lines) line = std::regex_replace(line, std::regex("^\\w+ (.*)  "), "$1 ");
        return lines;
    }

    SaPush push;
};

TEST_F(SaPushTest, APausePlansTheWeekAndAReturnCancelsIt) {
    // Weekdays run from 1 for Sunday to 7 for Saturday, so the evenings are Monday to Friday. The
    // ids rise by 100 from 11013 to 12313.
    const struct {
        const char* occasion;
        const char* when;
        int id;
    } plan[] = {
        {"noon", "1 12 30", 11013},    {"noon", "2 12 30", 11113},    {"noon", "3 12 30", 11213},
        {"noon", "4 12 30", 11313},    {"noon", "5 12 30", 11413},    {"noon", "6 12 30", 11513},
        {"noon", "7 12 30", 11613},    {"evening", "2 20 30", 11713}, {"evening", "3 20 30", 11813},
        {"evening", "4 20 30", 11913}, {"evening", "5 20 30", 12013}, {"evening", "6 20 30", 12113},
        {"weekend", "7 16 0", 12213},  {"weekend", "1 16 0", 12313},
    };
    push.pause();
    const Lines planned = received(".*Notification.*");
    ASSERT_EQ(planned.size(), std::size(plan));

    // A return first cancels 11002, though this pause did not plan it.
    Lines cancellations{"cancelNotificationNew 11002"};
    for (size_t i = 0; i < planned.size(); ++i) {
        int matches = 0;
        for (int number = 1; number <= 5; ++number) {
            const auto text =
                LocalizedMgr::getLocalizedString(fmt::format("wakeUpText_{}_{}", plan[i].occasion, number));
            // Which of the five texts is picked is left open, but exactly one must fit.
            matches += planned[i] == fmt::format("setWeekNotification {}  {} {}", text, plan[i].when, plan[i].id);
        }
        EXPECT_EQ(matches, 1) << planned[i];
        cancellations.push_back(fmt::format("cancelNotificationNew {}", plan[i].id));
    }
    push.resume();
    EXPECT_EQ(received(".*Notification.*"), cancellations);
}

TEST_F(SaPushTest, CountsTodaysPausesAndThoseWithinTwoSecondsOnce) {
    // Each wait counts from the previous pause. The pause at 2 seconds joins the first; the one at
    // 3 seconds is too far from the first to join it and makes 2; a day later the count starts
    // again at 1.
    const std::pair<double, int> pauses[] = {{0, 1}, {2, 1}, {1, 2}, {24 * 3600, 1}};
    for (const auto& [wait, count] : pauses) {
        plinvo::Clock::advance(wait);
        push.pause();
        EXPECT_EQ(Store::shared().getInt("SaPush_PauseTimes"), count);
        EXPECT_EQ(received("setWeekNotification").size(), 14u);
    }
}

TEST_F(SaPushTest, TheTestersBurstShowsEveryTextOnce) {
    SaPush::isTestOn = true;
    // The test flag alone plans nothing. The tester's button is needed too, and then a second
    // pause adds no second burst.
    push.pause();
    EXPECT_EQ(reminders(), Lines{});

    services().set("tester", "testButton");
    push.pause();
    push.pause();
    const Lines burst = reminders();
    ASSERT_EQ(burst.size(), 15u);
    for (int n = 0; n < 15; ++n) {
        EXPECT_TRUE(burst[n].ends_with(fmt::format(" {0} {0}", n))) << burst[n];
        EXPECT_FALSE(burst[n].starts_with("wakeUpText")) << burst[n];
    }
}

TEST_F(SaPushTest, AReminderThatFellDueIsReportedOnce) {
    Lines reports;
    plinvo::ZembraSta::getInstance()->setListener([&](const std::string& report) { reports.push_back(report); });
    // The reminder due 3599 seconds ago is reported with the return time 10000, the one due 3600
    // seconds ago with 0. One still ahead and one cancelled stay silent.
    plinvo::Clock::set(10'000);
    SaPush::SetAwakenPushTime(11002, 10'000 - 3599);
    SaPush::SetAwakenPushTime(11603, 10'000 - 3600);
    SaPush::SetAwakenPushTime(11003, 10'001);
    SaPush::SetAwakenPushTime(11103, 9'000);
    SaPush::CancelAwakenPush(11103);
    push.Start();
    push.resume();
    EXPECT_EQ(reports, (Lines{"pushAwoke 2 6401 10000", "pushAwoke 3 6400 0"}));
}

TEST_F(SaPushTest, OneTimeRemindersFallOnTheirLocalTimes) {
    // The bonus falls on the next day at the same time, held between 9:00 and 21:00: from 8:00
    // that is 25 hours, from 23:00 it is 22. The others have a fixed minute, 20:25 or Saturday
    // 12:45, and once it has struck they wait for the next one.
    constexpr int kHour = 3600, kDay = 24 * kHour;
    const struct {
        int day, hour, minute;  // in December 2026, whose 19th is a Saturday
        void (*plan)();
        size_t count;
        int firstDelay, firstId;
    } cases[] = {
        {16, 8, 0, [] { SaPush::SetDailyBonusPush(false); }, 1, 25 * kHour, 11003},
        {16, 20, 59, [] { SaPush::SetDailyBonusPush(false); }, 1, kDay, 11003},
        {16, 23, 0, [] { SaPush::SetDailyBonusPush(false); }, 1, 22 * kHour, 11003},
        {16, 20, 24, SaPush::SetWeaklyTipPush, 30, 60, 11009},
        {16, 20, 25, SaPush::SetWeaklyTipPush, 30, kDay, 11009},
        {19, 12, 44, SaPush::SetSaturdayTipPush, 4, 60, 11012},
        {19, 12, 45, SaPush::SetSaturdayTipPush, 4, 7 * kDay, 11012},
        {20, 12, 45, SaPush::SetSaturdayTipPush, 4, 6 * kDay, 11012},
    };
    for (const auto& example : cases) {
        setClock(2026, 12, example.day, example.hour, example.minute);
        example.plan();
        const Lines planned = reminders();
        ASSERT_EQ(planned.size(), example.count);
        EXPECT_TRUE(planned[0].ends_with(fmt::format(" {} {}", example.firstDelay, example.firstId))) << planned[0];
    }
}

TEST_F(SaPushTest, SomeRemindersWaitForWhatThePlayerDidToday) {
    const auto planAll = [this] {
        SaPush::UpdatePausePush();
        SaPush::SetDailyGoalsTipPush();
        SaPush::SetMiddayTipPush();
        Lines lines = reminders();
        for (std::string& line : lines) line = std::regex_replace(line, std::regex("^.* (\\d+ \\d+)$"), "$1");
        return lines;
    };
    setClock(2026, 12, 16, 20, 0);
    push.quit();
    EXPECT_EQ(planAll(), Lines{});

    setClock(2026, 12, 16, 20, 15);
    push.quit();
    rules::player().setTodayMergeNumberCount(250);
    rules::player().setPlayTimes(1);
    // Counted from 20:15, 600 seconds lead to 20:25 today and 59400 to 12:45 tomorrow, which is
    // 58800 away in the last check.
    EXPECT_EQ(planAll(), (Lines{"180 11002", "600 11010", "59400 11011"}));

    // The pauses have been spent, and the goals' minute has passed.
    setClock(2026, 12, 16, 20, 25);
    EXPECT_EQ(planAll(), Lines{"58800 11011"});
}

}  // namespace
