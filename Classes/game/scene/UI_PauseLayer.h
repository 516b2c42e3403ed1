// Greets the player who comes back from the background: the logo or a running offer, the sound switches, and continue.
#pragma once

#include "common/SaDialog.h"

class OfferPanel;
struct ZBPurchase;

class UI_PauseLayer : public SaDialog {
public:
    // The one on screen: a closed layer lives on to the end of the frame, but is no longer it.
    static inline UI_PauseLayer* instance = nullptr;

    // The game shows no interstitial that the player did not ask for, whatever is allowed here.
    static UI_PauseLayer* create(bool /*allowInterstitial*/) { return make<UI_PauseLayer>(); }
    UI_PauseLayer() { instance = this; }
    ~UI_PauseLayer() override;
    bool init();
    void update(float dt) override;

    // Closes it without a sound.
    void removeSp();

protected:
    void onExit() override;

private:
    void addSwitches();
    void addOffer();
    void toSoundMenuItem();
    void toMusicMenuItem();
    void toContinueMenuItem();
    void buyItemMenuCallFunc();
    void awaitPurchase();
    void productPurchaseCall(const ZBPurchase& purchase, const char* error);
    void refreshTimeLabel();
    // The exit dialog and this layer are never up together.
    void onNoticeExitLayerCreated() { removeSp(); }

    MenuItem *soundItem = nullptr, *musicItem = nullptr;
    OfferPanel* m_offer = nullptr;  // null while none is running
    Subscription purchaseHandle;
    float timeAccumulator = 0;
    bool isBigSale = false, closing = false;
};
