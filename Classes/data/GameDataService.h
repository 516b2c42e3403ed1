// The player's saved state. Each value has a key of its own in the store: getters read it at the moment of the call
// and setters persist it at once. Times are seconds since the epoch. The keys are declared in data/player/.
#pragma once

#include <string>
#include <vector>

#include "data/RewardTypes.h"
#include "game/model/GameTypes.h"

/// The payload of "EVENT_ACHIEVE_VALUE_CHANGED".
struct AchieveValueChange {
    // None of the three fields has a default, so a sender must fill them all. Carrying both counts
    // lets a listener see which thresholds were crossed: from 9 to 12 passes 10, which the new
    // count alone would not show.
    int id;
    int oldCount;
    int newCount;
};

// The object holds no copy of the stored values; its only data are the fields at the end, which
// start afresh with every run. A stored value can therefore change between two calls of its
// getter, and code that needs one consistent value should read it once into a local.
class GameDataService {
public:
    // Use this object rather than constructing another, which the class does not forbid. A second
    // one would have its own ad clocks, failure counts and reward prop, so changes to those would
    // not be seen by the rest of the game.
    static GameDataService* getGameInstance();

    // ---- Coins, level, stars and props ----

    // Coins.
    int getCurrentCoins() const;
    /// The only way coins change. A negative or unchanged balance is ignored; the codes go to analytics.
    void setCurrentCoins(int balance, bool notify, int reason, int subReason);
    // There is no setter for this value in the class, so callers can only read it.
    int getEarnedCoins() const;
    int getCurrentMiniGameGetCoins() const;
    // Not a way to pay the player: the balance itself changes through setCurrentCoins.
    void setCurrentMiniGameGetCoins(int value);
    void levelUpInMiniGameUpLoadData();

    // Level, experience and stars.
    int getPlayerLevel() const;
    // Like the other plain setters it takes the new value, not a step. To go from 4 to 5 a caller
    // reads 4 and passes 5, and must not let another change slip in between.
    void setPlayerLevel(int value);
    int getExperNum() const;
    void setExperNum(int value);
    int getExperUpdateNum() const;
    void setExperUpdateNum(int value);
    int getStarNum() const;
    void setStarNum(int value);
    int getStarPreNum() const;
    void setStarPreNum(int value);
    int getOpenStarBoxTimes() const;
    void setOpenStarBoxTimes(int value);

    // Progress.
    int getPlayTimes() const;
    void setPlayTimes(int value);
    int getMaxUnlockLevel() const;
    // Highest level reached and current level are separate values. If either is passed to
    // GameDataMgr::GetLevelData, it must count from 1, as 0 or a number past the table yields the
    // fallback record there.
    void setMaxUnlockLevel(int value);
    int getCurrentLevel() const;
    void setCurrentLevel(int value);
    int getCurrentStage() const;
    // GameDataMgr counts stages from 1 and treats kLastStage, 13, as the final one;
    // GetStagePuzzleNum answers -1 for a stage below 1.
    void setCurrentStage(int value);
    int getGameStartTimes() const;
    void setGameStartTimes(int value);
    int GetDiffVersion() const;
    void SetDiffVersion(int value);

    // Props.
    int getGamePropTipsNum() const;
    void setGamePropTipsNum(int value);
    int getGamePropTipsUsedTimes() const;
    void setGamePropTipsUsedTimes(int value);
    // Needs no argument, which spares the caller the read and write that the getter and setter
    // would take.
    void addGamePropTipsUsedTimes();
    int getPropHammerCount() const;
    void setPropHammerCount(int value);
    int getUsePropNum() const;
    void setUsePropNum(int value);
    void addUsePropNum();
    bool isGuidedProp(int propId) const;
    // Takes no value, so this class offers no way to take the mark back once it is set. The same
    // holds for setPropUnlock.
    void setGuidedProp(int propId);
    bool isPropUnlock(int propId) const;
    void setPropUnlock(int propId);
    int getVanishNum(int id) const;
    // Each id has a count of its own, so a write for one id leaves the others alone.
    void setVanishNum(int id, int value);

    // ---- Best scores and records ----

    // Records of the current day, week, month and year, and of all time. An unknown period has an empty key.
    std::string getGameBestScoreTypeKey(int mode, GameBestScoreType type) const;
    float getGameBestScoreByType(int mode, GameBestScoreType type) const;
    // Scores travel as float, which holds whole numbers exactly only up to 16,777,216; above that
    // a gain of 1 can disappear in rounding.
    void setGameBestScoreByType(int mode, GameBestScoreType type, float score);
    std::string getBreakBestTypeKey(GameBestScoreType type) const;
    int getBreakBestByType(GameBestScoreType type) const;
    // There is no mode argument here, unlike the best scores: one record per period serves all
    // modes.
    void setBreakBestByType(GameBestScoreType type, int count);
    void addBreakBestByType(GameBestScoreType type);
    double getStageBestTimeByType(GameBestScoreType type) const;
    void setStageBestTimeByType(GameBestScoreType type, double seconds);

    // These getters answer the easy mode's period records, not what their setters store.
    int getBestScore() const;
    // Storing a score here does not change what getBestScore answers. That comes from the easy
    // mode's period records, which are written through setGameBestScoreByType.
    void setBestScore(int score);
    int getDailyBestScore() const;
    void setDailyBestScore(int score, bool force);

    // Stages and combos.
    int getMaxStageLevel(int mode) const;
    void setMaxStageLevel(int mode, int value);
    int getTotalStageNum(int mode) const;
    void setTotalStageNum(int mode, int value);
    // One figure for the whole game, while getTotalStageNum keeps one for each mode.
    int getTotalOverStageNum() const;
    void setTotalOverStageNum(int value);
    void addTotalOverStageNum();
    int getMaxComboValue(int mode) const;
    void setMaxComboValue(int mode, int value);
    int getMatchRankHistoryBest() const;
    void setMatchRankHistoryBest(int value);
    int getMatchRankScoreBest() const;
    void setMatchRankScoreBest(int value);
    double getStageGameModelTimeRecord() const;
    void setStageGameModelTimeRecord(double time);
    int getStageGameModelTimes(int mode) const;
    void setStageGameModelTimes(int mode, int value);

    // ---- Play and achievement counters ----

    // Launches and time played.
    /// Counts this launch and, the first time in a day, the day.
    void setTodayLoadGame();
    // This and the day count have no setters; setTodayLoadGame moves them. Three launches on one
    // day raise the launches by 3 and the days by 1.
    int getTotalLoadTimes() const;
    int getTotalLoadDays() const;
    int getNewDayStartPlayTimes() const;
    // The caller cannot choose the value, so the moment of the call matters.
    void setNewDayStartPlayTimes();
    float getTotalGameTime() const;
    void setTotalGameTime(float seconds);
    // Add time in large pieces. Above 524,288 seconds, about 146 hours, neighbouring float values
    // lie a sixteenth of a second apart, so a 60th of a second added to such a float changes
    // nothing.
    void addTotalGameTime(float seconds);

    // Games and stages.
    int getChallengeTimes() const;
    void setChallengeTimes(int value);
    int getChallengeWins() const;
    void setChallengeWins(int value);
    int getCommonGameTotalCount() const;
    void setCommonGameTotalCount(int value);
    int getActivityGameTotalCount() const;
    void setActivityGameTotalCount(int value);
    int getGamePlayTimes(int mode) const;
    void setGamePlayTimes(int mode, int value);
    void addGamePlayTimes(int mode);
    int getFirstGameTableIndex(int mode) const;
    // Used as a column of kFirstGameTables the index must stay within 0 to 2, since each play
    // model has three tables there.
    void setFirstGameTableIndex(int mode, int value);
    int getUnBreakMaxStageleLevelTimes(int mode) const;
    void setUnBreakMaxStageleLevelTimes(int mode, int value);
    int getEasyModelUnBreakLevelThreeTimes() const;
    void setEasyModelUnBreakLevelThreeTimes(int value);
    int getNormalModelUnBreakLevelTwoTimes() const;
    void setNormalModelUnBreakLevelTwoTimes(int value);
    int getHardModelUnBreakLevelOneTimes() const;
    void setHardModelUnBreakLevelOneTimes(int value);
    int getTrikyModelUnBreakLevelTimes() const;
    void setTrikyModelUnBreakLevelTimes(int value);
    // Activity, group and level together name one counter. All three are plain ints, so the
    // compiler does not notice a swap: (1, 2, 5) and (2, 1, 5) are different counters. Read,
    // write, add and delete with the same order.
    int getCollectGameFaildTimes(int activity, int group, int level) const;
    void setCollectGameFaildTimes(int activity, int group, int level, int value);
    void addCollectGameFaildTimes(int activity, int group, int level);
    void deleteCollectGameFaildTimes(int activity, int group, int level);
    int getStartStageLevelTimes() const;
    void setStartStageLevelTimes(int value);
    void addStartStageLevelTimes();
    int getEndStageLevelTimes() const;
    void setEndStageLevelTimes(int value);
    void addEndStageLevelTimes();
    int getInitStageUseAddTimes() const;
    void setInitStageUseAddTimes(int value);
    void addInitStageUseAddTimes();

    // Difficulty.
    int getGameTargetMapLibOffset() const;
    void setGameTargetMapLibOffset(int value);
    int getGameNormalMapLibOffset() const;
    void setGameNormalMapLibOffset(int value);
    int getSpecialGameMapLibOffset() const;
    void setSpecialGameMapLibOffset(int value);
    int getOffsetNValue() const;
    void setOffsetNValue(int value);
    int getOffsetNRealValue() const;
    void setOffsetNRealValue(int value);
    int getDiffSteps() const;
    void setDiffSteps(int value);
    int getLastStageLevel() const;
    void setLastStageLevel(int value);
    int getLimitDiffValue(int index) const;
    // The index comes first and the value second; both are ints, so a swapped call compiles and
    // writes to another entry.
    void setLimitDiffValue(int index, int value);

    // Achievements.
    int getComboNum(int id) const;
    void setComboNum(int id, int value);
    void addComboNum(int id);
    int getAchievementComplete(int id) const;
    void setAchievementComplete(int id, int value);
    int getAchieveGoalNum() const;
    void setAchieveGoalNum(int value);
    int getTotalMatchGameFirstTimes() const;
    void setTotalMatchGameFirstTimes(int value);
    // Takes the amount to add, unlike the counters whose add method has no argument.
    void addTotalMatchGameFirstTimes(int count);

    // Videos and buttons.
    void addWatchVideoNum();
    int getWatchRewardVideos() const;
    void setWatchRewardVideos(int value);
    void addWatchRewardVideos();
    int getWatchInterVideos() const;
    void setWatchInterVideos(int value);
    void addWatchInterVideos();
    int getTaButtonClickTimes(int type) const;
    // The class has no setter for these counts, so adding is the only way it offers to change
    // them.
    void addTaButtonClickTimes(int type);

    // ---- Daily goals, daily bonus and timed boxes ----

    // Goals.
    int getTodayMergeNumberCount() const;
    void setTodayMergeNumberCount(int count);
    // Adds an amount to the day's count, whereas the setter above replaces the count.
    void addTodayMergeNumberCount(int count);
    bool getPass3LevelsClaimed() const;
    // The claimed flags are set one by one and accept false, so they can be cleared again for
    // another round of goals.
    void setPass3LevelsClaimed(bool value);
    bool getPass6LevelsClaimed() const;
    void setPass6LevelsClaimed(bool value);
    bool getPlayChallengeClaimed() const;
    void setPlayChallengeClaimed(bool value);
    bool getPlayVideoClaimed() const;
    void setPlayVideoClaimed(bool value);
    int getDailyGoalsPlayChallengeTimes() const;
    void setDailyGoalsPlayChallengeTimes(int value);
    int getDailyGoalsPlayVideoTimes() const;
    void setDailyGoalsPlayVideoTimes(int value);
    int getDailyGoalsScores() const;
    void setDailyGoalsScores(int value);
    bool getDailyGoalsBoxOpened(int box) const;
    // Three kinds of box have separate flags: these, the word boxes of isBoxOpened and the
    // progress boxes of isOpenedProgressBox. A box number from one kind says nothing about the
    // others.
    void setDailyGoalsBoxOpened(int box, bool value);
    double GetDailyGoalsLastShowTime() const;
    void SetDailyGoalsLastShowTime(double time);
    int getDailyGoalsStartLevel() const;
    void setDailyGoalsStartLevel(int value);
    int getDailyGoalsStartBoxWords() const;
    void setDailyGoalsStartBoxWords(int value);

    // Bonus draws: a number counts only on the day of its time stamp, and reads 1 afterwards.
    double getBonusGotTime() const;
    void setBonusGotTime();
    int getTodayBonusGotNO() const;
    // The number is only worth as much as its time stamp: a 4 stamped yesterday reads 1 today, and
    // a newly stored number also reads 1 unless the stamp is of today.
    void setTodayBonusGotNO(int value);
    double getBonusOpenTime() const;
    void setBonusOpenTime();
    int getTodayBonusOpenNO() const;
    // Follows the same day rule as the number of bonuses got, but with the open time as its stamp,
    // so the two pairs have to be kept up separately.
    void setTodayBonusOpenNO(int value);
    int getBonusShowLevel() const;
    void setBonusShowLevel(int value);
    int getBonusGuideNum() const;
    void setBonusGuideNum(int value);

    // The seven-day bonus and the daily gifts.
    double getDBLatestLoadTime() const;
    void setDBLatestLoadTime(double time);
    int getDBLoadDayCount() const;
    void setDBLoadDayCount(int value);
    int getDBDailyCliamTimes() const;
    void setDBDailyCliamTimes(int value);
    bool getDailyGiftbSend(int gift) const;
    // The gift selects the flag and the bool is its new state, so the two arguments are not
    // interchangeable even though an int converts silently to bool.
    void setDailyGiftbSend(int gift, bool value);

    // The count box.
    double getCountBoxRemainTime() const;
    /// Keeps the smaller of the stored time and the one running in the game scene.
    void setCountBoxRemainTime();
    // The caller gives the time here, while the overload without an argument takes the smaller of
    // two: 300 stored and 240 running leaves 240, but 300 stored and 310 running stays 300. That
    // overload therefore cannot lengthen the wait.
    void setCountBoxRemainTime(float seconds);
    void resetCountBoxRemainTime();
    double getCountBoxTimeStamp() const;
    void setCountBoxTimeStamp();
    void clearCountBoxTimeStamp();
    int getCountBoxNum() const;
    // Neither this count nor that of the game bags has a setter; both can only be read and added
    // to.
    void addCountBoxNum();
    int getGameBagNum() const;
    void addGameBagNum();
    bool getGiftCountBox() const;
    void setGiftCountBox(bool value);

    // Daily levels, word boxes and progress boxes.
    int getDailyLevelOpen() const;
    void setDailyLevelOpen(int value);
    int getDailyLevel() const;
    void setDailyLevel(int value);
    // Takes no value: it can mark the daily level as played but not undo the mark.
    void setPlayedDaily();
    bool canPlayDaily() const;
    int getBoxWordsNum() const;
    // This is the running total over all word boxes, not the content of the current one.
    // GameDataMgr::GetBoxProgress works out the box from it, so setting it to 0 when a box is
    // opened would send the player back to box 1.
    void setBoxWordsNum(int value);
    // Boxes count from 1. GetBoxProgress asks about box - 1 only once box is above 1, so it never
    // asks for box 0.
    bool isBoxOpened(int box) const;
    void setBoxOpened(int box, bool value);
    int getTodayProgressNum() const;
    void setTodayProgressNum(int progress);
    void addTodayProgressNum(int progress);
    bool isOpenedProgressBox(int box) const;
    // Opening boxes out of order does not raise getProgressBoxNum at once, as it counts an
    // unbroken run: with the first, second and fourth open it gives 2 until the third is opened
    // too.
    void setOpenedProgressBox(int box);
    /// Boxes opened in a row, from the first.
    int getProgressBoxNum(int year, int month, int day) const;
    int getTodayProgressBoxNum() const;
    int getProgressCupNum(int year, int month, int day) const;

    // ---- Daily spin, daily challenge and events ----

    // The spin.
    bool isFirstSpin() const;
    void setIsFirstSpin(bool value);
    bool isDailyFirstSpin() const;
    void setIsDailyFirstSpin(bool value);
    bool getIsOpenedDailySpin() const;
    void setIsOpenedDailySpin(bool value);
    int getCurSpinGridIdx() const;
    void setCurSpinGridIdx(int value);
    int getCurSpinRewardGridIdx() const;
    // The grid index and the reward grid index are two values; changing one through its setter is
    // no substitute for changing the other.
    void setCurSpinRewardGridIdx(int value);
    int getDailySpinTimes() const;
    void setDailySpinTimes(int value);
    void addDailySpinTimes();
    int getDailySpinRewardTimes() const;
    void setDailySpinRewardTimes(int value);
    void addDailySpinRewardTimes();
    int getPlaySpinDays() const;
    void setPlaySpinDays(int value);
    void addPlaySpinDays();
    int getFirstSpinRewardRecord(int cell) const;
    // First-spin records and daily records are separate sets, both addressed by cell, so the same
    // cell number can hold different values in each.
    void setFirstSpinRewardRecord(int cell, int value);
    int getDailyRewardRecord(int cell) const;
    void setDailyRewardRecord(int cell, int value);
    double getDailySpinLoadTime() const;
    void setDailySpinLoadTime(double time);
    double getDailySpinTriggerTime() const;
    void setDailySpinTriggerTime(double time);
    void clearDailySpinInfo();

    // The challenge.
    int getChallengeData(int index) const;
    void setChallengeData(int index, int value);
    int getChallengeMonth() const;
    void setChallengeMonth(int value);
    int getChallengeDay() const;
    // Month and day carry no year, so the same date a year later looks identical. Where that
    // matters, compare an epoch time such as the challenge's start time.
    void setChallengeDay(int value);
    double getStartChallengeTime() const;
    void setStartChallengeTime(double time);
    bool getIsTodayChallenge() const;
    void setIsTodayChallenge(bool value);
    bool getIsGetOneCup() const;
    void setIsGetOneCup(bool value);
    bool getIsFirstChallenge() const;
    void setIsFirstChallenge(bool value);
    bool getChallengeGameOpen() const;
    void setChallengeGameOpen(bool value);
    bool getChallengeTipsShow() const;
    void setChallengeTipsShow(bool value);
    int getChallengeOffset(int year, int month, int day) const;
    // The date comes as year, month, day and the value last. With four ints in a row a wrong order
    // compiles without complaint.
    void setChallengeOffset(int year, int month, int day, int value);
    void deleteChallengeOffset(int year, int month, int day);
    // The caller picks the fallback. To tell a missing entry from a stored id, pass a number that
    // cannot be an id.
    int getChallengeLibId(const std::string& name, int fallback) const;
    void setChallengeLibId(const std::string& name, int id);
    int getAwardType() const;
    void setAwardType(int value);
    bool getIsGetAward() const;
    void setIsGetAward(bool value);
    /// The date of the saved challenge game; without one the outputs stay as they are.
    void getChallengeGameDataDate(int* year, int* month, int* day) const;
    // Variables handed to getChallengeGameDataDate should be initialised first, because it leaves
    // them untouched when there is no saved game. A year that started at 0 and is still 0 then
    // shows that none was found.
    bool isChallengeGameDataExist(int year, int month, int day) const;
    float getChallengeGameProgress(int year, int month, int day) const;

    // Events.
    int getActivityOffset(int activity, int level) const;
    void setActivityOffset(int activity, int level, int value);
    void deleteActivityOffset(int activity, int level);
    bool getActiveGameOpen() const;
    void setActiveGameOpen(bool value);
    int getOpenActiveGameTimes() const;
    void setOpenActiveGameTimes(int value);
    int getFinishActiveGameTimes() const;
    void setFinishActiveGameTimes(int value);
    bool getActivityOpenFlag(int kind, int id) const;
    // Can only raise the flag: there is no value to pass and no method here that lowers it.
    void setActivityOpenFlag(int kind, int id);
    bool getIsJoinMatchGame(int matchId) const;
    void setJoinMatchGame(int matchId, bool value);
    bool getChangeActivityDataFlag() const;
    void setChangeActivityDataFlag(bool value);
    bool getShowChannelPlayTimesFlag() const;
    void setShowChannelPlayTimesFlag();
    bool getPostcardFinish(int postcardId) const;
    void setPostcardFinish(int postcardId, bool value);
    int getExtraTableCurIndex(int mode, int library, int stage) const;
    // Mode, library and stage select the entry and must match those given to the getter; the new
    // index is the last argument.
    void setExtraTableCurIndex(int mode, int library, int stage, int value);
    bool getExtraTableNewDay() const;
    void setExtraTableNewDay(bool value);

    // ---- Profile, avatars, themes and offers ----

    // Name and avatar.
    std::string getPlayerName() const;
    void setPlayerName(const std::string& name);
    std::string getPersonName() const;
    // Player name and person name are separate values, so setting one is not a way to change the
    // other.
    void setPersonName(const std::string& name);
    int getPersonImgIdx() const;
    void setPersonImgIdx(int value);
    bool getIsSetNameOrPicture() const;
    void setIsSetNameOrPicture(bool value);
    int getHeadSculptureData(int type) const;
    void setHeadSculptureData(int type, int value);
    // The type comes before the index, and both are needed because the same index can occur under
    // several types.
    bool getToBuyHeadData(int type, int index) const;
    void setToBuyHeadData(int type, int index, bool value);
    bool getHeadTipsData(int type) const;
    void setHeadTipsData(int type, bool value);

    // Themes and tile materials.
    bool getShopBgPurchased(int themeId) const;
    void setShopBgPurchased(int themeId, bool value);
    bool getShopBgSign(int themeId) const;
    void setShopBgSign(int themeId, bool value);
    int getUseShopBgNum() const;
    void setUseShopBgNum(int value);
    int getUnlockThemeNum() const;
    void setUnlockThemeNum(int value);
    int getUnlockMaterialNum() const;
    void setUnlockMaterialNum(int value);
    int getBuyMaterialNum() const;
    void setBuyMaterialNum(int value);
    /// One flag serves every material.
    bool getFirstChooseMaterial(int material) const;
    // The material argument does not separate anything: setting the flag for material 3 also
    // decides the answer for material 5.
    void setFirstChooseMaterial(int material, bool value);
    bool getMaterialBlocksIdUnlock(int material, int block) const;
    // Here, in contrast to the first-choice flag, material and block together select the entry.
    void setMaterialBlocksIdUnlock(int material, int block, bool value);
    std::string getMaterialBlocksDisplay(int material) const;
    void setMaterialBlocksDisplay(int material, const std::string& value);
    double getItemBuyTimeStamp(int id, const std::string& name) const;
    // Takes no time, so the stamp cannot be backdated by the caller. Id and name must both match
    // when it is read.
    void setItemBuyTimeStamp(int id, const std::string& name);
    int getBlockMatID() const;
    void setBlockMatID(int value);
    int getGameThemeType() const;
    void setGameThemeType(int value);
    int getCurrentGameBg() const;
    void setCurrentGameBg(int value);
    int getCurrentUIBg() const;
    void setCurrentUIBg(int value);
    int getCurrentGirdSkin() const;
    void setCurrentGirdSkin(int value);

    // Offers.
    bool getSpecialIsBuyDone() const;
    void setSpecialIsBuyDone(bool value);
    bool getNewBundleIsBuyDone() const;
    void setNewBundleIsBuyDone(bool value);
    bool getSpecialBuyTipDone() const;
    void setSpecialBuyTipDone(bool value);
    // An epoch time, like the end time below, so the two can be compared directly or subtracted to
    // get seconds.
    double getLastSpecialBuyTipTime() const;
    void setLastSpecialBuyTipTime(double time);
    double getSpecialBuyTipEndTime() const;
    void setSpecialBuyTipEndTime(double time);

    // ---- Guides and tips ----

    // Tutorials.
    bool ShouldGuide() const;
    // The getter's name asks whether a guide is due and the setter's whether it was given. The two
    // names have opposite senses, so do not feed the answer of one straight into the other.
    void SetGuided(bool guided);
    bool ShouldGuideUI() const;
    void SetGuidedUI(bool value);
    bool shouldGuideBox() const;
    void setGuidedBox(bool value);
    bool getIsGuideFirstCanSkip() const;
    void setIsGuideFirstCanSkip(bool value);
    bool getGameGuideForceMerge() const;
    void setGameGuideForceMerge(bool value);
    bool getFirstShowActionGuide(int guideId) const;
    // Flags are kept by guide id, so finishing one guide leaves the others to be shown.
    void setFirstShowActionGuide(int guideId, bool value);
    bool getGameFlowerGuided(int kind) const;
    void setGameFlowerGuided(int kind, bool value);

    // Tips and targets.
    bool getUIToolTipDone(int tool) const;
    void setUIToolTipDone(int tool, bool value);
    int getShowNumberTimes() const;
    void setShowNumberTimes(int value);
    int getBtnTipsShakeTimes() const;
    void setBtnTipsShakeTimes(int value);
    int getAutoTipsTimes() const;
    void setAutoTipsTimes(int value);
    int getErrorAutoTipsTimes() const;
    void setErrorAutoTipsTimes(int value);
    int getShowGameRuleTimes() const;
    void setShowGameRuleTimes(int value);
    bool getShowCommonStageTarget() const;
    void setShowCommonStageTarget(bool value);
    bool getShowStaticsBtn() const;
    void setShowStaticsBtn(bool value);
    bool getComboMasterShowed() const;
    void setComboMasterShowed(bool value);
    int getScoreTargetIndex() const;
    void setScoreTargetIndex(int value);
    // Takes no index, as it judges the stored one. Store a new index first and ask afterwards;
    // isStageTargetVilid works on its own index in the same manner.
    bool isScoreTargetVilid() const;
    int getStageTargetIndex() const;
    void setStageTargetIndex(int value);
    bool isStageTargetVilid() const;
    int getRevertFingerTimes() const;
    void setRevertFingerTimes(int value);
    int getEditBoxNum1() const;
    void setEditBoxNum1(int value);
    int getEditBoxNum2() const;
    void setEditBoxNum2(int value);
    bool isGotGem(int level, int row, int col) const;
    // One flag for each cell of a level. The class has no call that clears a whole level, so a
    // reset has to visit its cells with false; the filled characters work the same way.
    void setGotGem(int level, int row, int col, bool value);
    bool isFilledChar(int level, int row, int col) const;
    void setFilledChar(int level, int row, int col, bool value);
    int getCollectBlockNum() const;
    void setCollectBlockNum(int value);
    int getCollectCoolNum() const;
    void setCollectCoolNum(int value);

    // ---- Settings, versions, time stamps and reward pacing ----

    // Settings.
    bool IsVibrate() const;
    void SetVibrate(bool value);
    bool ShouldShowVibrate() const;
    bool getComboVoiceOpen() const;
    void setComboVoiceOpen(bool value);
    int getLastChooseGameMode() const;
    void setLastChooseGameMode(int value);
    int getMapSize() const;
    void setMapSize(int value);
    bool getGameTestFlag() const;
    void setGameTestFlag(bool value);
    bool getAnimAccelerate(const std::string& screen) const;
    // The text selects the entry, and the compiler cannot check it. Use shared constants, since a
    // misspelt name would address a different entry without any error.
    void setAnimAccelerate(const std::string& screen, bool fast);

    // Versions and the rate prompt.
    std::string getTA_AB_Ver() const;
    void setTA_AB_Ver(const std::string& version);
    std::string GetLastVersion() const;
    // Versions are plain text. Test them for equality or compare them number by number, because as
    // strings "1.0.9" sorts after "1.0.16".
    void SetLastVersion(const std::string& version);
    bool getRateUsTipDone() const;
    void setRateUsTipDone(bool value);
    bool getRateUsTaskPop() const;
    void setRateUsTaskPop(bool value);
    bool getRateUsIsTriggerInGame() const;
    void setRateUsIsTriggerInGame(bool value);
    std::string getRateUsTriggerType() const;
    void setRateUsTriggerType(const std::string& value);

    // Time stamps.
    double getEnterAppTime() const;
    // Time stamps are double because epoch seconds have outgrown float: around 1.7 billion
    // neighbouring float values are 128 seconds apart.
    void setEnterAppTime(double time);
    double getFirstPlayTime() const;
    void setFirstPlayTime(double time);
    double getFirstLoadGameTime() const;
    void setFirstLoadGameTime(double time);
    double getLastLoadGameTime() const;
    void setLastLoadGameTime(double time);
    double get3MapFinishTime() const;
    void set3MapFinishTime(double time);
    double getShareLatestLoadTime() const;
    void setShareLatestLoadTime(double time);
    double getLastPopularizeTime() const;
    void setLastPopularizeTime(double time);
    double getGameMoreGetCoinsTime() const;
    void setGameMoreGetCoinsTime(double time);
    double getFreePlayVideoNextTime() const;
    void setFreePlayVideoNextTime(double time);
    double getServerTimerOffset() const;
    // A span of seconds and not a point in time, unlike the stamps around it. It is meant to be
    // combined with a time, never compared with one.
    void setServerTimerOffset(double seconds);

    // Reward pacing.
    int getShowBounsVideoLevel() const;
    void setShowBounsVideoLevel(int value);
    int getShowPrizeVideoLevel() const;
    void setShowPrizeVideoLevel(int value);
    int getShowPrizeCd() const;
    void setShowPrizeCd(int value);
    int getcurrentBounsVideoType() const;
    void setcurrentBounsVideoType(int value);
    // Distinct from resetBounsVideoFailTimes, which only sets the failure count in memory back to
    // 0.
    void resetBounsVideoType();
    /// Every reported failure lowers the grade that the bonus offer asks for, down to 1.
    void setCurrentBounsVideoFailTimes(int failures);
    int getEndShowRewardTimes() const;
    void setEndShowRewardTimes(int value);

    // ---- Kept in memory only ----

    double getFinishADLatestLoadTime() const { return finishAdClock; }
    double getUseToolsADLatestLoadTime() const { return useToolsAdClock; }
    // Writes both clocks, so a call for either kind restarts the wait for both.
    void setFinishADLatestLoadTime(double time) { finishAdClock = useToolsAdClock = time; }
    // Forwards to the setter above so that the two clocks cannot drift apart through either call.
    void setUseToolsADLatestLoadTime(double time) { setFinishADLatestLoadTime(time); }
    void setInterADPlayTime();
    int getShowInterLevel() const { return showInterLevel; }
    void setShowInterLevel(int level) { showInterLevel = level; }
    double getInterVideoLoadTime() const { return interVideoLoadTime; }
    void setInterVideoLoadTime(double time) { interVideoLoadTime = time; }
    int getCurrentBounsVideoFailTimes() const { return bonusVideoFailTimes; }
    // Clears the count only; the grade that reported failures have lowered is stored separately
    // and is not raised here.
    void resetBounsVideoFailTimes() { bonusVideoFailTimes = 0; }
    int getCurrentFlipInterFailTimes() const { return flipInterFailTimes; }
    // Just stores the number, whereas the bonus video's counterpart also lowers a grade.
    void setCurrentFlipInterFailTimes(int failures) { flipInterFailTimes = failures; }
    void resetFlipInterFailTimes() { flipInterFailTimes = 0; }
    bool getCurrentLevelFlipLoadFailed() const { return flipLoadFailed; }
    void setCurrentLevelFlipLoadFailed(bool failed) { flipLoadFailed = failed; }
    bool getLanguageInStart() const { return languageInStart; }
    void setLanguageInStart(bool changed) { languageInStart = changed; }

    /// Only the prop granted last is remembered.
    void addRewardTool(BrPropId prop) { rewardTools = {prop}; }
    // Empties the list, and does nothing if no prop has been granted since the last call.
    void removeRewardTool() { rewardTools.clear(); }
    // Returns a copy with at most one prop, which stays valid after a later grant or removal.
    std::vector<BrPropId> getRewardVector() const { return rewardTools; }

private:
    // Starting at 0 means the epoch, so until a setter runs, the time elapsed since this clock
    // comes out as decades and a wait measured from it counts as over.
    double finishAdClock = 0;
    double useToolsAdClock = 0;
    int showInterLevel = 0;
    double interVideoLoadTime = 0;
    // Starts at 0 in every run, so failures from an earlier run are not remembered here.
    int bonusVideoFailTimes = 0;
    int flipInterFailTimes = 0;
    // Starts as true: until a caller reports otherwise, the flip load counts as failed.
    bool flipLoadFailed = true;
    bool languageInStart = false;
    // Never grows past one entry, because addRewardTool assigns a new list instead of appending.
    std::vector<BrPropId> rewardTools;
};
