// The kinds of ad, and the places in the game that ask for one.
#pragma once

enum class AdTypes { Banner = 1, BigBanner = 4, Interstitial = 8, RewardedVideo = 16, Native = 32, Splash = 64 };

// The request types that ZPAD::getToken turns into placement tokens.
namespace AdRequest {
enum : int {
    GameBanner = 1,
    LoadingBanner = 2,
    PostcardBanner = 3,
    LevelEndVideo = 4,
    FreeCoinsVideo = 5,
    PrizeWheelVideo = 6,
    DailyBonusVideo = 7,
    EndRewardVideo = 8,
    ReviveVideo = 9,
    AfterRoundInterstitial = 10,
    PauseInterstitial = 11,
    SettingsInterstitial = 12,
    LeaveScreenInterstitial = 13,
    ContinueInterstitial = 14,
    StageClearInterstitial = 15,
    InterstitialForVideo = 16,
    StarBoxVideo = 17,
    PropVideo = 18,
    ThemeVideo = 19,
    TileSkinVideo = 20,
    NativeAd = 21,
    PauseBigBanner = 22,
    ExitBigBanner = 23,
    DailySpinVideo = 25,
    AdBreakInterstitial = 26,
};
}

inline constexpr const char* kVideoPlacement = "rewardedvideo_0";
inline constexpr const char* kInterstitialPlacement = "fullscreen_0";
inline constexpr const char* kBigBannerPlacement = "bbanner_0";
