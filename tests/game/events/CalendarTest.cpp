/*
 * Moves a simulated clock through the event calendar and checks what the managers make of it:
 * stored records, postcards, the change from one event to the next, the shipped tables and the
 * renumbering of old progress. Starting again resets the managers, so whatever is still there
 * afterwards came from storage. Time passes for them only when they are ticked, which is why a
 * clock change is followed by a tick or a new start.
 */
#include "game/events/EventFixture.h"

namespace {

using CalendarTest = EventFixture;
constexpr int kDecember2026 = 11;

TEST_F(CalendarTest, RecordsLoadAndSaveInTheirStoredForm) {
    // A record is an id, its flags split by bars and a reward of five numbers split by stars;
    // semicolons part the records. In the last case the unreadable flag `x` becomes 0, and a
    // reward with two of its five numbers is zeroed whole, its leading 5 included.
    const struct {
        const char *why, *stored, *saved;
    } cases[] = {
        {"flags and rewards", "12,1|0,12*0*99*0*0;101,,101*1*7*2*1", "12,1|0,12*0*99*0*0;101,,101*1*7*2*1"},
        {"an empty record is dropped", "101,;5,0", "5,0"},
        {"the first duplicate wins", "5,1;5,0", "5,1"},
        {"a short reward reads as zeros", "5,x|1,5*1", "5,0|1,0*0*0*0*0"},
    };
    for (const auto& [why, stored, saved] : cases)
        EXPECT_EQ(formatActivityRecords(parseActivityRecords(stored)), saved) << why;
}

TEST_F(CalendarTest, EveryOtherGroupOfSevenEarnsAPostcardThatSurvivesARestart) {
    start(16);
    ASSERT_EQ(activities.getID(), kDecember2026);
    std::vector<int> groupEnds;
    for (int level = 1; level <= 49; ++level)
        if (activities.endLevel(level)) groupEnds.push_back(level);
    // Seven groups end, but the four rewards expected below mean that groups one, three, five and
    // seven pay, at levels 7, 21, 35 and 49.
    EXPECT_EQ(groupEnds, (std::vector{7, 14, 21, 28, 35, 42, 49}));
    EXPECT_EQ(rules::player().getFinishActiveGameTimes(), 1);

    // Only the file is left, as earlier versions kept it.
    Store::shared().remove("ACTIVITY_DATA_BACKUP");
    start(16);
    EXPECT_TRUE(activities.isComplete());
    EXPECT_TRUE(activities.getIsTips());
    EXPECT_EQ(activities.getCurrentRewardCount(), 4);
}

TEST_F(CalendarTest, AFestivalRollsOverByItselfAfterItsLastSecond) {
    int starts = 0;
    const auto observer = Notifications::observe("EVENT_ACTIVITY_START", [&] { ++starts; });
    start(16);
    activities.startActivity();
    // Midnight itself still belongs to the old event; the next one begins a second later.
    setClock(2027, 1, 1, 0);
    tick();
    EXPECT_EQ(std::pair(activities.getID(), starts), std::pair(kDecember2026, 1));

    plinvo::Clock::advance(1);
    tick();
    // The second tick must find nothing left to do, or the start notice would be counted three
    // times.
    tick();
    EXPECT_EQ(std::pair(activities.getID(), starts), std::pair(kDecember2026 + 1, 2));
    EXPECT_TRUE(activities.getIsOpen() && activities.getStartTips());
    EXPECT_EQ(matches.getID(), -1);
}

TEST_F(CalendarTest, AnOldSaveWaitsForItsEndDialogAndStartsAtEight) {
    start(4);
    activities.startActivity();
    const int id = activities.getID();
    // One second past the end. At this data version the event stays current, even across the
    // restart below, until `endActivity` is called.
    plinvo::Clock::set(static_cast<double>(activities.getEndTime() + 1));
    tick();
    start(4);
    EXPECT_TRUE(activities.getEndTips());
    EXPECT_EQ(activities.getID(), id);

    activities.endActivity();
    tick();
    EXPECT_EQ(activities.getID(), id + 1);
    EXPECT_FALSE(activities.getIsOpen());
    // The next event is already current but closed, and opens only once these eight hours have
    // passed.
    plinvo::Clock::advance(8 * 3600);
    tick();
    EXPECT_TRUE(activities.getIsOpen());
}

TEST_F(CalendarTest, TheShippedCalendarsHaveNoGapAndEveryLevelHasAGoal) {
    for (const char* name : {"activity_festival_cfg.txt", "activity.txt", "activity_rank_cfg.txt"}) {
        const EventSchedule schedule(events::readTable(name));
        // The next line reads through this result, so the test has to stop here if there is no
        // first event.
        ASSERT_TRUE(schedule.find(0)) << name;
        int64_t end = schedule.find(0)->firstDay;
        EXPECT_LE(end, events::parseLocalTime("2026-01-01 00:00:00"));
        for (const ScheduledEvent& event : schedule.events()) {
            ASSERT_EQ(event.firstDay, end) << name << " " << event.id;
            ASSERT_EQ(event.levels.size(), event.type == kPostCardEvent ? 49u : 0u);
            // Adding whole days gives the moment at which the next event must begin; a gap or an
            // overlap shows up as a different `firstDay`.
            end += event.days * 86400;
        }
        EXPECT_GE(end, events::parseLocalTime("2038-01-01 00:00:00"));
        // The calendar must outlast the start of 2038 and still end within a signed 32-bit count
        // of seconds, which runs out later that January.
        EXPECT_LE(end, std::numeric_limits<int32_t>::max());
    }
    start(16);
    std::set<int> goals;
    for (int level = 1; level <= 49; ++level) {
        const int goal = activities.getActivityCollectType(kDecember2026, level);
        goals.insert(goal);
        // Goals 1 and 2 come with a parameter, goal 3 without.
        EXPECT_EQ(activities.getActivityGameParam(kDecember2026, level).empty(), goal == 3) << level;
    }
    EXPECT_EQ(goals, (std::set{1, 2, 3}));
}

TEST_F(CalendarTest, DataVersionThreeMovesItsProgressOnce) {
    // Old event 4 showed picture set 2, and 95 was the first match of the medal series; 9999 never existed.
    Saved<std::string>{"ACTIVITY_DATA_BACKUP"}.set("4,1|1,4*0*10*0*0;95,,95*1*20*2*1;9999,1");
    start(3);
    const std::string moved = Saved<std::string>{"ACTIVITY_DATA_BACKUP"}.get();
    // The id is replaced both at the head of the record and inside its reward, so 4 becomes 2 in
    // two places. The unknown 9999 is carried along untouched.
    EXPECT_TRUE(moved.starts_with("2,1|1,2*0*10*0*0;11,0|0") && moved.ends_with(";9999,1")) << moved;
    EXPECT_TRUE(Saved<std::string>{"MATCH_DATA_BACKUP"}.get().starts_with("0,,0*1*20*2*1"));
    // A second start must not move anything again, or the new id 2 would be taken for an old one.
    start(3);
    EXPECT_EQ(Saved<std::string>{"ACTIVITY_DATA_BACKUP"}.get(), moved);
}

}  // namespace
