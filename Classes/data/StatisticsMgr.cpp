/*
 * Records challenges, scores and activity weeks in one StatisticsFile that all the static methods
 * share. Dates and week numbers become JSON pointers, and the values are read and written through
 * these. A score is booked three times, under its year, month and day, so totals need no summing
 * later. Changes stay in memory until a save; methods with a save flag let a caller make several
 * changes and write the file once.
 */
#include "data/StatisticsMgr.h"

#include "data/StatisticsFile.h"
#include "data/player/SavedRules.h"
#include "rules/QHUtilities.h"

namespace {

constexpr int kDaySeconds = 86400;
constexpr int kWeekDays = 7;
constexpr double kWeekSeconds = kWeekDays * kDaySeconds;
constexpr double kActivitySeconds = 6 * kDaySeconds;

// Despite its name this holds the moment the newest week ends, which is the earliest time after
// which another may start.
constexpr char kLastStart[] = "/activity/lastStart";
constexpr char kWeekCount[] = "/activity/count";
constexpr char kStartWeekday[] = "/activity/week";

// Loaded on first use, so that no early write can replace the history with an empty one.
StatisticsFile& file() {
    static StatisticsFile instance;
    return instance;
}

std::string ofDate(int year, int month, int day, const char* member) {
    return StatisticsMgr::getFormatString(year, month, day) + member;
}

std::string ofWeek(int week, const char* member) { return fmt::format("/activity/{}{}", week, member); }

// Month and day must be at least 1: a day of 0 would give the month's pointer twice, and the score
// would be counted twice there.
std::array<std::string, 3> periodsOf(int year, int month, int day) {
    return {ofDate(year, 0, 0, ""), ofDate(year, month, 0, ""), ofDate(year, month, day, "")};
}

int addTo(const std::string& pointer, int amount = 1) {
    // Added up as double, so that the sum cannot overflow an int before wholePart converts it. A
    // missing entry counts as 0.
    const int count = wholePart(static_cast<double>(file().getInt(pointer)) + amount);
    file().set(pointer, count);
    return count;
}

float getFloat(const std::string& pointer) { return static_cast<float>(file().getDouble(pointer)); }

void setAndSave(const std::string& pointer, auto value) {
    file().set(pointer, value);
    file().save();
}

}  // namespace

StatisticsMgr* StatisticsMgr::getInstance() {
    static StatisticsMgr instance;
    // Repeated calls are cheap, as the file is loaded by the first one only.
    initData();
    return &instance;
}

void StatisticsMgr::initData() { file(); }
void StatisticsMgr::saveData() { file().save(); }

// Empties the file on disk too, so the history is gone for good.
void StatisticsMgr::cleanData() {
    file().clear();
    saveData();
}

// A day needs its month: month 0 with day 12 would give "/2024/12", the pointer of December.
std::string StatisticsMgr::getFormatString(int year, int month, int day) {
    std::string pointer = fmt::format("/{}", year);
    if (month >= 1) pointer += fmt::format("/{}", month);
    if (day >= 1) pointer += fmt::format("/{}", day);
    return pointer;
}

long StatisticsMgr::localDateToUtcTime(long time, int hour, int minute, int second) {
    return QHUtilities::localDateToUtcTime(time, hour, minute, second);
}

void StatisticsMgr::setChallengeData(int year, int month, int day, bool save) {
    const std::string won = ofDate(year, month, day, "/isChallenge");
    // A repeated win changes nothing and saves nothing, even with save set; this keeps
    // challengeCount at one per date.
    if (file().has(won)) return;

    const auto today = plinvo::Sta::today();
    // Fixed at the first win: the challenge of 12 May won on 13 May stores 0 for good, yet still
    // adds one to May's count.
    const bool onTheDay = today.year == year && today.month == month && today.day == day;
    file().set(won, 1);
    file().set(ofDate(year, month, day, "/sameDay"), onTheDay ? 1 : 0);
    addTo(ofDate(year, month, 0, "/challengeCount"));
    if (save) saveData();
}

int StatisticsMgr::getChallengeCount(int year, int month) {
    return file().getInt(ofDate(year, month, 0, "/challengeCount"));
}

bool StatisticsMgr::getIsChallenge(int year, int month, int day) {
    return file().getInt(ofDate(year, month, day, "/isChallenge")) != 0;
}

bool StatisticsMgr::getSameDayChallenge(int year, int month, int day) {
    return file().getInt(ofDate(year, month, day, "/sameDay")) == 1;
}

void StatisticsMgr::setIsGetTrophy(int year, int month, int day, int value) {
    const std::string trophy = ofDate(year, month, day, "/isGetTrophy");
    // The first value stays; later calls neither change it nor write the file.
    if (!file().has(trophy)) setAndSave(trophy, value);
}

int StatisticsMgr::getIsGetTrophy(int year, int month, int day) {
    return file().getInt(ofDate(year, month, day, "/isGetTrophy"));
}

void StatisticsMgr::setStatisticsData(int score) {
    // Read once, so that year, month and day agree even if midnight passes meanwhile.
    const auto today = plinvo::Sta::today();
    for (const std::string& period : periodsOf(today.year, today.month, today.day)) setDocumentData(period, score);
    saveData();
}

void StatisticsMgr::setStatisticsData(int year, int month, int day, float score, bool save) {
    for (const std::string& period : periodsOf(year, month, day)) setDocumentData(period, wholePart(score));
    if (save) saveData();
}

void StatisticsMgr::setStatisticsDataNew(float score) {
    const auto today = plinvo::Sta::today();
    setStatisticsDataNew(today.year, today.month, today.day, score, true);
}

void StatisticsMgr::setStatisticsDataNew(int year, int month, int day, float score, bool save) {
    for (const std::string& period : periodsOf(year, month, day)) setDocumentDataNew(period, score);
    if (save) saveData();
}

void StatisticsMgr::setDocumentData(const std::string& period, int score) {
    // Must come before addTo, which creates the period. In a period that does not exist yet the
    // score itself is the best; comparing a first score of -5 with the 0 of a missing entry would
    // give 0.
    const int best = file().has(period) ? std::max(file().getInt(period + "/max"), score) : score;
    addTo(period + "/times");
    addTo(period + "/total", score);
    file().set(period + "/max", best);
}

// Uses the same times, total and max entries as setDocumentData but keeps fractions, so
// getTimesNum serves both kinds.
void StatisticsMgr::setDocumentDataNew(const std::string& period, float score) {
    const float best = file().has(period) ? std::max(getFloat(period + "/max"), score) : score;
    addTo(period + "/times");
    file().set<double>(period + "/total", getFloat(period + "/total") + score);
    file().set<double>(period + "/max", best);
}

int StatisticsMgr::getTimesNum(int year, int month, int day) {
    return file().getInt(ofDate(year, month, day, "/times"));
}
int StatisticsMgr::getTotalScore(int year, int month, int day) {
    return file().getInt(ofDate(year, month, day, "/total"));
}
int StatisticsMgr::getMaxScore(int year, int month, int day) { return file().getInt(ofDate(year, month, day, "/max")); }
float StatisticsMgr::getTotalScoreNew(int year, int month, int day) {
    return getFloat(ofDate(year, month, day, "/total"));
}
float StatisticsMgr::getMaxScoreNew(int year, int month, int day) { return getFloat(ofDate(year, month, day, "/max")); }

// Starts the next week once the newest is over, and does nothing before that. The first call fixes
// the weekday on which weeks start. If the next call comes 9 days later, the new week is dated
// back 2 days, to day 7, and ends on day 14. Weeks in which nobody called get no number.
void StatisticsMgr::setActivityStart(double now) {
    if (now <= getLastActivityStartTime()) return;

    const auto today = plinvo::Sta::localDate(static_cast<int64_t>(now));
    file().setIfAbsent(kStartWeekday, today.weekday);
    // Days since the last start weekday, from 0 to 6; adding 7 keeps the result from going
    // negative. With start weekday 3 and today 1, (1 - 3 + 7) % 7 gives 5. Early in a month the
    // day minus this may be 0 or less, so localTime has to carry it into the month before.
    const int daysIntoWeek = (today.weekday - file().getInt(kStartWeekday) % kWeekDays + kWeekDays) % kWeekDays;
    // Counted in calendar days: one of them may have had 23 or 25 hours.
    const auto start = static_cast<double>(plinvo::Clock::localTime(today.year, today.month, today.day - daysIntoWeek));
    file().set(kLastStart, start + kWeekSeconds);

    // The raised count is the new week's number, so the first week is 1 and 0 stays free to mean
    // none.
    const int week = addTo(kWeekCount);
    file().setIfAbsent(ofWeek(week, "/startTime"), start);
    // 518400 seconds after the start, one day before endTime at 604800.
    file().setIfAbsent(ofWeek(week, "/activityEnd"), start + kActivitySeconds);
    file().setIfAbsent(ofWeek(week, "/endTime"), start + kWeekSeconds);
    // Odd weeks get id 1 and even weeks id 2.
    file().setIfAbsent(ofWeek(week, "/id"), week % 2 == 0 ? 2 : 1);
    file().setIfAbsent(ofWeek(week, "/level"), 0);
    // True means the tip is still to be shown; the setIsShow methods turn it to false.
    for (const char* tip : {"/isStartTips", "/isMiddleTips", "/isEndTips"}) file().setIfAbsent(ofWeek(week, tip), true);
    saveData();
}

double StatisticsMgr::getLastActivityStartTime() { return file().getDouble(kLastStart); }
int StatisticsMgr::getActivityAllCount() { return file().getInt(kWeekCount); }

int StatisticsMgr::getActivityCount() {
    const double now = plinvo::Sta::getTimeSinceEpoch();
    for (int week = 1; week <= getActivityAllCount(); ++week) {
        const std::string start = ofWeek(week, "/startTime");
        const double end = getActivityEndTime(week);
        // The start must exist, since a missing one would read as 0 and pass as long ago. The last
        // test compares with the end of the newest week, so a clock set back into an earlier week
        // does not bring that week to life again.
        if (file().has(start) && file().getDouble(start) <= now && now <= end && getLastActivityStartTime() <= end)
            return week;
    }
    return 0;
}

double StatisticsMgr::getActivityEndTime(int week) { return file().getDouble(ofWeek(week, "/endTime")); }
int StatisticsMgr::getActivityId(int week) { return file().getInt(ofWeek(week, "/id")); }
int StatisticsMgr::getActivityLevel(int week) { return file().getInt(ofWeek(week, "/level")); }
// Writes the whole file at once, as the tip setters below do, so no saveData is needed afterwards.
void StatisticsMgr::setActivityLevel(int week, int level) { setAndSave(ofWeek(week, "/level"), level); }

bool StatisticsMgr::getIsShowStartTips(int week) { return file().getBool(ofWeek(week, "/isStartTips")); }
bool StatisticsMgr::getIsShowMiddleTips(int week) { return file().getBool(ofWeek(week, "/isMiddleTips")); }
bool StatisticsMgr::getIsShowEndTips(int week) { return file().getBool(ofWeek(week, "/isEndTips")); }

void StatisticsMgr::setIsShowStartTips(int week) { setAndSave(ofWeek(week, "/isStartTips"), false); }
void StatisticsMgr::setIsShowMiddleTips(int week) { setAndSave(ofWeek(week, "/isMiddleTips"), false); }
void StatisticsMgr::setIsShowEndTips(int week) { setAndSave(ofWeek(week, "/isEndTips"), false); }
