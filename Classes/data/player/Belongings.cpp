// The saved state: profile, avatars, themes and offers.
#include "data/GameDataService.h"
#include "data/player/SavedRules.h"

namespace {

// The quoted strings are the keys the values are saved under, so an odd spelling must stay as it
// is: under a corrected key the value already saved would no longer be found. A second argument is
// the default.
constexpr Saved<std::string> kPlayerName{"PLAYER_NAME"};
constexpr Saved<std::string> kPersonName{"GAME_PERSON_NAME"};
constexpr Saved<int> kPersonImgIdx{"GAME_PERSON_PICTURE", 1};
constexpr Saved<bool> kIsSetNameOrPicture{"GAME_IS_SET_NAME"};
// A family makes one entry for each set of arguments, filling the braces from left to right:
// kHeadSculptureData(3) works on HEAD_SCULPTURE_TYPE_NUM_3.
constexpr SavedFamily<int> kHeadSculptureData{"HEAD_SCULPTURE_TYPE_NUM_{}"};
// Type comes first, then index: (2, 5) gives HEAD_TOBUY_TYPE_NUM_2_5, which is a different entry
// from (5, 2).
constexpr SavedFamily<bool> kToBuyHeadData{"HEAD_TOBUY_TYPE_NUM_{}_{}"};
constexpr SavedFamily<bool> kHeadTipsData{"HEAD_TIPS_SHOW_{}"};
constexpr SavedFamily<bool> kShopBgPurchased{"CURRENT_NEEDPURCHASE_BG_{}"};
constexpr SavedFamily<bool> kShopBgSign{"CURRENT_SHOPSIGN_BG_{}"};
constexpr Saved<int> kUseShopBgNum{"UseShopBgNum"};
constexpr Saved<int> kUnlockThemeNum{"UnlockThemeNum"};
constexpr Saved<int> kUnlockMaterialNum{"UnlockMaterialNum"};
constexpr Saved<int> kBuyMaterialNum{"BuyMaterialNum"};
constexpr Saved<bool> kFirstChooseMaterial{"FirstChooseMaterial"};
// The text between the two numbers keeps pairs apart: material 1 with block 12 is
// Material1_block12, material 11 with block 2 is Material11_block2.
constexpr SavedFamily<bool> kMaterialBlocksIdUnlock{"Material{}_block{}"};
constexpr SavedFamily<std::string> kMaterialBlocksDisplay{"Material{}_Display"};
constexpr Saved<int> kBlockMatID{"BLOCK_MAT_ID"};
constexpr Saved<int> kGameThemeType{"GAME_THEME_TYPE"};
constexpr Saved<int> kCurrentGameBg{"CURRENT_GAMEBG"};
// Starts from 1, while kCurrentGameBg above names no default of its own.
constexpr Saved<int> kCurrentUIBg{"CURRENT_UIBG", 1};
constexpr Saved<int> kCurrentGirdSkin{"CURRENT_GIRDSKIN", 1001};
constexpr Saved<bool> kSpecialIsBuyDone{"SpecialIsBuyDone"};
constexpr Saved<bool> kNewBundleIsBuyDone{"NewBundleIsBuyDone"};
constexpr Saved<bool> kSpecialBuyTipDone{"BuySpecial_firstTip"};
constexpr Saved<double> kLastSpecialBuyTipTime{"LastBuySpecial"};
constexpr Saved<double> kSpecialBuyTipEndTime{"BUYSPECIALTIMEEND"};
// The key is built wholly from the caller's values, name first and id second, although the methods
// below take the id first. A name must therefore not be the stem of another saved key.
constexpr SavedFamily<double> kItemBuyTime{"{}_{}"};

}  // namespace

// Goes on to setShopBgSign, which posts the notification, so one call here is enough to store both
// flags and tell the listeners.
void GameDataService::setShopBgPurchased(int themeId, bool value) {
    // Must come before the call below: that call posts the notification, and a listener that then
    // asks getShopBgPurchased has to find the new value.
    kShopBgPurchased(themeId).set(value);
    setShopBgSign(themeId, true);
}

// Posts the notification on each call, also when a caller only changes the sign and no purchase
// took place. Listeners should read the flags again rather than take the message itself as proof
// of a purchase.
void GameDataService::setShopBgSign(int themeId, bool value) {
    kShopBgSign(themeId).set(value);
    Notifications::post("NOTIFICATION_SHOPBGPURCHASED");
}

// One flag serves all materials. The argument is ignored here and in the setter, so a value set
// for one material is the answer for the others too.
bool GameDataService::getFirstChooseMaterial(int /*material*/) const { return kFirstChooseMaterial.get(); }
void GameDataService::setFirstChooseMaterial(int /*material*/, bool value) { kFirstChooseMaterial.set(value); }

// Finds the time only if id and name are both the same as those given to setItemBuyTimeStamp.
double GameDataService::getItemBuyTimeStamp(int id, const std::string& name) const {
    return kItemBuyTime(name, id).get();
}

// Takes the time from the clock, not from the caller. A repeated purchase overwrites the entry, so
// just the latest one is kept.
void GameDataService::setItemBuyTimeStamp(int id, const std::string& name) {
    kItemBuyTime(name, id).set(plinvo::Sta::getTimeSinceEpoch());
}

std::string GameDataService::getPlayerName() const { return kPlayerName.get(); }
// Separate from the person name below: writing one leaves the other unchanged.
void GameDataService::setPlayerName(const std::string& name) { kPlayerName.set(name); }

std::string GameDataService::getPersonName() const { return kPersonName.get(); }
void GameDataService::setPersonName(const std::string& name) { setUnflushed(kPersonName, name); }

int GameDataService::getPersonImgIdx() const { return kPersonImgIdx.get(); }
void GameDataService::setPersonImgIdx(int value) { setUnflushed(kPersonImgIdx, value); }

bool GameDataService::getIsSetNameOrPicture() const { return kIsSetNameOrPicture.get(); }
// Neither setPersonName nor setPersonImgIdx raises this flag, so a caller that changes the name or
// picture has to set it as well.
void GameDataService::setIsSetNameOrPicture(bool value) { setUnflushed(kIsSetNameOrPicture, value); }

int GameDataService::getHeadSculptureData(int type) const { return kHeadSculptureData(type).get(); }
void GameDataService::setHeadSculptureData(int type, int value) { kHeadSculptureData(type).set(value); }

bool GameDataService::getToBuyHeadData(int type, int index) const { return kToBuyHeadData(type, index).get(); }
void GameDataService::setToBuyHeadData(int type, int index, bool value) { kToBuyHeadData(type, index).set(value); }

bool GameDataService::getHeadTipsData(int type) const { return kHeadTipsData(type).get(); }
void GameDataService::setHeadTipsData(int type, bool value) { kHeadTipsData(type).set(value); }

bool GameDataService::getShopBgPurchased(int themeId) const { return kShopBgPurchased(themeId).get(); }

bool GameDataService::getShopBgSign(int themeId) const { return kShopBgSign(themeId).get(); }

int GameDataService::getUseShopBgNum() const { return kUseShopBgNum.get(); }
// The number is stored as given and is not derived from the purchase flags: setShopBgPurchased
// leaves it alone.
void GameDataService::setUseShopBgNum(int value) { kUseShopBgNum.set(value); }

int GameDataService::getUnlockThemeNum() const { return kUnlockThemeNum.get(); }
// Expects the new count, not a step. To add one, the caller reads the old count and passes it back
// plus one.
void GameDataService::setUnlockThemeNum(int value) { kUnlockThemeNum.set(value); }

int GameDataService::getUnlockMaterialNum() const { return kUnlockMaterialNum.get(); }
void GameDataService::setUnlockMaterialNum(int value) { kUnlockMaterialNum.set(value); }

int GameDataService::getBuyMaterialNum() const { return kBuyMaterialNum.get(); }
void GameDataService::setBuyMaterialNum(int value) { kBuyMaterialNum.set(value); }

bool GameDataService::getMaterialBlocksIdUnlock(int material, int block) const {
    return kMaterialBlocksIdUnlock(material, block).get();
}
// Touches just this one pair. The counts kept by setUnlockMaterialNum and setBuyMaterialNum do not
// follow and must be updated by the caller.
void GameDataService::setMaterialBlocksIdUnlock(int material, int block, bool value) {
    kMaterialBlocksIdUnlock(material, block).set(value);
}

// The text is stored and returned whole for each material; its format is a matter between the
// callers that write it and those that read it.
std::string GameDataService::getMaterialBlocksDisplay(int material) const {
    return kMaterialBlocksDisplay(material).get();
}
void GameDataService::setMaterialBlocksDisplay(int material, const std::string& value) {
    setUnflushed(kMaterialBlocksDisplay(material), value);
}

int GameDataService::getBlockMatID() const { return kBlockMatID.get(); }
void GameDataService::setBlockMatID(int value) { kBlockMatID.set(value); }

int GameDataService::getGameThemeType() const { return kGameThemeType.get(); }
void GameDataService::setGameThemeType(int value) { kGameThemeType.set(value); }

int GameDataService::getCurrentGameBg() const { return kCurrentGameBg.get(); }
// The result of setIfChanged is dropped, as nothing more has to happen here when the value is new.
void GameDataService::setCurrentGameBg(int value) { setIfChanged(kCurrentGameBg, value); }

int GameDataService::getCurrentUIBg() const { return kCurrentUIBg.get(); }
void GameDataService::setCurrentUIBg(int value) { setIfChanged(kCurrentUIBg, value); }

int GameDataService::getCurrentGirdSkin() const { return kCurrentGirdSkin.get(); }
void GameDataService::setCurrentGirdSkin(int value) { setIfChanged(kCurrentGirdSkin, value); }

bool GameDataService::getSpecialIsBuyDone() const { return kSpecialIsBuyDone.get(); }
void GameDataService::setSpecialIsBuyDone(bool value) { kSpecialIsBuyDone.set(value); }

bool GameDataService::getNewBundleIsBuyDone() const { return kNewBundleIsBuyDone.get(); }
void GameDataService::setNewBundleIsBuyDone(bool value) { kNewBundleIsBuyDone.set(value); }

bool GameDataService::getSpecialBuyTipDone() const { return kSpecialBuyTipDone.get(); }
void GameDataService::setSpecialBuyTipDone(bool value) { kSpecialBuyTipDone.set(value); }

double GameDataService::getLastSpecialBuyTipTime() const { return kLastSpecialBuyTipTime.get(); }
// Unlike setItemBuyTimeStamp, this and setSpecialBuyTipEndTime store a time chosen by the caller,
// so whoever compares the two must use the same clock and unit.
void GameDataService::setLastSpecialBuyTipTime(double time) { kLastSpecialBuyTipTime.set(time); }

double GameDataService::getSpecialBuyTipEndTime() const { return kSpecialBuyTipEndTime.get(); }
void GameDataService::setSpecialBuyTipEndTime(double time) { kSpecialBuyTipEndTime.set(time); }
