// The base of a scene that sells things: it is told purchase results on the frame loop.
#pragma once

#include "common/QHKeyPadScence.h"
#include "common/store/QHUnionAlertView.h"

class QHIAPScene : public QHKeyPadScence, public QHUnionAlertViewDelegate {
public:
    // The store scene that was made or entered last, while it lives.
    static inline WeakRef<QHIAPScene> gCurIAP;

    bool init();
    void setCurrentIAPScene() { gCurIAP = this; }

    // These two call their hooks on the next frame.
    void _productPurchaseSucceeded(const std::string& productId);
    void _productPurchaseFailed(const std::string& productId);
    virtual void productPurchaseSucceeded(const std::string& productId) {}
    virtual void productPurchaseFailed(const std::string& productId) {}

    virtual void showPurchaseAlert(Node* parent, const std::string& productId) {}
    virtual void didClickUnlockButton(int index) {}
    void didClickButtonAtIndex(QHUnionAlertView*, int index) override { didClickUnlockButton(index); }

    virtual MenuItem* addBatteryButton(Node* parent);
    virtual void showBatteryAlert();
    virtual MenuItem* addPrivacyPolicyButton(Node* parent);
    virtual void showPrivacyPolicy();

protected:
    void onEnter() override { setCurrentIAPScene(); }
};
