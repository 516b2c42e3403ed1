// The application object: starts the game's services, follows it to the background and back, and grants purchases.
#pragma once

#include "Prelude.h"
#include "commerce/ZBPurchase.h"

class GameApplication : public Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    static void onKeyReleased(int keyCode);
    static void showAddShortcutDialog() {}

    // The error is null for a purchase that went through.
    static void productPurchaseCall(const ZBPurchase& purchase, const char* error);
    // The product's row in the coin shop, its coins and its hints; all 0 for an unknown product.
    static int getPurchaseToIndex(const ZBPurchase& purchase);
    static int getPurchaseToAddGens(const ZBPurchase& purchase);
    static int getPurchaseToAddProps(const ZBPurchase& purchase);

private:
    // Shows the pause layer, unless the absence was short or of the game's own making.
    void ShowFullAd() const;

    double m_backgroundTime = 0;
    bool m_isInBackground = false;
    Subscription m_purchaseHandle;
};
