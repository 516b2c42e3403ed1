// The saved state: guides and tips.
#include "data/GameDataService.h"
#include "data/player/SavedRules.h"
#include "platform/ZPAD.h"
#include "rules/QHUtilities.h"

namespace {

constexpr Saved<bool> kGuided{"GAME_GUIDED"};
constexpr Saved<bool> kGuidedUI{"GAME_GUIDED_UI"};
constexpr Saved<bool> kGuidedBox{"GUIDED_BOX"};
constexpr Saved<bool> kIsGuideFirstCanSkip{"GAME_GUIDE_FIRST_SKIP"};
constexpr Saved<bool> kGameGuideForceMerge{"GAME_GUIDE_FROCE_MERGE_LAYER"};
constexpr SavedFamily<bool> kFirstShowActionGuide{"FIRST_SHOW_ACTION_GUIDE_{}"};
constexpr SavedFamily<bool> kGameFlowerGuided{"GAME_FLOWER_OR_SEASON_GUIDED_{}"};
// The number sits in the middle of the key: tool 8 uses UI_TOOL8_TIPDONE.
constexpr SavedFamily<bool> kUIToolTipDone{"UI_TOOL{}_TIPDONE"};
constexpr Saved<int> kShowNumberTimes{"GAME_NUMBER_TIPS_SHOW_TIMES"};
constexpr Saved<int> kBtnTipsShakeTimes{"GAME_BTN_TIPS_SHAKE_TIMES"};
constexpr Saved<int> kAutoTipsTimes{"GAME_AUTO_TIPS_TIMES"};
constexpr Saved<int> kErrorAutoTipsTimes{"GAME_ERROR_AUTO_TIPS_TIMES"};
constexpr Saved<int> kShowGameRuleTimes{"SHOW_GAME_RULE_TIMES"};
constexpr Saved<bool> kShowCommonStageTarget{"GAME_SHOW_COMMON_STAGE_TARGET"};
constexpr Saved<bool> kShowStaticsBtn{"GAME_SHOW_STATICS_BTN"};
constexpr Saved<bool> kComboMasterShowed{"ComboMasterShowed"};
constexpr Saved<int> kScoreTargetIndex{"TARGET_INDEX"};
constexpr Saved<int> kStageTargetIndex{"GAME_STAGE_TARGET_INDEX"};
constexpr Saved<int> kRevertFingerTimes{"REVERT_FINGER_TIMES"};
constexpr Saved<int> kEditBoxNum1{"EDIT_BOX_NUM_1"};
constexpr Saved<int> kEditBoxNum2{"EDIT_BOX_NUM_2"};
// Filled with level, row and column. The underscores keep cells apart: 1, 12, 3 and 11, 2, 3 would
// be the same text without them.
constexpr SavedFamily<bool> kGotGem{"GOT_GEM_{}_{}_{}"};
constexpr SavedFamily<bool> kFilledChar{"FILLED_CHAR_{}_{}_{}"};
constexpr Saved<int> kCollectBlockNum{"CollectBlockNum"};
constexpr Saved<int> kCollectCoolNum{"CollectCoolNum"};

// The tool whose tip counts as done in the FaceShop test mode, whatever is saved for it.
constexpr int kFaceShopTip = 8;

// Just 0 and 1 pass. A negative number or 2 is refused, so such a value can serve as no target.
bool isTargetIndex(int index) { return index == 0 || index == 1; }

}  // namespace

// In the VideoTest mode the answer is no without regard to the saved flag. The flag itself is not
// changed, so outside that mode it counts again.
bool GameDataService::ShouldGuide() const { return !QHUtilities::IsTestMode("VideoTest") && !kGuided.get(); }
bool GameDataService::ShouldGuideUI() const { return !QHUtilities::IsTestMode("VideoTest") && !kGuidedUI.get(); }
// Goes by the saved flag alone; the VideoTest mode does not suppress this guide as it does the two
// above.
bool GameDataService::shouldGuideBox() const { return !kGuidedBox.get(); }

// Finishing the guide also starts the ads. That happens on each call with true, not just on the
// first change, while false only stores the flag so that ShouldGuide can ask for the guide again.
void GameDataService::SetGuided(bool guided) {
    kGuided.set(guided);
    if (guided) ZPAD::initAd();
}

// For tool 8 the test mode is enough to answer yes; for other tools, or outside that mode, the
// saved flag decides.
bool GameDataService::getUIToolTipDone(int tool) const {
    return (tool == kFaceShopTip && QHUtilities::IsTestMode("FaceShop")) || kUIToolTipDone(tool).get();
}

// Checks the saved index on reading, because setScoreTargetIndex accepts any number. Callers
// should ask this before they use the index.
bool GameDataService::isScoreTargetVilid() const { return isTargetIndex(getScoreTargetIndex()); }
bool GameDataService::isStageTargetVilid() const { return isTargetIndex(getStageTargetIndex()); }

// Stores the flag only; unlike SetGuided it does not start the ads.
void GameDataService::SetGuidedUI(bool value) { kGuidedUI.set(value); }

void GameDataService::setGuidedBox(bool value) { kGuidedBox.set(value); }

bool GameDataService::getIsGuideFirstCanSkip() const { return kIsGuideFirstCanSkip.get(); }
void GameDataService::setIsGuideFirstCanSkip(bool value) { kIsGuideFirstCanSkip.set(value); }

bool GameDataService::getGameGuideForceMerge() const { return kGameGuideForceMerge.get(); }
void GameDataService::setGameGuideForceMerge(bool value) { kGameGuideForceMerge.set(value); }

bool GameDataService::getFirstShowActionGuide(int guideId) const { return kFirstShowActionGuide(guideId).get(); }
// One flag per guide id, so marking one guide as shown leaves the others open.
void GameDataService::setFirstShowActionGuide(int guideId, bool value) { kFirstShowActionGuide(guideId).set(value); }

bool GameDataService::getGameFlowerGuided(int kind) const { return kGameFlowerGuided(kind).get(); }
void GameDataService::setGameFlowerGuided(int kind, bool value) { kGameFlowerGuided(kind).set(value); }

// In the FaceShop test mode, writing false for tool 8 is saved but not seen, since
// getUIToolTipDone still answers yes.
void GameDataService::setUIToolTipDone(int tool, bool value) { kUIToolTipDone(tool).set(value); }

int GameDataService::getShowNumberTimes() const { return kShowNumberTimes.get(); }
// This and the other tip counters below take the new count and know no upper limit. The caller
// reads, adds and compares with its own limit.
void GameDataService::setShowNumberTimes(int value) { kShowNumberTimes.set(value); }

int GameDataService::getBtnTipsShakeTimes() const { return kBtnTipsShakeTimes.get(); }
void GameDataService::setBtnTipsShakeTimes(int value) { kBtnTipsShakeTimes.set(value); }

int GameDataService::getAutoTipsTimes() const { return kAutoTipsTimes.get(); }
void GameDataService::setAutoTipsTimes(int value) { kAutoTipsTimes.set(value); }

int GameDataService::getErrorAutoTipsTimes() const { return kErrorAutoTipsTimes.get(); }
void GameDataService::setErrorAutoTipsTimes(int value) { kErrorAutoTipsTimes.set(value); }

int GameDataService::getShowGameRuleTimes() const { return kShowGameRuleTimes.get(); }
void GameDataService::setShowGameRuleTimes(int value) { kShowGameRuleTimes.set(value); }

bool GameDataService::getShowCommonStageTarget() const { return kShowCommonStageTarget.get(); }
void GameDataService::setShowCommonStageTarget(bool value) { kShowCommonStageTarget.set(value); }

bool GameDataService::getShowStaticsBtn() const { return kShowStaticsBtn.get(); }
void GameDataService::setShowStaticsBtn(bool value) { kShowStaticsBtn.set(value); }

bool GameDataService::getComboMasterShowed() const { return kComboMasterShowed.get(); }
void GameDataService::setComboMasterShowed(bool value) { kComboMasterShowed.set(value); }

int GameDataService::getScoreTargetIndex() const { return kScoreTargetIndex.get(); }
// Not checked here: an index other than 0 or 1 is stored as given and makes isScoreTargetVilid
// answer no.
void GameDataService::setScoreTargetIndex(int value) { kScoreTargetIndex.set(value); }

int GameDataService::getStageTargetIndex() const { return kStageTargetIndex.get(); }
// Independent of the score target, with the same valid range, tested by isStageTargetVilid.
void GameDataService::setStageTargetIndex(int value) { kStageTargetIndex.set(value); }

int GameDataService::getRevertFingerTimes() const { return kRevertFingerTimes.get(); }
void GameDataService::setRevertFingerTimes(int value) { kRevertFingerTimes.set(value); }

int GameDataService::getEditBoxNum1() const { return kEditBoxNum1.get(); }
void GameDataService::setEditBoxNum1(int value) { kEditBoxNum1.set(value); }

int GameDataService::getEditBoxNum2() const { return kEditBoxNum2.get(); }
void GameDataService::setEditBoxNum2(int value) { kEditBoxNum2.set(value); }

bool GameDataService::isGotGem(int level, int row, int col) const { return kGotGem(level, row, col).get(); }
// The cell is named by level, row and column, and the order must be the same as in isGotGem, since
// a swapped row and column is another entry.
void GameDataService::setGotGem(int level, int row, int col, bool value) { kGotGem(level, row, col).set(value); }

bool GameDataService::isFilledChar(int level, int row, int col) const { return kFilledChar(level, row, col).get(); }
// Uses the same three numbers as setGotGem but another key, so one cell can have both flags and
// clearing one keeps the other.
void GameDataService::setFilledChar(int level, int row, int col, bool value) {
    kFilledChar(level, row, col).set(value);
}

int GameDataService::getCollectBlockNum() const { return kCollectBlockNum.get(); }
// Holds a total handed in by the caller. It is not counted from the gem or character flags above.
void GameDataService::setCollectBlockNum(int value) { kCollectBlockNum.set(value); }

int GameDataService::getCollectCoolNum() const { return kCollectCoolNum.get(); }
void GameDataService::setCollectCoolNum(int value) { kCollectCoolNum.set(value); }
