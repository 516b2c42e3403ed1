/*
 * Starts the services, shows the loading scene and handles the way to the background and back.
 * Leaving notes the time and stops the animation. Coming back measures the absence from that time
 * and, by its length, restarts the game or offers the pause layer, and reports a launch to
 * analytics. The start-up order matters where one step prepares the next, as with the purchase
 * handler and the design size.
 */
#include "app/GameApplication.h"

#include "analytics/SaPush.h"
#include "analytics/TAData.h"
#include "app/GlobalSchedule.h"
#include "app/SaAppMgr.h"
#include "app/SaUIMgr.h"
#include "app/StaMgr.h"
#include "commerce/AdMgr.h"
#include "commerce/IapMgr.h"
#include "common/GameLanguages.h"
#include "data/Coins.h"
#include "data/GameConstants.h"
#include "data/GameDataMgr.h"
#include "data/SaGameConfig.h"
#include "data/StatisticsMgr.h"
#include "game/UI/hall/UI_LoadingScene.h"
#include "game/scene/GameDelegate.h"
#include "platform/ZPAD.h"
#include "rules/Player.h"
#include "rules/QHUtilities.h"

using rules::deviceTime;
using rules::player;

namespace {

constexpr Size kDesignSize{750, 1334};
constexpr Saved<int> kHasLaunched{"App_first_launch"};
constexpr int kTesterCoins = 300000;
constexpr float kUsualRestartSeconds = 7200;
// Apart from the restart limit: an absence of ten minutes is reported as a launch but does not
// restart the game.
constexpr double kRelaunchSeconds = 120;

// The design grows along one side until it has the screen's shape.
void fitDesignToScreen() {
    Director& director = Director::shared();
    const Size frame = director.getFrameSize();
    Size design = kDesignSize;
    // Compares the two shapes by cross-multiplying. A frame of 1080 x 2340 is narrower than the
    // design (1440720 against 1755000), so the height grows to 750 * 2340 / 1080 = 1625. A square
    // frame gives 1334 x 1334. Neither side ever falls below the basic design.
    if (frame.width * design.height >= frame.height * design.width) {
        design.width = design.height * frame.width / frame.height;
    } else {
        design.height = design.width * frame.height / frame.width;
    }
    director.setFrameInterval(1.0f / 60);
    director.setDesignSize(design);
    // The size that the full-screen pictures are drawn at, whatever the screen's shape.
    Image::setScreenSize(kDesignSize);
    kSizeDevice = kMiniGameSizeDevice = design;
}

void noteFirstLaunch() {
    if (kHasLaunched.get() != 0) return;
    Store::shared().setInt("My_Coins", 0);
    player().setFirstPlayTime(deviceTime());
    // Written last, so a first launch that is cut short before this point is noted again next
    // time.
    kHasLaunched.set(1);
}

}  // namespace

bool GameApplication::applicationDidFinishLaunching() {
    // Comes first, so that a purchase reported while the services below start up already finds its
    // handler.
    m_purchaseHandle = IapMgr::sEventPurchase.subscribe(productPurchaseCall);
    setUpLanguages();
    QHUtilities::setTitleLanguages("");
    StatisticsMgr::initData();
    AppConfig::getInstance()->cacheAppConfigInner();
    plinvo::ZembraSta::getInstance()->start("varnisk", ZembraGameShow::getDeviceId());
    fitDesignToScreen();
    QHUtilities::SetResourcePath();

    if (QHUtilities::IsTestMode("GiftGems")) setCoins(kTesterCoins, coins_for::kOther);
    if (QHUtilities::bUpdateUser()) AdMgr::onAppUpdate();
    noteFirstLaunch();
    // Zero stands for "has not been in the background yet" and is tested as such on the way back.
    m_backgroundTime = 0;
    GameDataMgr::iapIsValidating = false;
    GameDataMgr::getGameInstance()->ValidateIAPIds();
    QHUtilities::getInstance()->Init();

    Director::shared().replaceScene(UI_LoadingScene::createScene());
    SaPush::getGameInstance()->Start();
    // Called for its side effect: building the object starts the listening for the back key.
    SaAppMgr::getInstance();
    plinvo::TimeServer::getInstance()->start(false);
    StaMgr::onAppStart();
    // By this call at the latest the TAData object exists, before the schedule below begins to
    // tick it.
    TAData::SendEventAppLaunch(true);
    GlobalSchedule::Start();
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    Notifications::post("NOTIFICATION_APP_ENTER_BACKGROUND");
    Director::shared().stopAnimation();
    StaMgr::onAppBackground();
    QHUtilities::pauseBgMusic();
    engine::log("The game has gone to the background");
    m_backgroundTime = deviceTime();
    m_isInBackground = true;
    SaPush::getGameInstance()->pause();
    plinvo::TimeServer::getInstance()->onPause();
    player().setCountBoxRemainTime();
}

void GameApplication::applicationWillEnterForeground() {
    Notifications::post("NOTIFICATION_APP_ENTER_FOREGROUND");
    StaMgr::onAppForeground();
    // A foreground call with no background call before it ends here, so nothing is resumed that
    // was not paused. Clearing the flag in the same step stops a repeated call too.
    if (!std::exchange(m_isInBackground, false)) return;

    SaPush::getGameInstance()->resume();
    plinvo::TimeServer::getInstance()->onResume();
    Director::shared().startAnimation();
    Notifications::post("NOTIFICATION_SHAREBUTTON_ENABLE");
    QHUtilities::resumeBgMusic();
    engine::log("The game is back in the foreground");

    const double absence = m_backgroundTime == 0 ? 0 : deviceTime() - m_backgroundTime;
    const float restartAfter = AppConfig::getInstance()->getGameFunctionSettingFloat(
        "APPCONFIG_S3_AppRestartWaitingTimes", kUsualRestartSeconds);
    // The device's clock can be moved during the absence, so the size of the difference counts:
    // with the usual limit, -7500 seconds restarts the game just as 7500 does.
    if (m_backgroundTime != 0 && std::abs(absence) > restartAfter) {
        // Left standing after a long stay in an ad or the store, the flag would mute the back key.
        ZPAD::setIsPausedByApp(false);
        SaAppMgr::Restart();
    } else {
        ShowFullAd();
    }
    // Here the sign matters: 121 seconds is reported, while 120 or a negative absence is not.
    if (absence > kRelaunchSeconds) TAData::SendEventAppLaunch(false);
    // The lower of the saved and the running countdown is kept, so a stay in the background can
    // shorten the wait for the box but not lengthen it.
    GameDelegate::countBoxRemainTime =
        std::min<float>(player().getCountBoxRemainTime(), GameDelegate::countBoxRemainTime);
}

void GameApplication::ShowFullAd() const {
    // The flag excuses one return: it is cleared here, and the next absence is judged by its
    // length.
    if (ZPAD::getIsPausedByApp()) return ZPAD::setIsPausedByApp(false);
    if (m_backgroundTime == 0 || deviceTime() - m_backgroundTime <= SaGameConfig::GetPauseLayerShowTime()) return;
    SaUIMgr::getGameInstance()->shouPauseLayer(false);
}

void GameApplication::onKeyReleased(int keyCode) { SaAppMgr::getInstance()->onKeyReleased(keyCode); }
