/*
 * Covers the screen with a question and two buttons, and holds back the native and banner ads
 * while it exists. The layer goes away through removeLayer(), whether by the continue button, the
 * pause layer's notice or a matching purchase. The exit button instead stores state and ends the
 * application. Ads come back in the destructor, which every way of closing reaches.
 */
#include "game/UI/hall/UI_ExitLayer.h"

#include "analytics/SaPush.h"
#include "commerce/AdMgr.h"
#include "commerce/IapMgr.h"
#include "common/Kit.h"
#include "common/VideoOffer.h"
#include "game/UI/hall/Logo.h"
#include "platform/ZPAD.h"
#include "rules/Player.h"

using rules::player;

Node* UI_Creator::createExitLayer() { return UI_ExitLayer::create(); }

// The notice goes out from the constructor, before init() has run, so listeners receive a layer
// that has no children yet.
UI_ExitLayer::UI_ExitLayer() {
    instance = this;
    Notifications::post(EVENT_DIALOG_POP, static_cast<Node*>(this));
}

UI_ExitLayer::~UI_ExitLayer() {
    // A newer layer may already have taken over the pointer; the comparison keeps this one from
    // clearing it.
    if (instance == this) instance = nullptr;
    Notifications::post(EVENT_DIALOG_CLOSE, static_cast<Node*>(this));
    AdMgr::resumeNative("");
    AdMgr::resumeBBanner("");
}

void UI_ExitLayer::onExit() {
    if (instance == this) instance = nullptr;
}

bool UI_ExitLayer::init() {
    // This layer and the pause layer each give way to the other.
    Notifications::post("NOTIFICATION_APP_EXIT_LAYER_CREATED");
    observe("NOTIFICATION_APP_PAUSE_LAYER_CREATED", [this] { removeLayer(); });
    // The callback captures `this`, so the subscription must not outlast the layer. The handle is
    // a member, and removeLayer() also drops it early.
    m_purchaseHandle = IapMgr::sEventPurchase.subscribe(
        [this](const ZBPurchase& purchase, const char* error) { productPurchaseCall(purchase, error); });

    add(QHUI::QHPopLayer::createBlocker(), {.z = -1, .name = "popLayer"});
    add(QHBgLayer::layerWithFile(QHUtilities::getUIBgName()), {.z = -1});
    addQuestion();

    plinvo::ZembraSta::getInstance()->onAdPresent(ZPAD::getToken(AdRequest::ExitBigBanner, placementLevel()),
                                                  plinvo::ZembraSta::AdType::BigBanner);
    // Paired with the resume calls in the destructor; a change to one side needs the same change
    // on the other.
    AdMgr::pauseNative("");
    AdMgr::pauseBBanner("");
    return true;
}

void UI_ExitLayer::addQuestion() {
    const std::string language = LocalizedMgr::getLanguageCode();
    auto* title =
        add(UIResMgr::creatFontLabel("exit_exitgame", language == "es" || language == "de" ? 36 : 42,
                                     std::floor(width() * 0.8f), {125, 59, 34}, {}, Shadow{shadow_color, {0, -1}}));
    // Raising the title by half its height keeps its lower edge 25 above the chosen line, however
    // tall the wrapped text becomes.
    title->setPosition(point(0.5f, (788 + 281) / 1334.0f) + Vec2{0, title->height() / 2 + 25});
    // A plaque gives the question the weight of a dialog's title on the open landscape.
    auto* plaque = NineSlice::create("UI/common/biaotikuang.png");
    // Measured from the finished title: a title 400 wide gets a plaque of 500, while one 200 wide
    // gets the minimum of 360.
    plaque->setContentSize({std::max(title->width() + 100, 360.0f), title->height() + 48});
    add(plaque, {.at = title->getPosition() - Vec2{0, 3}, .z = -1, .name = "plaque"});
    add(makeLogo(), {.at = point(0.5f, 788 / 1334.0f), .z = 1});

    // As large as the two can stand side by side: the only choice on the screen.
    const Size buttonSize{330, 120};
    // The centres lie 0.48 of the width apart. On a layer 750 wide that is 360, which leaves a gap
    // of 30 between buttons 330 wide.
    add(makeButton("button_continue", [this] { toContinueMenuItem(); },
                   {.picture = UI_BUTTON_GREEN_SHORT, .size = buttonSize, .fontSize = 38, .outline = kOnGreen}),
        {.at = point(0.26f, 312 / 1334.0f)});
    add(makeButton("button_exit", [this] { toExitMenuItem(); },
                   {.picture = UI_BUTTON_YELLOW, .size = buttonSize, .fontSize = 38, .outline = kOnGold}),
        {.at = point(0.74f, 312 / 1334.0f)});
}

void UI_ExitLayer::removeLayer() {
    // Unsubscribes first, because the object can outlive its removal by the rest of the frame and
    // should not react to a purchase then.
    m_purchaseHandle.reset();
    removeFromParent();
}

void UI_ExitLayer::toContinueMenuItem() {
    playButtonSound();
    removeLayer();
}

void UI_ExitLayer::toExitMenuItem() {
    playButtonSound();
    SaPush::getGameInstance()->pause();
    // Stored before the shutdown is scheduled, while the game is still running; the application
    // ends 0.1 seconds later.
    player().setCountBoxRemainTime();
    timers().once("exit", 0.1f, [] { Director::shared().end(); });
}

void UI_ExitLayer::productPurchaseCall(const ZBPurchase& purchase, const char* error) {
    // The first result ends the subscription, whatever it was. An error or another product leaves
    // the question on screen; the matching product is marked as bought and closes the layer after
    // 0.9 seconds.
    m_purchaseHandle.reset();
    if (error || purchase.productId != "varnisk.funpack") return;
    player().setSpecialIsBuyDone(true);
    run(sequence(delay(0.9f), call([this] { removeLayer(); })));
}
