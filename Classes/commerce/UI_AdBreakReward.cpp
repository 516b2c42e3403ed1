/*
 * Runs a short countdown, shows an interstitial and pays coins when it closes. The steps are
 * chained: init starts the countdown, its end calls showAd, and the close event calls pay, which
 * closes the dialog.
 */
#include "commerce/UI_AdBreakReward.h"

#include "commerce/AdCountdown.h"
#include "commerce/AdMgr.h"
#include "common/Kit.h"
#include "common/VideoOffer.h"
#include "data/Coins.h"
#include "platform/ZPAD.h"

namespace {

constexpr int kSeconds = 3, kCoins = 10;

}  // namespace

bool UI_AdBreakReward::init() {
    if (!ModalDialog::init({.size = {0, 720}, .title = "host_break_title"})) return false;
    // With the button gone, the player cannot use it to leave before the coins are paid.
    frame()->removeChildByName("close");
    frame()->add(AdCountdown::create(kSeconds, [this] { showAd(); }), {.at = frame()->point(0.5f, 0.6f)})->start();
    frame()->add(makeParagraph("host_break_text", 36, title_color_1, {560, 90}), {.at = frame()->point(0.5f, 0.3f)});
    frame()->add(Sprite::create(kCoinPicture), {.at = frame()->point(0.42f, 0.16f)});
    frame()->add(UIResMgr::creatStringLabel(fmt::format("+{}", kCoins), 54, 0, title_color_1),
                 {.at = frame()->point(0.56f, 0.16f)});
    popOpen();
    return true;
}

void UI_AdBreakReward::showAd() {
    // Subscribed before the ad is asked for, so that its close cannot be missed.
    m_onAdClosed = AdMgr::sEventAdDidClose.subscribe([this](AdTypes kind, const char*, const char*) {
        if (kind == AdTypes::Interstitial) pay();
    });
    AdMgr::showInterstitialOnly(ZPAD::getToken(AdRequest::AdBreakInterstitial, placementLevel()));
}

void UI_AdBreakReward::pay() {
    // Ends the subscription first, so that a later interstitial does not pay again.
    m_onAdClosed.reset();
    payCoins(kCoins, coins_for::kOther);
    QHUtilities::flyGemsToTop({.amount = kCoins, .from = winCentre(), .to = QHUtilities::getTopGemsIconPtW()});
    close();
}
