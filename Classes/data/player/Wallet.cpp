// The saved state: coins, level, stars and props.
#include "analytics/TAData.h"
#include "data/Coins.h"
#include "data/GameDataService.h"
#include "data/player/DailyTask.h"
#include "data/player/SavedRules.h"
#include "platform/ZPUnityGame.h"
#include "rules/QHUtilities.h"

namespace {

// The strings are the keys of the saved values, so renaming one would cut players off from what
// they already have on disk.
constexpr Saved<int> kCoins{"My_Coins"};
constexpr Saved<int> kSpentCoins{"Spend_Coins"};
constexpr Saved<int> kEarnedCoins{"Earned_Coins"};
constexpr Saved<int> kCurrentMiniGameGetCoins{"CURRENT_MINI_GETCOINS"};
constexpr Saved<int> kPlayerLevel{"PLAYER_LEVEL", 1};
constexpr Saved<int> kExperNum{"EXPER_NUM"};
constexpr Saved<int> kExperUpdateNum{"ExperUpdate"};
constexpr Saved<int> kStarNum{"current_star"};
constexpr Saved<int> kStarPreNum{"pre_star"};
constexpr Saved<int> kOpenStarBoxTimes{"OpenStarBoxTimes"};
constexpr Saved<int> kPlayTimes{"PLAY_TIMES"};
constexpr Saved<int> kMaxUnlockLevel{"MAXUNLOCK_LEVEL"};
constexpr Saved<int> kCurrentLevel{"CURRENT_LEVEL"};
constexpr Saved<int> kCurrentStage{"CURRENT_STAGE", 1};
constexpr Saved<int> kGameStartTimes{"GAMESTART_TIMES"};
constexpr Saved<int> kDiffVersion{"DIFF_VERSION"};
constexpr Saved<int> kGamePropTipsNum{"GAME_PROP_TIPS_NUM", 5};
constexpr Saved<int> kGamePropTipsUsedTimes{"GAME_PROP_TIPS_USED_TIMES"};
constexpr Saved<int> kPropHammerCount{"GamePropHammerCount", 5};
constexpr Saved<int> kUsePropNum{"USE_PROP_NUM"};
// A family keeps one value per id. The id takes the place of the braces, so prop 3 has its flag
// under PROP_UNLOCK_3, and ids must keep their meaning between releases.
constexpr SavedFamily<bool> kGuidedProp{"GUIDED_PROP_{}"};
constexpr SavedFamily<bool> kPropUnlock{"PROP_UNLOCK_{}"};
constexpr SavedFamily<int> kVanishNum{"VANISH_NUM_{}"};

constexpr int kCoinType = 1;

}  // namespace

// The one instance is built on the first call and lives until the program ends. Callers share it
// and must not delete it.
GameDataService* GameDataService::getGameInstance() {
    static GameDataService instance;
    return &instance;
}

// A negative saved number reads as 0, so callers of this getter never reckon from a balance below
// zero.
int GameDataService::getCurrentCoins() const { return std::max(kCoins.get(), 0); }

// Takes the new balance, not a difference, and finds out from the old one whether coins were spent
// or earned. Going from 100 to 70 counts 30 as spent, from 100 to 150 counts 50 as earned. The
// lifetime totals and the analytics follow from that comparison.
void GameDataService::setCurrentCoins(int balance, bool notify, int reason, int subReason) {
    const int previous = getCurrentCoins();
    // A balance below zero is dropped rather than cut to 0, so a purchase that costs too much
    // changes nothing. An unchanged balance also ends here, without notification or event.
    if (balance < 0 || balance == previous) return;

    const bool spent = balance < previous;
    const int change = std::abs(balance - previous);
    // The balance reaches the disk together with the lifetime total.
    setUnflushed(kCoins, balance);
    if (spent) {
        // The user property gets the lifetime total, while the money flow event below carries just
        // this change.
        TAData::getInstance()->user.set.used_coin.setValue(increase(kSpentCoins, change));
    } else {
        const int earned = increase(kEarnedCoins, change);
        TAData::getInstance()->user.set.earned_coin.setValue(earned);
        TAData::getInstance()->common.earned_coins.setValue(earned);
    }
    if (notify) Notifications::post("NOTIFICATION_COINS_NUM_CHANGE");
    TAData::getInstance()->user.set.last_coin.setValue(balance);
    TAData::getInstance()->common.coin.setValue(balance);
    // The change is sent without a sign. The second argument gives the direction, 1 for spending
    // and 0 for earning.
    TAData::SendEventMoneyFlow(kCoinType, spent ? 1 : 0, change, balance, reason, subReason);
}

// Adds the coins collected in the mini game to the saved balance. The mini game's counter is left
// as it is, so a second call without a reset would add the same coins again.
void GameDataService::levelUpInMiniGameUpLoadData() {
    setCoins(kCoins.get() + getCurrentMiniGameGetCoins(), coins_for::kOther);
}

// Reports a level-up on every call, even for the level already saved, so call it only when the
// level really changes.
void GameDataService::setPlayerLevel(int value) {
    kPlayerLevel.set(value);
    TAData::getInstance()->user.set.current_level.setValue(value);
    TAData::SendEventLevelUp(value);
    ZPUnityGame::onUserLevel(value);
}

void GameDataService::setStarPreNum(int value) {
    if (value < 0) {
        log("Assert failed: setStarPreNum {}", value);
        return;
    }
    kStarPreNum.set(value);
}

// The value is the total count, but the daily tasks go by today's count, which is read separately
// and has to be up to date before this call.
void GameDataService::setPlayTimes(int value) {
    kPlayTimes.set(value);
    TAData::getInstance()->user.set.total_num.setValue(value);
    TAData::getInstance()->common.stage.setValue(value);

    const int today = QHUtilities::getTodayPlayTimes();
    // The test for equality lets a task fire as the count passes its hundred: at 101 or 201, but
    // not at 100 or 102.
    if (today == 101) announceDailyTask(DailyTask::FirstHundred);
    if (today == 201) announceDailyTask(DailyTask::SecondHundred);
}

int GameDataService::getEarnedCoins() const { return kEarnedCoins.get(); }

int GameDataService::getCurrentMiniGameGetCoins() const { return kCurrentMiniGameGetCoins.get(); }
void GameDataService::setCurrentMiniGameGetCoins(int value) { kCurrentMiniGameGetCoins.set(value); }

int GameDataService::getPlayerLevel() const { return kPlayerLevel.get(); }

int GameDataService::getExperNum() const { return kExperNum.get(); }
void GameDataService::setExperNum(int value) { kExperNum.set(value); }

int GameDataService::getExperUpdateNum() const { return kExperUpdateNum.get(); }
void GameDataService::setExperUpdateNum(int value) { kExperUpdateNum.set(value); }

int GameDataService::getStarNum() const { return kStarNum.get(); }
void GameDataService::setStarNum(int value) { kStarNum.set(value); }

int GameDataService::getStarPreNum() const { return kStarPreNum.get(); }

int GameDataService::getOpenStarBoxTimes() const { return kOpenStarBoxTimes.get(); }
void GameDataService::setOpenStarBoxTimes(int value) { kOpenStarBoxTimes.set(value); }

int GameDataService::getPlayTimes() const { return kPlayTimes.get(); }

int GameDataService::getMaxUnlockLevel() const { return kMaxUnlockLevel.get(); }
// A lower value leaves the record alone, so replaying an early level cannot lock later ones again.
void GameDataService::setMaxUnlockLevel(int value) { setIfHigher(kMaxUnlockLevel, value); }

int GameDataService::getCurrentLevel() const { return kCurrentLevel.get(); }
void GameDataService::setCurrentLevel(int value) { setIfChanged(kCurrentLevel, value); }

int GameDataService::getCurrentStage() const { return kCurrentStage.get(); }
void GameDataService::setCurrentStage(int value) { setIfChanged(kCurrentStage, value); }

int GameDataService::getGameStartTimes() const { return kGameStartTimes.get(); }
void GameDataService::setGameStartTimes(int value) { kGameStartTimes.set(value); }

int GameDataService::GetDiffVersion() const { return kDiffVersion.get(); }
void GameDataService::SetDiffVersion(int value) { kDiffVersion.set(value); }

int GameDataService::getGamePropTipsNum() const { return kGamePropTipsNum.get(); }
void GameDataService::setGamePropTipsNum(int value) { kGamePropTipsNum.set(value); }

int GameDataService::getGamePropTipsUsedTimes() const { return kGamePropTipsUsedTimes.get(); }
void GameDataService::setGamePropTipsUsedTimes(int value) { kGamePropTipsUsedTimes.set(value); }
void GameDataService::addGamePropTipsUsedTimes() { increase(kGamePropTipsUsedTimes); }

int GameDataService::getPropHammerCount() const { return kPropHammerCount.get(); }
void GameDataService::setPropHammerCount(int value) { kPropHammerCount.set(value); }

int GameDataService::getUsePropNum() const { return kUsePropNum.get(); }
void GameDataService::setUsePropNum(int value) { kUsePropNum.set(value); }
void GameDataService::addUsePropNum() { increase(kUsePropNum); }

bool GameDataService::isGuidedProp(int propId) const { return kGuidedProp(propId).get(); }
void GameDataService::setGuidedProp(int propId) { kGuidedProp(propId).set(true); }

bool GameDataService::isPropUnlock(int propId) const { return kPropUnlock(propId).get(); }
void GameDataService::setPropUnlock(int propId) { kPropUnlock(propId).set(true); }

int GameDataService::getVanishNum(int id) const { return kVanishNum(id).get(); }
void GameDataService::setVanishNum(int id, int value) { kVanishNum(id).set(value); }
