// The ad overlay, and the host's sheets, each opened by the call that the game makes for it.
#include "commerce/AdLoading.h"
#include "commerce/AdMgr.h"
#include "platform/ZPIAP.h"
#include "platform/ZPPlugin.h"
#include "platform/ZPShare.h"
#include "platform/ZPSpread.h"
#include "tools/drive/Screens.h"

namespace {

// Only AdLoading is a node that goes through drive::show. The other entries call the game's static
// functions and leave it to those to put something up. No entry takes arguments, so the placement,
// product and texts are fixed samples; to buy another product, use the "purchase" entry in
// Hall.cpp, which reads the product from its argument.
const drive::Screens kScreens = {
    {"AdLoading", [] { drive::show(AdLoading::create()); }},
    {"video_sheet", [] { AdMgr::showRewardedVideo("sample"); }},
    {"interstitial_sheet", [] { AdMgr::showInterstitialOnly("sample"); }},
    {"consent_sheet", [] { AdMgr::showConsent({}); }},
    {"purchase_sheet", [] { ZPIAP::startPurchase("varnisk.coin1"); }},
    {"share_sheet", [] { ZPShare::viaOS("Come and play Varnisk with me!", "https://example.org/varnisk", ""); }},
    {"review_sheet", [] { ZPPlugin::startAppStoreReview({}); }},
    {"store_sheet", [] { ZPPlugin::gotoAppStore(); }},
    {"alert_sheet", [] { ZPPlugin::showMessageDialog("A/B test", "You are in group a.", "ok"); }},
    {"privacy_sheet", [] { ZPSpread::showPrivacyPolicy(); }},
    {"terms_sheet", [] { ZPSpread::showTerms(); }},
    {"toast", [] { ZPPlugin::toast("A/B group 0"); }},
};

}  // namespace
