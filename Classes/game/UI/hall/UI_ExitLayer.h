// The full-screen question that the back key opens: play on, or leave the game.
#pragma once

#include "Prelude.h"
#include "commerce/ZBPurchase.h"

class UI_ExitLayer : public Layer {
public:
    // The one on screen: a closed layer lives on to the end of the frame, but is no longer it.
    static inline UI_ExitLayer* instance = nullptr;

    static UI_ExitLayer* create() { return make<UI_ExitLayer>(); }
    UI_ExitLayer();
    ~UI_ExitLayer() override;
    bool init();

    // Closes at once, without a sound.
    void removeLayer();

protected:
    void onExit() override;

private:
    void addQuestion();
    void toContinueMenuItem();
    void toExitMenuItem();
    void productPurchaseCall(const ZBPurchase& purchase, const char* error);

    Subscription m_purchaseHandle;
};
