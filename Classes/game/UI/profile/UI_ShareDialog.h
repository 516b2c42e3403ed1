// Offers coins for sharing the game.
#pragma once

#include "game/UI/finish/WeakDelegate.h"

class QHLockCtlButton;

class UI_ShareSuccessDelegate {
public:
    virtual ~UI_ShareSuccessDelegate() = default;
    virtual void ShareSuccessCall() = 0;
};

class UI_ShareDialog : public Layer {
public:
    // The coins fly to `coinTarget`, in the world; (0, 0) is the screen's coin counter. The delegate may be null.
    static UI_ShareDialog* create(Vec2 coinTarget, UI_ShareSuccessDelegate* delegate) {
        return make<UI_ShareDialog>(coinTarget, delegate);
    }
    bool init(Vec2 coinTarget, UI_ShareSuccessDelegate* delegate);

    void sysShareMessageCallback(bool shared);
    // The result of a share through a social network.
    void shareMessageCallback(const std::string& result) {
        sysShareMessageCallback(result.find("err") == std::string::npos);
    }

private:
    void addOffer(Node* frame);
    void toShareMenuItem();
    void toCloseMenuItem();
    void removeSp();

    Vec2 m_coinTarget;
    WeakDelegate<UI_ShareSuccessDelegate> m_delegate;
    Node* m_coin = nullptr;
    Button* m_closeButton = nullptr;
    QHLockCtlButton* m_shareButton = nullptr;
    Subscription m_shareResult;
};
