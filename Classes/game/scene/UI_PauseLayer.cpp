/*
 * Lays out the pause screen with the logo or, while an offer has time left, an OfferPanel with a
 * clock. init announces the layer, listens for purchase reports and pauses the ad slots, which the
 * destructor resumes. Buying goes from the panel's button through startPurchase to
 * productPurchaseCall, which marks the offer as bought and closes the layer after a short wait.
 * The continue button, a purchase and the exit dialog all end in removeSp, which does its work
 * once however often it is called.
 */
#include "game/scene/UI_PauseLayer.h"

#include "analytics/TAData.h"
#include "app/UITaskPromotionBuy.h"
#include "commerce/AdMgr.h"
#include "commerce/IapMgr.h"
#include "common/Kit.h"
#include "common/VideoOffer.h"
#include "game/UI/hall/Logo.h"
#include "game/UI/shop/OfferPanel.h"
#include "platform/ZPAD.h"
#include "platform/ZPIAP.h"

namespace {

// A height measured on a screen 1334 high.
float scaledY(float y) { return kSizeDevice.height * y / 1334; }

// Picture 1 stands for on in both pairs; the branches for the music are the other way round
// because kSoundOn says on while isBgMusicMute says off.
Sprite* soundFace() { return Sprite::create(kSoundOn.get() ? "UI/common/sound_1.png" : "UI/common/sound_2.png"); }
Sprite* musicFace() {
    return Sprite::create(QHUtilities::isBgMusicMute() ? "UI/common/music_2.png" : "UI/common/music_1.png");
}

void pauseAdSlots() {
    plinvo::ZembraSta::getInstance()->onAdPresent(ZPAD::getToken(AdRequest::PauseBigBanner, placementLevel()),
                                                  plinvo::ZembraSta::AdType::BigBanner);
    AdMgr::pauseNative("");
    AdMgr::pauseBBanner("");
}

}  // namespace

Node* UI_Creator::createPauseLayer(bool mayShowAd) { return UI_PauseLayer::create(mayShowAd); }

UI_PauseLayer::~UI_PauseLayer() {
    // The constructor of a newer layer may already have put itself here, and that entry must
    // survive.
    if (instance == this) instance = nullptr;
    AdMgr::resumeNative("");
    AdMgr::resumeBBanner("");
}

void UI_PauseLayer::onExit() {
    if (instance == this) instance = nullptr;
    SaDialog::onExit();
}

bool UI_PauseLayer::init() {
    add(QHUI::QHPopLayer::createBlocker(), {.z = -1, .name = "popLayer"});
    Notifications::post("NOTIFICATION_HIDE_EDITBOX");
    Notifications::post("NOTIFICATION_APP_PAUSE_LAYER_CREATED");
    observe("NOTIFICATION_APP_EXIT_LAYER_CREATED", [this] { onNoticeExitLayerCreated(); });
    awaitPurchase();
    pauseAdSlots();

    add(QHBgLayer::layerWithFile(QHUtilities::getUIBgName()), {.z = -1});
    addSwitches();
    const Vec2 logoPlace{kSizeDevice.width / 2, scaledY(788)};
    // Settled before the title and the continue button are placed, since their positions depend on
    // m_offer and isBigSale.
    if (UITaskPromotionBuy::GetTaskLastTime() > 0) {
        addOffer();
    } else {
        add(makeLogo(), {.at = logoPlace, .z = 1});
    }

    auto* title = add(UIResMgr::creatFontLabel("exit_pause", 72, 0, {125, 59, 34}, {{255, 243, 214}, 5}),
                      {.at = logoPlace + Vec2{0, m_offer ? 365 : scaledY(281)}, .z = 2, .anchor = anchor::kBottom});
    QHUtils::ScaleLabel(title, kSizeDevice.width * 0.9f);
    // On a screen 2668 high, 312 becomes 624; a big sale moves the button down to 160, there 320.
    add(makeButton("button_continue", [this] { toContinueMenuItem(); }, {.fontSize = 52}),
        {.at = Vec2{logoPlace.x, scaledY(isBigSale ? 160 : 312)}, .z = 2});
    return true;
}

void UI_PauseLayer::addSwitches() {
    soundItem = add(MenuItem::create(soundFace(), [this] { toSoundMenuItem(); }), {.z = 3, .name = "sound"});
    soundItem->setPosition(kSizeDevice.point(1, 1) - Vec2{0, QHUtilities::GetSafeHeightTop()} -
                           soundItem->point(0.7f, 0.7f));
    musicItem = add(MenuItem::create(musicFace(), [this] { toMusicMenuItem(); }), {.z = 3, .name = "music"});
    musicItem->setPosition(soundItem->getPosition() - Vec2{musicItem->width() + 12, 0});
}

void UI_PauseLayer::addOffer() {
    isBigSale = QHUtilities::canShowNewBundle(false);
    m_offer = add(OfferPanel::create(isBigSale, [this] { buyItemMenuCallFunc(); }), {.z = 1});
    // The tall poster makes room for the continue button.
    if (isBigSale) m_offer->setPositionY(24);
    // Fills the clock at once instead of after the first second. Updates are scheduled here, with
    // m_offer set, which is why refreshTimeLabel uses it unchecked.
    refreshTimeLabel();
    scheduleUpdate();
}

void UI_PauseLayer::update(float dt) {
    timeAccumulator += dt;
    if (timeAccumulator < 1) return;
    // The surplus is dropped: with frames of 0.4 s the label changes every 1.2 s. It does not
    // drift, as the time left is asked for anew each time.
    timeAccumulator = 0;
    refreshTimeLabel();
}

void UI_PauseLayer::refreshTimeLabel() {
    const int secondsLeft = static_cast<int>(UITaskPromotionBuy::GetTaskLastTime());
    if (secondsLeft >= 0) m_offer->showTimeLeft(secondsLeft);
}

void UI_PauseLayer::toSoundMenuItem() {
    kSoundOn.set(!kSoundOn.get());
    soundItem->setNormal(soundFace());
    TAData::getInstance()->common.sound.setValue(kSoundOn.get());
}

void UI_PauseLayer::toMusicMenuItem() {
    QHUtilities::setBgMusicMute(!QHUtilities::isBgMusicMute());
    musicItem->setNormal(musicFace());
}

void UI_PauseLayer::awaitPurchase() {
    // A handle still held means the layer is listening already. productPurchaseCall empties it, so
    // a tap on buy comes through here again.
    if (purchaseHandle) return;
    purchaseHandle = IapMgr::sEventPurchase.subscribe(
        [this](const ZBPurchase& purchase, const char* error) { productPurchaseCall(purchase, error); });
}

void UI_PauseLayer::buyItemMenuCallFunc() {
    m_offer->getBuyButton()->setEnabled(false);
    playButtonSound();
    awaitPurchase();
    ZPIAP::startPurchase(isBigSale ? kBigSaleProduct : kSpecialOfferProduct);
}

void UI_PauseLayer::productPurchaseCall(const ZBPurchase& purchase, const char* error) {
    purchaseHandle.reset();
    if (error) {
        // Reports are awaited from init on, so an error can arrive while there is no offer on
        // screen.
        if (m_offer) m_offer->getBuyButton()->setEnabled(true);
        return;
    }
    const bool boughtBigSale = purchase.productId == kBigSaleProduct;
    if (!boughtBigSale && purchase.productId != kSpecialOfferProduct) return;
    auto& player = *GameDataService::getGameInstance();
    player.setSpecialIsBuyDone(true);
    if (boughtBigSale) player.setNewBundleIsBuyDone(true);
    run(sequence(delay(0.9f), call([this] { removeSp(); })));
}

void UI_PauseLayer::toContinueMenuItem() {
    playButtonSound();
    removeSp();
}

void UI_PauseLayer::removeSp() {
    // The delayed close after a purchase can come when the layer is closing already; without the
    // latch the notifications would go out twice.
    if (std::exchange(closing, true)) return;
    purchaseHandle.reset();
    Notifications::post("NOTIFICATION_CLOSEPAUSEDIALOG");
    Notifications::post("NOTIFICATION_SHOW_EDITBOX");
    removeFromParent();
}
