// The remote settings as they stand, each with its built-in default. Every call asks afresh.
#pragma once

#include <string>

// Static access to the remote settings, with no state of its own. SaGameConfig derives from it and
// hides two of the getters with static methods of the same name. Nothing is virtual, so the class
// named in the call decides whether the raw setting or the adjusted one comes back.
class SaS3 {
public:
    static std::string GetCurrentVersion();
    static std::string GetForceUpdateMinVersion();
    static bool GetISAuditedVersion();
    static int GetRewardNumUpdateToCurVersion();
    static int GetRewardNumUpdateToNextVersion();
    static int GetRate5StarInStoreProb();
    static int GetRateInStoreProb();
    // Raw text such as "[US:30,DE:50]", a chance for each country; SaGameConfig takes it apart.
    static std::string GetRateInStoreCountry();
    // Raw text such as "[US,DE]", without chances.
    static std::string GetRateHiddenCountries();
    static int GetBundleTime();
    static int GetBundleShowRate();
    static bool IsSaCanShowNewBundle();
    static int GetGameRemindCD();
    static int GetDailyOpenLevel();
    static int GetBonusSpinVanishCD();
    static int GetBonusSpinAppearCD();
    static int GetBonusSpinInterval();
    static int GetShortCDTime();
    static int GetRedAlertTime();
    static int GetRescueStartLevel();
    static int GetMoreStartLevel();
    static int GetMoreStartDay();
    static int GetBannerStartLevel();
    static int GetFinishVideoButtonStartLevel();
    static int GetFinishBoxLayerStartLevel();
    static int GetVideoCountDownTime();
    static int GetBounsDisapreLevelNum();
    static int GetShareGetCoinsStartDay();
    static int GetPauseLayerShowTime();
};
