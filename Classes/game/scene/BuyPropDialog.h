// Sells a pack of props for coins or for a video. It only takes the payment: the delegate grants the props.
#pragma once

#include "commerce/RewardedAd.h"
#include "common/SaDialog.h"

class BuyPropDialog : public SaDialog {
public:
    static constexpr int kPrice = 120;

protected:
    struct Pack {
        std::string titleKey, descriptionKey, amount;
        Node* picture = nullptr;
        bool videoOffered = true;
    };

    // Answers the panel.
    Node* build(const Pack& pack);
    void close();
    void setPayable(bool payable);
    void onExit() override;

    virtual void reportPurchase(bool paid) = 0;
    // False when there is nobody to grant the reward.
    virtual bool reportVideoReward() = 0;
    virtual void onNoVideo() = 0;

private:
    void addCard(Node* panel, const Pack& pack);
    void addCoinButton(Node* panel, float y);
    void addVideoButton(Node* panel);
    void OnClose();
    void OnBuy();
    void OnVideo();

    Button *m_closeButton = nullptr, *m_coinButton = nullptr, *m_videoButton = nullptr;
    RewardedAd m_ad;
    bool m_closing = false;
};
