// The saved state: daily goals, daily bonus and timed boxes.
#include "data/GameDataService.h"
#include "data/player/DailyTask.h"
#include "data/player/SavedRules.h"
#include "game/scene/GameDelegate.h"
#include "rules/QHUtilities.h"

namespace {

// Ten minutes, in seconds. It is both the default of the remaining time and the value a reset
// writes, so a new player and a reset box start alike.
constexpr double kCountBoxSeconds = 600;

// Filled with the year and the day of the year, not with month and day; mergesToday builds both.
constexpr SavedFamily<int> kMergesOn{"GAME_TODAY_MERGE_NUMBER_COUNT_{}_{}"};
constexpr Saved<bool> kPass3LevelsClaimed{"DAILYGOAL_THREE_PASS"};
constexpr Saved<bool> kPass6LevelsClaimed{"DAILYGOAL_SIX_PASS"};
constexpr Saved<bool> kPlayChallengeClaimed{"DAILYGOAL_CHALLENGE_COLLECT"};
constexpr Saved<bool> kPlayVideoClaimed{"DAILYGOAL_VIDEO_COLLECT"};
constexpr Saved<int> kDailyGoalsPlayChallengeTimes{"DAILYGOAL_CHALLENGE_TIMES"};
constexpr Saved<int> kDailyGoalsPlayVideoTimes{"DAILYGOAL_VIDEO_TIMES"};
constexpr Saved<int> kDailyGoalsScores{"DAILYGOAL_TOTAL_SOCRE"};
constexpr SavedFamily<bool> kDailyGoalsBoxOpened{"DAILYGOAL_BOX{}_OPENDED"};
constexpr Saved<double> kDailyGoalsLastShowTime{"DAILYGOAL_START_TIME"};
constexpr Saved<int> kDailyGoalsStartLevel{"DAILYGOAL_STARTLEVEL", 1};
constexpr Saved<int> kDailyGoalsStartBoxWords{"DAILYGOAL_START_BOXWORDS"};
// -1 lies before any real clock time and so stands for a bonus that was not yet taken.
constexpr Saved<double> kBonusGotTime{"BONUS_GOT_TIME_STAMP", -1};
// Numbering starts at 1, the same number getTodayBonusGotNO returns once the day has changed.
constexpr Saved<int> kTodayBonusGotNO{"TODAY_GOT_BONUS_NO", 1};
constexpr Saved<double> kBonusOpenTime{"BONUS_OPEN_TIME_STAMP", -1};
constexpr Saved<int> kTodayBonusOpenNO{"TODAY_OPEN_BONUS_NO", 1};
constexpr Saved<int> kBonusShowLevel{"BONUS_SHOW_LEVEL"};
constexpr Saved<int> kBonusGuideNum{"BONUS_GUIDE_NUM"};
constexpr Saved<double> kDBLatestLoadTime{"DAILYBONUS_LAST_LOADTIME"};
constexpr Saved<int> kDBLoadDayCount{"DAILYBONUS_DAY_COUNT"};
constexpr Saved<int> kDBDailyCliamTimes{"DAILYBONUS_CliamTimes"};
constexpr SavedFamily<bool> kDailyGiftbSend{"GIFTBOXSEND{}"};
constexpr Saved<double> kCountBoxRemainTime{"COUNT_BOX_REMAIN_TIME", kCountBoxSeconds};
constexpr Saved<double> kCountBoxTimeStamp{"COUNT_BOX_TIME_STAMP", -1};
constexpr Saved<int> kCountBoxNum{"COUNT_BOX_NUM"};
constexpr Saved<int> kGameBagNum{"GAME_BAG_NUM"};
constexpr Saved<bool> kGiftCountBox{"GIFT_COUNT_BOX"};
constexpr Saved<int> kDailyLevelOpen{"DAILY_LEVEL_OPEN", -1};
constexpr Saved<int> kDailyLevel{"DAILY_ID"};
constexpr Saved<double> kPlayedDaily{"PLAY_DAILY_TIME"};
constexpr Saved<int> kBoxWordsNum{"BOX_WORDS_NUM"};
constexpr SavedFamily<bool> kBoxOpened{"BOX_OPENED_{}"};
constexpr SavedFamily<int> kProgressOn{"PROGRESS_NUM_{}_{}_{}"};
// The last number is the box, counted from 0. getProgressBoxNum relies on this, since it starts
// its search at box 0.
constexpr SavedFamily<bool> kProgressBox{"PROGRESS_BOX_{}_{}_{}_{}"};

// Looks up today's entry on each call, so after midnight the next call works on a new key and no
// reset is needed.
SavedEntry<int> mergesToday() {
    const std::tm today = plinvo::Sta::localFields(wholeSecondsNow());
    // tm_year counts from 1900 and tm_yday from 0: 1 February 2024 has 124 and 31, which gives the
    // key ending in 2024_31.
    return kMergesOn(today.tm_year + 1900, today.tm_yday);
}

// The entry belongs to the date at the moment of the call, so it should be fetched anew and not
// held across midnight.
SavedEntry<int> progressToday() {
    const auto today = plinvo::Sta::today();
    return kProgressOn(today.year, today.month, today.day);
}

SavedEntry<bool> progressBoxToday(int box) {
    const auto today = plinvo::Sta::today();
    return kProgressBox(today.year, today.month, today.day, box);
}

// Compares with the current time by calendar day, not by a span of 24 hours.
bool isFromEarlierDay(double time) { return QHUtilities::bPastDays(time, plinvo::Sta::getTimeSinceEpoch()); }

}  // namespace

int GameDataService::getTodayMergeNumberCount() const { return mergesToday().get(); }

// Tests for equality, so a goal is announced when the count lands on 100 or 200 and not again at
// 101 or 201. Setting the same count twice does announce it twice.
void GameDataService::setTodayMergeNumberCount(int count) {
    // Saved before posting, so that a listener that refreshes itself reads the new count.
    mergesToday().set(count);
    if (count == 100) {
        Notifications::post("NOTIFICATION_DAILYGOALSCOMPLETE");
        // Goes to analytics only. The challenge and video goals use announceDailyTask, which tells
        // the host as well.
        reportDailyTask(DailyTask::FirstHundred);
    } else if (count == 200) {
        reportDailyTask(DailyTask::SecondHundred);
        Notifications::post("NOTIFICATION_DAILYGOALSCOMPLETE");
    }
}

// Adds through the setter so that the goal check runs: 95 plus 5 lands on 100 and posts.
void GameDataService::addTodayMergeNumberCount(int count) {
    setTodayMergeNumberCount(getTodayMergeNumberCount() + count);
}

// Only the first play is announced; 2 and 3 are just stored. The key holds no date, so the caller
// has to set 0 for a new day, after which the next 1 is announced again.
void GameDataService::setDailyGoalsPlayChallengeTimes(int value) {
    kDailyGoalsPlayChallengeTimes.set(value);
    if (value == 1) announceDailyTask(DailyTask::Challenge);
}

// The two calls after the write run for any value, a reset to 0 included. Only the announcement is
// limited to the first video.
void GameDataService::setDailyGoalsPlayVideoTimes(int value) {
    kDailyGoalsPlayVideoTimes.set(value);
    setInterADPlayTime();
    setShowInterLevel(getGameStartTimes());
    if (value == 1) announceDailyTask(DailyTask::Video);
}

// A number saved on an earlier day no longer counts, so 1 is returned and the store is left as it
// is. With 3 saved and the last bonus taken yesterday the answer is 1; had it been taken today, 3.
int GameDataService::getTodayBonusGotNO() const {
    return isFromEarlierDay(getBonusGotTime()) ? 1 : kTodayBonusGotNO.get();
}

// Follows the same rule but goes by the time of opening, so the numbers for getting and opening
// can start over independently.
int GameDataService::getTodayBonusOpenNO() const {
    return isFromEarlierDay(getBonusOpenTime()) ? 1 : kTodayBonusOpenNO.get();
}

// Keeps the smaller of the saved time and the running one in GameDelegate, so this overload can
// lower the saved time but not raise it: saved 300 and running 420 stays 300, running 250 gives
// 250.
void GameDataService::setCountBoxRemainTime() {
    kCountBoxRemainTime.set(std::min<double>(getCountBoxRemainTime(), GameDelegate::countBoxRemainTime));
}

// Stores the given time outright, so unlike the overload above it can also raise it.
void GameDataService::setCountBoxRemainTime(float seconds) { kCountBoxRemainTime.set(seconds); }
void GameDataService::resetCountBoxRemainTime() { kCountBoxRemainTime.set(kCountBoxSeconds); }
// Writes the default of -1, so a cleared stamp looks the same as one that was never set.
void GameDataService::clearCountBoxTimeStamp() { kCountBoxTimeStamp.set(-1); }

// Depends on the time left by setPlayedDaily: the next play is open once that time falls on an
// earlier day, even if only minutes have passed since.
bool GameDataService::canPlayDaily() const {
    // In this test mode the calendar is not consulted: more than 5 seconds since the last play is
    // enough.
    if (QHUtilities::IsTestMode("PlayDaily5Sec")) return plinvo::Sta::getTimeSinceEpoch() - kPlayedDaily.get() > 5;
    return isFromEarlierDay(kPlayedDaily.get());
}

int GameDataService::getTodayProgressNum() const { return progressToday().get(); }
void GameDataService::setTodayProgressNum(int progress) { progressToday().set(progress); }
// Adds to today's entry, so the first progress after midnight starts a new count instead of
// continuing yesterday's.
void GameDataService::addTodayProgressNum(int progress) { increase(progressToday(), progress); }

bool GameDataService::isOpenedProgressBox(int box) const { return progressBoxToday(box).get(); }
// Boxes should be opened in order from 0, because getProgressBoxNum stops at the first one that is
// still closed.
void GameDataService::setOpenedProgressBox(int box) { progressBoxToday(box).set(true); }

// Walks up from box 0 until it meets a closed one. With 0, 1, 2 and 4 open the result is 3, which
// is also the index of the next box to open. With box 0 closed it is 0.
int GameDataService::getProgressBoxNum(int year, int month, int day) const {
    int opened = 0;
    while (kProgressBox(year, month, day, opened).get()) ++opened;
    return opened;
}

int GameDataService::getTodayProgressBoxNum() const {
    const auto today = plinvo::Sta::today();
    return getProgressBoxNum(today.year, today.month, today.day);
}

// One cup for each full three boxes, at most four: 7 boxes give 2 cups, since the division drops
// the rest, and 15 boxes give 5, cut to 4.
int GameDataService::getProgressCupNum(int year, int month, int day) const {
    constexpr int kBoxesPerCup = 3;
    constexpr int kMostCups = 4;
    return std::min(getProgressBoxNum(year, month, day) / kBoxesPerCup, kMostCups);
}

// The keys of the claimed flags hold no date, so unlike today's progress they do not expire by
// themselves and the caller must clear them for a new day.
bool GameDataService::getPass3LevelsClaimed() const { return kPass3LevelsClaimed.get(); }
void GameDataService::setPass3LevelsClaimed(bool value) { kPass3LevelsClaimed.set(value); }

bool GameDataService::getPass6LevelsClaimed() const { return kPass6LevelsClaimed.get(); }
void GameDataService::setPass6LevelsClaimed(bool value) { kPass6LevelsClaimed.set(value); }

bool GameDataService::getPlayChallengeClaimed() const { return kPlayChallengeClaimed.get(); }
void GameDataService::setPlayChallengeClaimed(bool value) { kPlayChallengeClaimed.set(value); }

bool GameDataService::getPlayVideoClaimed() const { return kPlayVideoClaimed.get(); }
void GameDataService::setPlayVideoClaimed(bool value) { kPlayVideoClaimed.set(value); }

int GameDataService::getDailyGoalsPlayChallengeTimes() const { return kDailyGoalsPlayChallengeTimes.get(); }

int GameDataService::getDailyGoalsPlayVideoTimes() const { return kDailyGoalsPlayVideoTimes.get(); }

int GameDataService::getDailyGoalsScores() const { return kDailyGoalsScores.get(); }
void GameDataService::setDailyGoalsScores(int value) { kDailyGoalsScores.set(value); }

bool GameDataService::getDailyGoalsBoxOpened(int box) const { return kDailyGoalsBoxOpened(box).get(); }
// These boxes, those of setBoxOpened and the progress boxes are three separate sets, so the same
// number can be open in one and closed in another.
void GameDataService::setDailyGoalsBoxOpened(int box, bool value) { kDailyGoalsBoxOpened(box).set(value); }

double GameDataService::GetDailyGoalsLastShowTime() const { return kDailyGoalsLastShowTime.get(); }
void GameDataService::SetDailyGoalsLastShowTime(double time) { kDailyGoalsLastShowTime.set(time); }

int GameDataService::getDailyGoalsStartLevel() const { return kDailyGoalsStartLevel.get(); }
void GameDataService::setDailyGoalsStartLevel(int value) { setIfChanged(kDailyGoalsStartLevel, value); }

int GameDataService::getDailyGoalsStartBoxWords() const { return kDailyGoalsStartBoxWords.get(); }
void GameDataService::setDailyGoalsStartBoxWords(int value) { kDailyGoalsStartBoxWords.set(value); }

double GameDataService::getBonusGotTime() const { return kBonusGotTime.get(); }
// From this call until the day ends, getTodayBonusGotNO returns the saved number. Saving a number
// without a stamp from today has no visible effect, as the getter still answers 1.
void GameDataService::setBonusGotTime() { kBonusGotTime.set(plinvo::Sta::getTimeSinceEpoch()); }

void GameDataService::setTodayBonusGotNO(int value) { kTodayBonusGotNO.set(value); }

double GameDataService::getBonusOpenTime() const { return kBonusOpenTime.get(); }
// Does for getTodayBonusOpenNO what setBonusGotTime does for the other number.
void GameDataService::setBonusOpenTime() { kBonusOpenTime.set(plinvo::Sta::getTimeSinceEpoch()); }

void GameDataService::setTodayBonusOpenNO(int value) { kTodayBonusOpenNO.set(value); }

int GameDataService::getBonusShowLevel() const { return kBonusShowLevel.get(); }
void GameDataService::setBonusShowLevel(int value) { kBonusShowLevel.set(value); }

int GameDataService::getBonusGuideNum() const { return kBonusGuideNum.get(); }
void GameDataService::setBonusGuideNum(int value) { kBonusGuideNum.set(value); }

double GameDataService::getDBLatestLoadTime() const { return kDBLatestLoadTime.get(); }
// Stores the time handed in, whereas the bonus stamps above read the clock themselves.
void GameDataService::setDBLatestLoadTime(double time) { kDBLatestLoadTime.set(time); }

int GameDataService::getDBLoadDayCount() const { return kDBLoadDayCount.get(); }
void GameDataService::setDBLoadDayCount(int value) { kDBLoadDayCount.set(value); }

int GameDataService::getDBDailyCliamTimes() const { return kDBDailyCliamTimes.get(); }
void GameDataService::setDBDailyCliamTimes(int value) { kDBDailyCliamTimes.set(value); }

bool GameDataService::getDailyGiftbSend(int gift) const { return kDailyGiftbSend(gift).get(); }
void GameDataService::setDailyGiftbSend(int gift, bool value) { kDailyGiftbSend(gift).set(value); }

// Returns the time as last saved. It does not subtract what has passed since getCountBoxTimeStamp;
// a caller that wants that has to work it out.
double GameDataService::getCountBoxRemainTime() const { return kCountBoxRemainTime.get(); }

double GameDataService::getCountBoxTimeStamp() const { return kCountBoxTimeStamp.get(); }
void GameDataService::setCountBoxTimeStamp() { kCountBoxTimeStamp.set(plinvo::Sta::getTimeSinceEpoch()); }

int GameDataService::getCountBoxNum() const { return kCountBoxNum.get(); }
void GameDataService::addCountBoxNum() { increase(kCountBoxNum); }

int GameDataService::getGameBagNum() const { return kGameBagNum.get(); }
void GameDataService::addGameBagNum() { increase(kGameBagNum); }

bool GameDataService::getGiftCountBox() const { return kGiftCountBox.get(); }
void GameDataService::setGiftCountBox(bool value) { kGiftCountBox.set(value); }

// The default of -1 keeps a level that was never saved apart from level 0.
int GameDataService::getDailyLevelOpen() const { return kDailyLevelOpen.get(); }
void GameDataService::setDailyLevelOpen(int value) { kDailyLevelOpen.set(value); }

int GameDataService::getDailyLevel() const { return kDailyLevel.get(); }
void GameDataService::setDailyLevel(int value) { kDailyLevel.set(value); }

// Starts the wait that canPlayDaily checks, so it should be called when the daily level is played
// and not before.
void GameDataService::setPlayedDaily() { kPlayedDaily.set(plinvo::Sta::getTimeSinceEpoch()); }

int GameDataService::getBoxWordsNum() const { return kBoxWordsNum.get(); }
void GameDataService::setBoxWordsNum(int value) { setIfChanged(kBoxWordsNum, value); }

bool GameDataService::isBoxOpened(int box) const { return kBoxOpened(box).get(); }
void GameDataService::setBoxOpened(int box, bool value) { kBoxOpened(box).set(value); }
