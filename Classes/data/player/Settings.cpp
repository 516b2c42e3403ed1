// The saved state: settings, versions, time stamps and reward pacing.
#include "data/GameDataService.h"
#include "data/player/SavedRules.h"
#include "platform/ZPPlugin.h"
#include "rules/QHUtilities.h"

namespace {

// Reads and writes single settings, versions, time stamps and counters, each under a fixed key,
// with the default declared beside the key where one is given. Most accessors pass the value
// straight through, so checks are left to the caller. A few add a rule: vibration and map size
// also depend on a test switch, and the bonus video grade steps down after failures. Animation
// speed differs in its storage, as the screen name is the key and the write waits for a flush.
constexpr int kDefaultMapSize = 8;
// The grade used both before one has been saved and after a reset, so a new player and a reset one
// start alike.
constexpr int kBestVideoGrade = 3;

constexpr Saved<bool> kVibrate{"GAME_VIBRATE", true};
constexpr Saved<bool> kComboVoiceOpen{"ComboVoiceOpen", true};
constexpr Saved<int> kLastChooseGameMode{"LAST_CHOOSE_GAME_MODE"};
constexpr Saved<int> kMapSize{"MAP_SIZE", kDefaultMapSize};
constexpr Saved<bool> kGameTestFlag{"GAME_TEST_FLAG", true};
constexpr Saved<std::string> kAbVersion{"TA_AB_VER"};
// Readers get the text "0", not an empty one, until a version has been saved.
constexpr Saved<std::string> kLastVersion{"LastVersion", "0"};
constexpr Saved<bool> kRateUsTipDone{"UI_RATEUS_TIPDONE"};
constexpr Saved<bool> kRateUsTaskPop{"UI_RATEUS_TASKPOP"};
constexpr Saved<bool> kRateUsIsTriggerInGame{"RateUsIsTriggerInGame"};
constexpr Saved<std::string> kRateUsTriggerType{"RateUsTriggerType"};
constexpr Saved<double> kEnterAppTime{"ENTER_APP_TIME"};
constexpr Saved<double> kFirstPlayTime{"FIRST_PLAY_TIME"};
constexpr Saved<double> kFirstLoadGameTime{"FirstLoadGameTime"};
constexpr Saved<double> kLastLoadGameTime{"LastLoadGame"};
constexpr Saved<double> kThirdMapFinishTime{"FIRSTDAYMAPFINISHTIME"};
constexpr Saved<double> kShareLatestLoadTime{"SHARE_LAST_LOADTIME"};
constexpr Saved<double> kLastPopularizeTime{"LastPopularize"};
constexpr Saved<double> kGameMoreGetCoinsTime{"GameMoreGetCoinsTime"};
// The key's spelling is part of the saved format: under a corrected key, a value saved earlier
// would no longer be found.
constexpr Saved<double> kFreePlayVideoNextTime{"freeCoisPlayVideoTime"};
constexpr Saved<double> kServerTimerOffset{"SERVER_TIME_OFFSET"};
constexpr Saved<int> kShowBounsVideoLevel{"ShowBounsVideoLevel"};
constexpr Saved<int> kShowPrizeVideoLevel{"ShowPrizeVideoLevel"};
constexpr Saved<int> kShowPrizeCd{"ShowPrizeCD", 1};
constexpr Saved<int> kCurrentBounsVideoType{"currentBounsVideoType", kBestVideoGrade};
constexpr Saved<int> kEndShowRewardTimes{"EndShowRewardTimes"};

}  // namespace

// Outside the test group this is false whatever was saved. SetVibrate still stores the choice
// there, and it takes effect once the group check passes.
bool GameDataService::IsVibrate() const { return QHUtilities::IsABTestV6_B() && kVibrate.get(); }
bool GameDataService::ShouldShowVibrate() const { return ZPPlugin::isHapticsOn(); }

int GameDataService::getMapSize() const {
    // A saved size counts only while the "ChangeMapSize" test mode is on. After setMapSize(10) the
    // answer is 10 in that mode and 8 otherwise; the saved 10 is kept either way.
    return QHUtilities::IsTestMode("ChangeMapSize") ? kMapSize.get() : kDefaultMapSize;
}

// The screen name is the whole key, without a prefix, so it must not equal the key of another
// saved value.
bool GameDataService::getAnimAccelerate(const std::string& screen) const { return Saved<bool>{screen}.get(); }
void GameDataService::setAnimAccelerate(const std::string& screen, bool fast) {
    // A switch flipped here can be lost if the app ends before the next flush.
    setUnflushed(Saved<bool>{screen}, fast);
}

// Has no stamp of its own: it overwrites the one set by setFinishADLatestLoadTime with the current
// time.
void GameDataService::setInterADPlayTime() { setFinishADLatestLoadTime(plinvo::Sta::getTimeSinceEpoch()); }

void GameDataService::resetBounsVideoType() { setcurrentBounsVideoType(kBestVideoGrade); }

// Moves to the next lower grade as soon as a failure is reported. With grade 3, a count of 1
// resets the failures and saves grade 2; with grade 1, a count of 4 is just kept, since 1 is the
// floor.
void GameDataService::setCurrentBounsVideoFailTimes(int failures) {
    const int grade = getcurrentBounsVideoType();
    // Stored before the early return, so that a count of 0, or one at the lowest grade, is still
    // recorded.
    bonusVideoFailTimes = failures;
    if (failures < 1 || grade <= 1) return;
    resetBounsVideoFailTimes();
    setcurrentBounsVideoType(grade - 1);
}

void GameDataService::SetVibrate(bool value) { kVibrate.set(value); }

bool GameDataService::getComboVoiceOpen() const { return kComboVoiceOpen.get(); }
void GameDataService::setComboVoiceOpen(bool value) { kComboVoiceOpen.set(value); }

int GameDataService::getLastChooseGameMode() const { return kLastChooseGameMode.get(); }
void GameDataService::setLastChooseGameMode(int value) { kLastChooseGameMode.set(value); }

void GameDataService::setMapSize(int value) { kMapSize.set(value); }

bool GameDataService::getGameTestFlag() const { return kGameTestFlag.get(); }
void GameDataService::setGameTestFlag(bool value) { kGameTestFlag.set(value); }

std::string GameDataService::getTA_AB_Ver() const { return kAbVersion.get(); }
void GameDataService::setTA_AB_Ver(const std::string& version) { kAbVersion.set(version); }

std::string GameDataService::GetLastVersion() const { return kLastVersion.get(); }
void GameDataService::SetLastVersion(const std::string& version) { kLastVersion.set(version); }

bool GameDataService::getRateUsTipDone() const { return kRateUsTipDone.get(); }
void GameDataService::setRateUsTipDone(bool value) { kRateUsTipDone.set(value); }

bool GameDataService::getRateUsTaskPop() const { return kRateUsTaskPop.get(); }
void GameDataService::setRateUsTaskPop(bool value) { kRateUsTaskPop.set(value); }

bool GameDataService::getRateUsIsTriggerInGame() const { return kRateUsIsTriggerInGame.get(); }
void GameDataService::setRateUsIsTriggerInGame(bool value) { kRateUsIsTriggerInGame.set(value); }

std::string GameDataService::getRateUsTriggerType() const { return kRateUsTriggerType.get(); }
void GameDataService::setRateUsTriggerType(const std::string& value) { kRateUsTriggerType.set(value); }

// This and the time stamps below are saved as passed in. The setters neither read the clock nor
// check that time moves forward, so the caller must use the same clock and unit throughout.
double GameDataService::getEnterAppTime() const { return kEnterAppTime.get(); }
void GameDataService::setEnterAppTime(double time) { kEnterAppTime.set(time); }

double GameDataService::getFirstPlayTime() const { return kFirstPlayTime.get(); }
// Overwrites on each call; the value stays the first time only if the caller checks for a saved
// one beforehand.
void GameDataService::setFirstPlayTime(double time) { kFirstPlayTime.set(time); }

double GameDataService::getFirstLoadGameTime() const { return kFirstLoadGameTime.get(); }
void GameDataService::setFirstLoadGameTime(double time) { kFirstLoadGameTime.set(time); }

double GameDataService::getLastLoadGameTime() const { return kLastLoadGameTime.get(); }
void GameDataService::setLastLoadGameTime(double time) { kLastLoadGameTime.set(time); }

double GameDataService::get3MapFinishTime() const { return kThirdMapFinishTime.get(); }
void GameDataService::set3MapFinishTime(double time) { kThirdMapFinishTime.set(time); }

double GameDataService::getShareLatestLoadTime() const { return kShareLatestLoadTime.get(); }
void GameDataService::setShareLatestLoadTime(double time) { kShareLatestLoadTime.set(time); }

double GameDataService::getLastPopularizeTime() const { return kLastPopularizeTime.get(); }
void GameDataService::setLastPopularizeTime(double time) { kLastPopularizeTime.set(time); }

double GameDataService::getGameMoreGetCoinsTime() const { return kGameMoreGetCoinsTime.get(); }
void GameDataService::setGameMoreGetCoinsTime(double time) { kGameMoreGetCoinsTime.set(time); }

double GameDataService::getFreePlayVideoNextTime() const { return kFreePlayVideoNextTime.get(); }
void GameDataService::setFreePlayVideoNextTime(double time) { kFreePlayVideoNextTime.set(time); }

double GameDataService::getServerTimerOffset() const { return kServerTimerOffset.get(); }
// A difference in seconds, not a point in time like its neighbours. It is not clamped, so it can
// be negative.
void GameDataService::setServerTimerOffset(double seconds) { kServerTimerOffset.set(seconds); }

int GameDataService::getShowBounsVideoLevel() const { return kShowBounsVideoLevel.get(); }
void GameDataService::setShowBounsVideoLevel(int value) { kShowBounsVideoLevel.set(value); }

int GameDataService::getShowPrizeVideoLevel() const { return kShowPrizeVideoLevel.get(); }
void GameDataService::setShowPrizeVideoLevel(int value) { kShowPrizeVideoLevel.set(value); }

int GameDataService::getShowPrizeCd() const { return kShowPrizeCd.get(); }
void GameDataService::setShowPrizeCd(int value) { kShowPrizeCd.set(value); }

int GameDataService::getcurrentBounsVideoType() const { return kCurrentBounsVideoType.get(); }
// Saves any number; the floor of 1 is kept by setCurrentBounsVideoFailTimes, not here.
void GameDataService::setcurrentBounsVideoType(int value) { kCurrentBounsVideoType.set(value); }

int GameDataService::getEndShowRewardTimes() const { return kEndShowRewardTimes.get(); }
void GameDataService::setEndShowRewardTimes(int value) { kEndShowRewardTimes.set(value); }
