// The saved state: play and achievement counters.
#include "analytics/TAData.h"
#include "data/GameDataService.h"
#include "data/player/SavedRules.h"

namespace {

// The date is part of the key, so the count needs no reset at midnight: year 2024, month 3, day 7
// uses TODAY_LOAD_TIMES_2024_3_7, and the next day begins with a fresh entry.
constexpr SavedFamily<int> kLaunchesOn{"TODAY_LOAD_TIMES_{}_{}_{}"};
constexpr Saved<int> kTotalLoadTimes{"TOTAL_LOAD_TIMES"};
constexpr Saved<int> kTotalLoadDays{"TOTAL_LOAD_DAYS"};
constexpr Saved<int> kNewDayStartPlayTimes{"NewDayStartTimes"};
constexpr Saved<float> kTotalGameTime{"TOTAL_GAME_TIME"};
constexpr Saved<int> kChallengeTimes{"CHALLENGE_TIMES"};
constexpr Saved<int> kChallengeWins{"CHALLENGE_WINS"};
constexpr Saved<int> kCommonGameTotalCount{"GAME_COMMON_TOTAL_COUNT"};
constexpr Saved<int> kActivityGameTotalCount{"GAME_ACTIVITY_TOTAL_COUNT"};
constexpr SavedFamily<int> kGamePlayTimes{"{}_GAME_MODEL_PLAY_TIMES"};
// The default of -1 lets a caller tell that no index was saved, which 0 could not do if it is used
// as an index.
constexpr SavedFamily<int> kFirstGameTableIndex{"{}_GAME_FIRST_TABLE_ID_INDEX", -1};
constexpr SavedFamily<int> kUnBreakMaxStageleLevelTimes{"{}_GAME_UN_BREAK_MAX_STAGE_LEVEL"};
constexpr Saved<int> kEasyModelUnBreakLevelThreeTimes{"GAME_EASY_UN_BREAK_LEVEL_3_TIMES"};
constexpr Saved<int> kNormalModelUnBreakLevelTwoTimes{"GAME_NORMAL_UN_BREAK_LEVEL_2_TIMES"};
constexpr Saved<int> kHardModelUnBreakLevelOneTimes{"GAME_HARD_UN_BREAK_LEVEL_1_TIMES"};
constexpr Saved<int> kTrikyModelUnBreakLevelTimes{"GAME_TRIKY_UN_BREAK_LEVEL_TIMES"};
// Filled with activity, group and level in that order. Get, set, add and delete all build the key
// here, so they agree on the entry.
constexpr SavedFamily<int> kCollectGameFaildTimes{"GAME_COLLECT_FAILD_TIME_{}_{}_{}"};
constexpr Saved<int> kStartStageLevelTimes{"GAME_START_STAGE_LEVEL_TIMES"};
constexpr Saved<int> kEndStageLevelTimes{"GAME_END_STAGE_LEVEL_TIMES"};
constexpr Saved<int> kInitStageUseAddTimes{"GAME_INIT_STAGE_USE_ADD_TIMES"};
constexpr Saved<int> kGameTargetMapLibOffset{"GAME_TARGET_MAP_LIB_OFFSET"};
constexpr Saved<int> kGameNormalMapLibOffset{"GAME_NORMAL_MAP_LIB_OFFSET"};
constexpr Saved<int> kSpecialGameMapLibOffset{"GAME_SPECIAL_GAME_LIB_OFFSET"};
constexpr Saved<int> kOffsetNValue{"GAME_OFFSET_N_VALUE"};
constexpr Saved<int> kOffsetNRealValue{"GAME_OFFSET_N_REAL_VALUE"};
constexpr Saved<int> kDiffSteps{"GAME_DIFF_STEPS"};
constexpr Saved<int> kLastStageLevel{"GAME_LAST_STAGE_LEVEL", 1};
constexpr SavedFamily<int> kLimitDiffValue{"GAME_LIMIT_DIFF_VALUE_C_{}"};
constexpr SavedFamily<int> kComboNum{"COMBO_NUM_{}"};
constexpr SavedFamily<int> kAchievementComplete{"ACHIEVEMENTCOMPLETE_NUM_{}"};
constexpr Saved<int> kAchieveGoalNum{"ACHIEVE_GOAL_NUM"};
constexpr Saved<int> kTotalMatchGameFirstTimes{"ACHIEVEMENT_TOTAL_MATCHGAME_FIRST_TIMES"};
constexpr Saved<int> kWatchRewardVideos{"WATCH_REWARD_VIDEOS"};
constexpr Saved<int> kWatchInterVideos{"WATCH_INTER_VIDEOS"};
constexpr SavedFamily<int> kTaButtonClickTimes{"GAME_TA_BTN_CLICK_TIMES_{}"};

// The id under which addWatchVideoNum counts in the kComboNum family.
constexpr int kVideoAchievement = 9;
// The lowest player level that counts, itself included: a watch at level 6 is counted, one at
// level 5 is not.
constexpr int kVideoAchievementLevel = 6;

// Sends the average number of adds per stage start. With 3 adds over 4 starts it reports 0.75;
// without the casts the integer division would give 0. Both counts are read from the store, so
// callers must save theirs first.
void reportAddsPerStage() {
    const int starts = kStartStageLevelTimes.get();
    const int adds = kInitStageUseAddTimes.get();
    // No starts would mean a division by zero. No adds sends nothing at all, so the property is
    // not set to 0 but keeps what it had.
    if (starts < 1 || adds < 1) return;
    TAData::getInstance()->user.set.start_round_1.setValue(static_cast<float>(adds) / static_cast<float>(starts));
}

}  // namespace

// Counts a launch, so it should run once per launch: a second call counts as another one. On the
// third launch of a day the daily count becomes 3 and the total rises by one, while the number of
// days stays as it was.
void GameDataService::setTodayLoadGame() {
    const auto today = plinvo::Sta::today();
    // The increased count is what comes back, so 1 means that this date had no launch before.
    const bool firstToday = increase(kLaunchesOn(today.year, today.month, today.day)) == 1;
    TAData::getInstance()->user.set.total_login.setValue(increase(kTotalLoadTimes));
    // Counts the dates with at least one launch; they need not follow each other. Without the
    // check each launch would add a day.
    if (firstToday) TAData::getInstance()->common.play_days.setValue(increase(kTotalLoadDays));
}

// Saves what getPlayTimes() gives at this moment as a mark to compare with later. Calling it again
// moves the mark, so it belongs at the start of the day, before further plays are counted.
void GameDataService::setNewDayStartPlayTimes() { setUnflushed(kNewDayStartPlayTimes, getPlayTimes()); }

// Replaces the total and does not add to it; addTotalGameTime does that. The fraction is kept in
// the store and only the figure sent to analytics is cut to whole seconds.
void GameDataService::setTotalGameTime(float seconds) {
    kTotalGameTime.set(seconds);
    TAData::getInstance()->user.set.total_time.setValue(wholePart(seconds));
}

// Goes through the setter so that analytics follows. As the saved total keeps fractions, short
// stretches are not lost: 100.5 plus 0.75 is saved as 101.25, and the next stretch adds to that.
void GameDataService::addTotalGameTime(float seconds) { setTotalGameTime(getTotalGameTime() + seconds); }

// Takes the new total, not a step, and sends the same number to analytics. The caller does the
// adding.
void GameDataService::setCommonGameTotalCount(int value) {
    kCommonGameTotalCount.set(value);
    TAData::getInstance()->user.set.total_common.setValue(value);
}

void GameDataService::setActivityGameTotalCount(int value) {
    kActivityGameTotalCount.set(value);
    TAData::getInstance()->user.set.total_activity.setValue(value);
}

// Removes the entry itself instead of writing 0. The key comes from the same family the getter
// uses, so a later read falls back to the default and a later add starts from there.
void GameDataService::deleteCollectGameFaildTimes(int activity, int group, int level) {
    Store::shared().remove(kCollectGameFaildTimes(activity, group, level).key());
}

// The order matters: reportAddsPerStage reads both counts from the store, so reporting first would
// send the average for the old number of starts.
void GameDataService::setStartStageLevelTimes(int value) {
    kStartStageLevelTimes.set(value);
    reportAddsPerStage();
}

// Changes the other half of the average, so it too has to save before it reports.
void GameDataService::setInitStageUseAddTimes(int value) {
    kInitStageUseAddTimes.set(value);
    reportAddsPerStage();
}

// Reports only if the value differs from the saved one. The difficulty property is shared with
// setGameNormalMapLibOffset, so it shows whichever of the two offsets changed last: target to 4
// and then normal to 2 leaves 2.
void GameDataService::setGameTargetMapLibOffset(int value) {
    if (setIfChanged(kGameTargetMapLibOffset, value)) TAData::getInstance()->user.set.difficulty.setValue(value);
}

void GameDataService::setGameNormalMapLibOffset(int value) {
    if (setIfChanged(kGameNormalMapLibOffset, value)) TAData::getInstance()->user.set.difficulty.setValue(value);
}

// Tells listeners both the old and the new count: going from 4 to 7 posts oldCount 4 and newCount
// 7. It posts even if the two are equal, so a listener that cares must compare them.
void GameDataService::setComboNum(int id, int value) {
    // Must be filled before the write below, because getComboNum reads the store and would
    // afterwards return the new count as the old one.
    AchieveValueChange change{.id = id, .oldCount = getComboNum(id), .newCount = value};
    kComboNum(id).set(value);
    Notifications::post("EVENT_ACHIEVE_VALUE_CHANGED", change);
}

// Sends two notifications, first the value change from setComboNum and then this one. The second
// goes out on each step, whether or not a goal was reached, so listeners have to check the counts
// themselves.
void GameDataService::addComboNum(int id) {
    setComboNum(id, getComboNum(id) + 1);
    Notifications::post("NOTIFICATION_ACHIEVEMENTCOMPLETE");
}

// Stores a number of its own for the id; the running count in kComboNum is not touched. The value
// is saved before posting so that listeners read the new one.
void GameDataService::setAchievementComplete(int id, int value) {
    kAchievementComplete(id).set(value);
    Notifications::post("NOTIFICATION_ACHIEVEMENTCOMPLETE");
}

// Watches below the required level are dropped and not made up for later. The reward and
// interstitial counters are separate, so a caller that wants those counted too must call their own
// add methods.
void GameDataService::addWatchVideoNum() {
    if (getPlayerLevel() >= kVideoAchievementLevel) addComboNum(kVideoAchievement);
}

// Raised by setTodayLoadGame, once for each call; the number of days below rises just on the first
// call of a date.
int GameDataService::getTotalLoadTimes() const { return kTotalLoadTimes.get(); }

int GameDataService::getTotalLoadDays() const { return kTotalLoadDays.get(); }

int GameDataService::getNewDayStartPlayTimes() const { return kNewDayStartPlayTimes.get(); }

float GameDataService::getTotalGameTime() const { return kTotalGameTime.get(); }

int GameDataService::getChallengeTimes() const { return kChallengeTimes.get(); }
void GameDataService::setChallengeTimes(int value) { kChallengeTimes.set(value); }

int GameDataService::getChallengeWins() const { return kChallengeWins.get(); }
void GameDataService::setChallengeWins(int value) { kChallengeWins.set(value); }

int GameDataService::getCommonGameTotalCount() const { return kCommonGameTotalCount.get(); }

int GameDataService::getActivityGameTotalCount() const { return kActivityGameTotalCount.get(); }

int GameDataService::getGamePlayTimes(int mode) const { return kGamePlayTimes(mode).get(); }
void GameDataService::setGamePlayTimes(int mode, int value) { kGamePlayTimes(mode).set(value); }
// Raises the count of this mode alone. The common and activity totals, which are also sent to
// analytics, have to be set separately.
void GameDataService::addGamePlayTimes(int mode) { increase(kGamePlayTimes(mode)); }

int GameDataService::getFirstGameTableIndex(int mode) const { return kFirstGameTableIndex(mode).get(); }
void GameDataService::setFirstGameTableIndex(int mode, int value) { kFirstGameTableIndex(mode).set(value); }

// Kept per mode, apart from the four fixed counters for easy, normal, hard and triky below.
// Writing to one side does not change the other.
int GameDataService::getUnBreakMaxStageleLevelTimes(int mode) const { return kUnBreakMaxStageleLevelTimes(mode).get(); }
void GameDataService::setUnBreakMaxStageleLevelTimes(int mode, int value) {
    kUnBreakMaxStageleLevelTimes(mode).set(value);
}

int GameDataService::getEasyModelUnBreakLevelThreeTimes() const { return kEasyModelUnBreakLevelThreeTimes.get(); }
void GameDataService::setEasyModelUnBreakLevelThreeTimes(int value) { kEasyModelUnBreakLevelThreeTimes.set(value); }

int GameDataService::getNormalModelUnBreakLevelTwoTimes() const { return kNormalModelUnBreakLevelTwoTimes.get(); }
void GameDataService::setNormalModelUnBreakLevelTwoTimes(int value) { kNormalModelUnBreakLevelTwoTimes.set(value); }

int GameDataService::getHardModelUnBreakLevelOneTimes() const { return kHardModelUnBreakLevelOneTimes.get(); }
void GameDataService::setHardModelUnBreakLevelOneTimes(int value) { kHardModelUnBreakLevelOneTimes.set(value); }

int GameDataService::getTrikyModelUnBreakLevelTimes() const { return kTrikyModelUnBreakLevelTimes.get(); }
void GameDataService::setTrikyModelUnBreakLevelTimes(int value) { kTrikyModelUnBreakLevelTimes.set(value); }

int GameDataService::getCollectGameFaildTimes(int activity, int group, int level) const {
    return kCollectGameFaildTimes(activity, group, level).get();
}
void GameDataService::setCollectGameFaildTimes(int activity, int group, int level, int value) {
    kCollectGameFaildTimes(activity, group, level).set(value);
}
// Continues from the saved count. After deleteCollectGameFaildTimes with the same three numbers it
// starts over from the default.
void GameDataService::addCollectGameFaildTimes(int activity, int group, int level) {
    increase(kCollectGameFaildTimes(activity, group, level));
}

int GameDataService::getStartStageLevelTimes() const { return kStartStageLevelTimes.get(); }
// Uses the setter instead of increase, because only the setter sends the new average of adds per
// start.
void GameDataService::addStartStageLevelTimes() { setStartStageLevelTimes(getStartStageLevelTimes() + 1); }

int GameDataService::getEndStageLevelTimes() const { return kEndStageLevelTimes.get(); }
void GameDataService::setEndStageLevelTimes(int value) { kEndStageLevelTimes.set(value); }
// A plain increase is enough here, as the reported average does not use the number of ended
// stages.
void GameDataService::addEndStageLevelTimes() { increase(kEndStageLevelTimes); }

int GameDataService::getInitStageUseAddTimes() const { return kInitStageUseAddTimes.get(); }
// Uses the setter for the same reason as addStartStageLevelTimes: the average has to be sent
// again.
void GameDataService::addInitStageUseAddTimes() { setInitStageUseAddTimes(getInitStageUseAddTimes() + 1); }

int GameDataService::getGameTargetMapLibOffset() const { return kGameTargetMapLibOffset.get(); }

int GameDataService::getGameNormalMapLibOffset() const { return kGameNormalMapLibOffset.get(); }

int GameDataService::getSpecialGameMapLibOffset() const { return kSpecialGameMapLibOffset.get(); }
// Unlike the target and normal offsets, this one is not reported as difficulty.
void GameDataService::setSpecialGameMapLibOffset(int value) { kSpecialGameMapLibOffset.set(value); }

int GameDataService::getOffsetNValue() const { return kOffsetNValue.get(); }
void GameDataService::setOffsetNValue(int value) { kOffsetNValue.set(value); }

int GameDataService::getOffsetNRealValue() const { return kOffsetNRealValue.get(); }
// Stored apart from setOffsetNValue. Neither setter works out the other's value, so a caller that
// changes both must write both.
void GameDataService::setOffsetNRealValue(int value) { kOffsetNRealValue.set(value); }

int GameDataService::getDiffSteps() const { return kDiffSteps.get(); }
void GameDataService::setDiffSteps(int value) { kDiffSteps.set(value); }

// Gives 1, not 0, as long as no level was saved.
int GameDataService::getLastStageLevel() const { return kLastStageLevel.get(); }
void GameDataService::setLastStageLevel(int value) { kLastStageLevel.set(value); }

int GameDataService::getLimitDiffValue(int index) const { return kLimitDiffValue(index).get(); }
void GameDataService::setLimitDiffValue(int index, int value) { kLimitDiffValue(index).set(value); }

int GameDataService::getComboNum(int id) const { return kComboNum(id).get(); }

int GameDataService::getAchievementComplete(int id) const { return kAchievementComplete(id).get(); }

int GameDataService::getAchieveGoalNum() const { return kAchieveGoalNum.get(); }
void GameDataService::setAchieveGoalNum(int value) { kAchieveGoalNum.set(value); }

int GameDataService::getTotalMatchGameFirstTimes() const { return kTotalMatchGameFirstTimes.get(); }
void GameDataService::setTotalMatchGameFirstTimes(int value) { kTotalMatchGameFirstTimes.set(value); }
// The step may be larger than one: a saved 10 with a count of 3 becomes 13.
void GameDataService::addTotalMatchGameFirstTimes(int count) { increase(kTotalMatchGameFirstTimes, count); }

int GameDataService::getWatchRewardVideos() const { return kWatchRewardVideos.get(); }
void GameDataService::setWatchRewardVideos(int value) { kWatchRewardVideos.set(value); }
// Does not advance the video achievement; that is the work of addWatchVideoNum, which has its own
// level condition.
void GameDataService::addWatchRewardVideos() { increase(kWatchRewardVideos); }

int GameDataService::getWatchInterVideos() const { return kWatchInterVideos.get(); }
void GameDataService::setWatchInterVideos(int value) { kWatchInterVideos.set(value); }
void GameDataService::addWatchInterVideos() { increase(kWatchInterVideos); }

int GameDataService::getTaButtonClickTimes(int type) const { return kTaButtonClickTimes(type).get(); }
// Each type has its own count, which moves up by one per call.
void GameDataService::addTaButtonClickTimes(int type) { increase(kTaButtonClickTimes(type)); }
