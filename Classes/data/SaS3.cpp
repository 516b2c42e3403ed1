/*
 * Maps each getter to one key of the remote game function settings and one built-in default. The
 * getters go through number, flag or text, which ask the AppConfig instance and hand it the
 * default as fallback. Nothing is cached here, so code that needs one consistent value across
 * several steps should keep it in a local.
 */
#include "data/SaS3.h"

#include "data/player/SavedRules.h"
#include "sdk/AppConfig.h"

namespace {

// Numeric settings are read as float, and wholePart makes the int; a default must therefore be
// exact as a float, as 21600 is.
int number(std::string_view key, float fallback) {
    return wholePart(AppConfig::getInstance()->getGameFunctionSettingFloat(key, fallback));
}

bool flag(std::string_view key, bool fallback) {
    return AppConfig::getInstance()->getGameFunctionSettingBool(key, fallback);
}

std::string text(std::string_view key, std::string_view fallback) {
    return AppConfig::getInstance()->getGameFunctionSettingString(key, fallback);
}

}  // namespace

std::string SaS3::GetCurrentVersion() { return text("01_CurrentVersion", "1.0.0"); }
std::string SaS3::GetForceUpdateMinVersion() { return text("01_ForceUpdateMinVersion", "1.0.0"); }
// A numeric setting used as a switch: a whole part other than 0 means true, and the default 0
// means false.
bool SaS3::GetISAuditedVersion() { return number("07_ISAuditedVersion", 0) != 0; }
// The key is not always spelled like the method: this one reads "01_UpdateToNowReward". Look
// settings up by the key string, and change a key only together with the remote side.
int SaS3::GetRewardNumUpdateToCurVersion() { return number("01_UpdateToNowReward", 200); }
int SaS3::GetRewardNumUpdateToNextVersion() { return number("01_UpdateToNextReward", 200); }
int SaS3::GetRate5StarInStoreProb() { return number("03_RateIn5StarStoreProb", 100); }
int SaS3::GetRateInStoreProb() { return number("03_RateInStoreProb", 100); }
// The default "[]" is an empty list, from which SaGameConfig gets no entries, so its general
// chance applies.
std::string SaS3::GetRateInStoreCountry() { return text("03_RateInStoreCountry", "[]"); }
// With the default "[]" SaGameConfig hides the prompt in no country.
std::string SaS3::GetRateHiddenCountries() { return text("03_RateHiddenCountries", "[]"); }
int SaS3::GetBundleTime() { return number("04_BundleTime", 21600); }
int SaS3::GetBundleShowRate() { return number("04_BundleShowRate", 100); }
bool SaS3::IsSaCanShowNewBundle() { return flag("CanShowBigSale", false); }
int SaS3::GetGameRemindCD() { return number("02_RemindCD", 3); }
int SaS3::GetDailyOpenLevel() { return number("02_DailyOpenLevel", 48); }
int SaS3::GetBonusSpinVanishCD() { return number("02_BonusSpinTimer", 20); }
int SaS3::GetBonusSpinAppearCD() { return number("02_BonusSpinAppearCD", 90); }
int SaS3::GetBonusSpinInterval() { return number("02_BonusSpinInterval", 1); }
int SaS3::GetShortCDTime() { return number("02_ShortCDTime", 210); }
int SaS3::GetRedAlertTime() { return number("02_RedAlertTime", 20); }
int SaS3::GetRescueStartLevel() { return number("05_RescueStartLevel", 3); }
int SaS3::GetMoreStartLevel() { return number("06_MoreStartLevel", 5); }
int SaS3::GetMoreStartDay() { return number("06_MoreStartDay", 1); }
int SaS3::GetBannerStartLevel() { return number("06_MoreBannerStartLevel", 5); }
int SaS3::GetFinishVideoButtonStartLevel() { return number("06_FinishVideoBTStartLevel", 1); }
int SaS3::GetFinishBoxLayerStartLevel() { return number("06_FinishVideoBoxStartLevel", 3); }
int SaS3::GetVideoCountDownTime() { return number("08_VideoCountDownTime", 120); }
int SaS3::GetBounsDisapreLevelNum() { return number("09_BounsDisapreLevelNum", 1); }
int SaS3::GetShareGetCoinsStartDay() { return number("10_shareGetCoinsStartDay", 3); }
int SaS3::GetPauseLayerShowTime() { return number("PauseShowTimeSpace", 10); }
