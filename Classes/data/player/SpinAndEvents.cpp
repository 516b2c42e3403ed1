// The saved state: daily spin, daily challenge and events.
#include "data/GameConstants.h"
#include "data/GameDataService.h"
#include "data/player/SavedRules.h"
#include "game/events/ActivityManager.h"
#include "game/events/MatchManager.h"
#include "rules/QHUtilities.h"

namespace {

// Holds the saved state of the daily spin, the daily challenge and the events, mostly as one
// stored value per accessor, with cell, date or id worked into the key where there are several.
// clearDailySpinInfo ties the spin values together by returning the daily ones to their starting
// state in one go. The challenge game is different: it is a single JSON text, parsed again for
// each question about its date or progress. Opening the active game is the one setter that also
// starts something, as it calls the activity managers.
constexpr Saved<bool> kFirstSpin{"isFirstSpin", true};
// Unlike kFirstSpin it is given no default of true; clearDailySpinInfo is what raises it for a new
// round.
constexpr Saved<bool> kDailyFirstSpin{"DailyFirstSpin"};
constexpr Saved<bool> kIsOpenedDailySpin{"IsOpenedDailySpin"};
// Cells count from 0, so 0 cannot mean "none"; -1 does, both before the first save and after a
// clear.
constexpr Saved<int> kCurSpinGridIdx{"CurSpinGridIdx", -1};
constexpr Saved<int> kCurSpinRewardGridIdx{"CurSpinRewardGridIdx", -1};
constexpr Saved<int> kDailySpinTimes{"DailySpinTimes"};
constexpr Saved<int> kDailySpinRewardTimes{"DailySpinRewardTimes"};
constexpr Saved<int> kPlaySpinDays{"PlaySpinDays"};
constexpr SavedFamily<int> kFirstSpinRewardRecord{"FirstSpinRewardRecord_{}", -1};
constexpr SavedFamily<int> kDailyRewardRecord{"DailyRewardRecord_{}", -1};
constexpr Saved<double> kDailySpinLoadTime{"DailySpinLoadTime"};
constexpr Saved<double> kDailySpinTriggerTime{"DailySpinTriggerTime"};
constexpr SavedFamily<int> kChallengeData{"ChallengeData_{}"};
constexpr Saved<int> kChallengeMonth{"CHALLENGE_MONTH"};
constexpr Saved<int> kChallengeDay{"CHALLENGE_DAY"};
constexpr Saved<double> kStartChallengeTime{"STARTCHALLENGE"};
constexpr Saved<bool> kIsTodayChallenge{"ISTODAYCHALLENGE"};
constexpr Saved<bool> kIsGetOneCup{"ISGETONECUP"};
constexpr Saved<bool> kIsFirstChallenge{"ISFIRSTCHALLENGE"};
constexpr Saved<bool> kChallengeGameOpen{"GAME_CHALLENGE_GAME_OPEN"};
constexpr Saved<bool> kChallengeTipsShow{"GAME_CHALLENGE_TIPS_SHOW"};
// The parts are year, month and day without padding: March 7 of 2024 is
// GAME_CHALLENGE_OFFSET_2024_3_7. Reads, writes and removals must pass them in the same order to
// meet the same entry.
constexpr SavedFamily<int> kChallengeOffset{"GAME_CHALLENGE_OFFSET_{}_{}_{}"};
// The spelling inside the quotes is what saved data is found by, so it has to stay as it is.
constexpr Saved<int> kAwardType{"AWRADTYPE"};
constexpr Saved<bool> kIsGetAward{"ISGETAWARD"};
constexpr SavedFamily<int> kActivityOffset{"GAME_ACTIVITY_OFFSET_{}_{}"};
constexpr Saved<bool> kActiveGameOpen{"NEW_ACTIVE_OPEN_FLAG"};
constexpr Saved<int> kOpenActiveGameTimes{"OPEN_ACTIVE_GAME_TIMES"};
constexpr Saved<int> kFinishActiveGameTimes{"FINISH_ACTIVE_GAME_TIMES"};
constexpr SavedFamily<bool> kActivityOpenFlag{"ActivityOpenFlag_{}_{}"};
constexpr SavedFamily<bool> kIsJoinMatchGame{"JoinMatchGame_{}"};
constexpr Saved<bool> kChangeActivityDataFlag{"ChangeActivityDataFlag"};
constexpr Saved<bool> kShowChannelPlayTimesFlag{"ShowChannelPlayTimesFlag"};
constexpr SavedFamily<bool> kPostcardFinish{"POSTCARD_FINISH_{}"};
// Keyed by mode, library and stage. The default of -1 tells a table without a saved index from one
// standing at index 0.
constexpr SavedFamily<int> kExtraTableCurIndex{"ExtraTableCurIndex_{}_{}_{}", -1};
constexpr Saved<bool> kExtraTableNewDay{"ExtraTableNewDay"};
constexpr SavedFamily<int> kChallengeLibId{"GAME_CHALLENGE_LIB_ID_{}"};

// Sets how many daily reward records clearDailySpinInfo wipes. If the spin gets more cells, this
// must grow too, or the records of the added cells survive the clear.
constexpr int kSpinCells = 6;

// Parses the stored text on every call and hands the document to the caller, so nothing is cached
// and a newly saved game is seen at once.
json::Document savedChallengeGame() { return json::parse(Store::shared().getString(kChallengeGameDataKey)); }

}  // namespace

// Resets what belongs to one round of daily spins. The count of days played, the first-spin flag
// with its reward records, and the trigger time are left alone, because they outlast the round.
void GameDataService::clearDailySpinInfo() {
    setDailySpinTimes(0);
    setDailySpinRewardTimes(0);
    setCurSpinGridIdx(-1);
    setCurSpinRewardGridIdx(-1);
    setIsDailyFirstSpin(true);
    // Covers cells 0 to 5 and puts each back to -1, the same value that an unsaved record reads
    // as.
    for (int cell = 0; cell < kSpinCells; ++cell) setDailyRewardRecord(cell, -1);
    setIsOpenedDailySpin(false);
    // Stamped last: if the run breaks off earlier, the old load time is still there and does not
    // claim a finished clear.
    setDailySpinLoadTime(QHUtilities::getBestKnownTime());
}

int GameDataService::getChallengeLibId(const std::string& name, int fallback) const {
    // The family's own default is fixed when it is declared, so only the key is taken from it and
    // the store is asked with the caller's fallback. The temporary entry owns the key text and
    // lives until the call has returned, which keeps the view valid.
    return Store::shared().getInt(kChallengeLibId(name).key(), fallback);
}

// Saves under the key that getChallengeLibId builds from the same name; once an id is saved, the
// fallback there no longer matters.
void GameDataService::setChallengeLibId(const std::string& name, int id) { kChallengeLibId(name).set(id); }

// Fills in all three numbers or none. Without a usable saved date the caller's variables keep
// their old content, so they must be initialised before the call.
void GameDataService::getChallengeGameDataDate(int* year, int* month, int* day) const {
    // The document has to be a named local, since the three values below are references into it.
    const json::Document game = savedChallengeGame();
    const json::Value& savedYear = json::member(game, "challengeYear");
    const json::Value& savedMonth = json::member(game, "challengeMonth");
    const json::Value& savedDay = json::member(game, "challengeDay");
    // Checked together before the first write, so a game with a year but no valid day cannot leave
    // a half-filled date behind.
    if (!savedYear.IsInt() || !savedMonth.IsInt() || !savedDay.IsInt()) return;
    *year = savedYear.GetInt();
    *month = savedMonth.GetInt();
    *day = savedDay.GetInt();
}

// Compares the date only and says nothing about the rest of the saved game. If no date can be
// read, the initial values of Date are compared instead.
bool GameDataService::isChallengeGameDataExist(int year, int month, int day) const {
    plinvo::Sta::Date saved;
    getChallengeGameDataDate(&saved.year, &saved.month, &saved.day);
    return saved.year == year && saved.month == month && saved.day == day;
}

// There is one saved challenge game, so the date is ignored and the progress may belong to another
// day. Ask isChallengeGameDataExist first when the day matters.
float GameDataService::getChallengeGameProgress(int /*year*/, int /*month*/, int /*day*/) const {
    return json::getFloat(savedChallengeGame(), "challengeProgress");
}

// Passing false only saves the flag and closes nothing. Passing true opens the activity on every
// call, even if the flag was already set.
void GameDataService::setActiveGameOpen(bool value) {
    // Saved before the managers are called, so code that runs inside openActivity already reads
    // the flag as true.
    kActiveGameOpen.set(value);
    if (!value) return;
    ActivityManager::instance()->openActivity();
    // The match event opens only for players in group B of the V3 test who are not in group E of
    // the V6 test; the activity above opens regardless of both.
    if (QHUtilities::IsABTestV3_B() && !QHUtilities::IsABTestV6_E()) MatchManager::instance()->openActivity();
}

bool GameDataService::isFirstSpin() const { return kFirstSpin.get(); }
void GameDataService::setIsFirstSpin(bool value) { kFirstSpin.set(value); }

bool GameDataService::isDailyFirstSpin() const { return kDailyFirstSpin.get(); }
void GameDataService::setIsDailyFirstSpin(bool value) { kDailyFirstSpin.set(value); }

bool GameDataService::getIsOpenedDailySpin() const { return kIsOpenedDailySpin.get(); }
void GameDataService::setIsOpenedDailySpin(bool value) { kIsOpenedDailySpin.set(value); }

int GameDataService::getCurSpinGridIdx() const { return kCurSpinGridIdx.get(); }
void GameDataService::setCurSpinGridIdx(int value) { kCurSpinGridIdx.set(value); }

int GameDataService::getCurSpinRewardGridIdx() const { return kCurSpinRewardGridIdx.get(); }
void GameDataService::setCurSpinRewardGridIdx(int value) { kCurSpinRewardGridIdx.set(value); }

int GameDataService::getDailySpinTimes() const { return kDailySpinTimes.get(); }
void GameDataService::setDailySpinTimes(int value) { kDailySpinTimes.set(value); }
// The counters raised through increase stop at INT_MAX instead of overflowing.
void GameDataService::addDailySpinTimes() { increase(kDailySpinTimes); }

int GameDataService::getDailySpinRewardTimes() const { return kDailySpinRewardTimes.get(); }
void GameDataService::setDailySpinRewardTimes(int value) { kDailySpinRewardTimes.set(value); }
void GameDataService::addDailySpinRewardTimes() { increase(kDailySpinRewardTimes); }

int GameDataService::getPlaySpinDays() const { return kPlaySpinDays.get(); }
void GameDataService::setPlaySpinDays(int value) { kPlaySpinDays.set(value); }
// Adds one per call without looking at the date, so the caller has to make sure it runs once a
// day.
void GameDataService::addPlaySpinDays() { increase(kPlaySpinDays); }

// Kept under keys separate from the daily records, so clearDailySpinInfo does not touch them. A
// cell without a record answers -1.
int GameDataService::getFirstSpinRewardRecord(int cell) const { return kFirstSpinRewardRecord(cell).get(); }
void GameDataService::setFirstSpinRewardRecord(int cell, int value) { kFirstSpinRewardRecord(cell).set(value); }

int GameDataService::getDailyRewardRecord(int cell) const { return kDailyRewardRecord(cell).get(); }
void GameDataService::setDailyRewardRecord(int cell, int value) { kDailyRewardRecord(cell).set(value); }

double GameDataService::getDailySpinLoadTime() const { return kDailySpinLoadTime.get(); }
void GameDataService::setDailySpinLoadTime(double time) { kDailySpinLoadTime.set(time); }

double GameDataService::getDailySpinTriggerTime() const { return kDailySpinTriggerTime.get(); }
void GameDataService::setDailySpinTriggerTime(double time) { kDailySpinTriggerTime.set(time); }

int GameDataService::getChallengeData(int index) const { return kChallengeData(index).get(); }
void GameDataService::setChallengeData(int index, int value) { kChallengeData(index).set(value); }

int GameDataService::getChallengeMonth() const { return kChallengeMonth.get(); }
void GameDataService::setChallengeMonth(int value) { kChallengeMonth.set(value); }

int GameDataService::getChallengeDay() const { return kChallengeDay.get(); }
void GameDataService::setChallengeDay(int value) { kChallengeDay.set(value); }

double GameDataService::getStartChallengeTime() const { return kStartChallengeTime.get(); }
void GameDataService::setStartChallengeTime(double time) { kStartChallengeTime.set(time); }

bool GameDataService::getIsTodayChallenge() const { return kIsTodayChallenge.get(); }
void GameDataService::setIsTodayChallenge(bool value) { kIsTodayChallenge.set(value); }

bool GameDataService::getIsGetOneCup() const { return kIsGetOneCup.get(); }
void GameDataService::setIsGetOneCup(bool value) { kIsGetOneCup.set(value); }

bool GameDataService::getIsFirstChallenge() const { return kIsFirstChallenge.get(); }
void GameDataService::setIsFirstChallenge(bool value) { kIsFirstChallenge.set(value); }

bool GameDataService::getChallengeGameOpen() const { return kChallengeGameOpen.get(); }
void GameDataService::setChallengeGameOpen(bool value) { kChallengeGameOpen.set(value); }

bool GameDataService::getChallengeTipsShow() const { return kChallengeTipsShow.get(); }
void GameDataService::setChallengeTipsShow(bool value) { kChallengeTipsShow.set(value); }

// A day without a saved offset reads 0, which cannot be told from a saved 0.
int GameDataService::getChallengeOffset(int year, int month, int day) const {
    return kChallengeOffset(year, month, day).get();
}
void GameDataService::setChallengeOffset(int year, int month, int day, int value) {
    kChallengeOffset(year, month, day).set(value);
}
void GameDataService::deleteChallengeOffset(int year, int month, int day) {
    // Drops the entry itself, so finished days do not pile up in the store; a later read gives 0
    // again.
    kChallengeOffset(year, month, day).remove();
}

int GameDataService::getAwardType() const { return kAwardType.get(); }
void GameDataService::setAwardType(int value) { kAwardType.set(value); }

bool GameDataService::getIsGetAward() const { return kIsGetAward.get(); }
void GameDataService::setIsGetAward(bool value) { kIsGetAward.set(value); }

int GameDataService::getActivityOffset(int activity, int level) const { return kActivityOffset(activity, level).get(); }
void GameDataService::setActivityOffset(int activity, int level, int value) {
    kActivityOffset(activity, level).set(value);
}
// As with the challenge offsets, the entry is removed and not set to 0, and getActivityOffset then
// answers 0.
void GameDataService::deleteActivityOffset(int activity, int level) { kActivityOffset(activity, level).remove(); }

// Only reports the saved flag; the opening itself happens in setActiveGameOpen.
bool GameDataService::getActiveGameOpen() const { return kActiveGameOpen.get(); }

int GameDataService::getOpenActiveGameTimes() const { return kOpenActiveGameTimes.get(); }
void GameDataService::setOpenActiveGameTimes(int value) { kOpenActiveGameTimes.set(value); }

int GameDataService::getFinishActiveGameTimes() const { return kFinishActiveGameTimes.get(); }
void GameDataService::setFinishActiveGameTimes(int value) { kFinishActiveGameTimes.set(value); }

bool GameDataService::getActivityOpenFlag(int kind, int id) const { return kActivityOpenFlag(kind, id).get(); }
// Takes no value because it can only raise the flag. Each pair of kind and id has its own, so
// opening one event leaves the others as they were.
void GameDataService::setActivityOpenFlag(int kind, int id) { kActivityOpenFlag(kind, id).set(true); }

bool GameDataService::getIsJoinMatchGame(int matchId) const { return kIsJoinMatchGame(matchId).get(); }
void GameDataService::setJoinMatchGame(int matchId, bool value) { kIsJoinMatchGame(matchId).set(value); }

bool GameDataService::getChangeActivityDataFlag() const { return kChangeActivityDataFlag.get(); }
void GameDataService::setChangeActivityDataFlag(bool value) { kChangeActivityDataFlag.set(value); }

bool GameDataService::getShowChannelPlayTimesFlag() const { return kShowChannelPlayTimesFlag.get(); }
// One-way as well: once shown, the flag is not lowered by this class's setter.
void GameDataService::setShowChannelPlayTimesFlag() { kShowChannelPlayTimesFlag.set(true); }

bool GameDataService::getPostcardFinish(int postcardId) const { return kPostcardFinish(postcardId).get(); }
void GameDataService::setPostcardFinish(int postcardId, bool value) { kPostcardFinish(postcardId).set(value); }

int GameDataService::getExtraTableCurIndex(int mode, int library, int stage) const {
    return kExtraTableCurIndex(mode, library, stage).get();
}
// The index is saved unchecked; passing -1 makes the table look as if nothing had been saved for
// it.
void GameDataService::setExtraTableCurIndex(int mode, int library, int stage, int value) {
    kExtraTableCurIndex(mode, library, stage).set(value);
}

bool GameDataService::getExtraTableNewDay() const { return kExtraTableNewDay.get(); }
void GameDataService::setExtraTableNewDay(bool value) { kExtraTableNewDay.set(value); }
