// The coin shop: six coin packs, and above them the bundle while it is on offer.
#pragma once

#include "commerce/ZBPurchase.h"
#include "common/SaDialog.h"

class UI_IAPNewShopDialog : public SaDialog {
public:
    static inline UI_IAPNewShopDialog* instance = nullptr;
    // The coin packs are rows 1 to 6.
    static constexpr int kBundleRow = 7;

    // Free coins that are offered after closing fly to `coinTarget`.
    static UI_IAPNewShopDialog* create(Vec2 coinTarget) { return make<UI_IAPNewShopDialog>(coinTarget); }
    ~UI_IAPNewShopDialog() override;
    bool init(Vec2 coinTarget);

    // Whether bought coins fly to the shop's own counter.
    bool takesFlyingCoins() const { return m_takesFlyingCoins; }
    void setTakesFlyingCoins(bool takes) { m_takesFlyingCoins = takes; }
    // All in the world.
    Vec2 getCoinIconPos() const { return m_coinIcon->worldPosition(); }
    Vec2 getGiftPackPos(int row) const;
    Vec2 getPropIconPos() const { return winCentre() + Vec2{80, 0}; }

    void selectStageItemMenuCallFunc(int row);
    void productPurchaseCall(const ZBPurchase& purchase, const char* error);
    // 0 for what the shop does not sell.
    static int getPurchaseToIndex(const ZBPurchase& purchase);
    void toCloseMenuItem();
    // Closes with nothing to follow.
    void autoClose() { close(nullptr); }

    // Builds the goods, or with `refresh` moves them to where they now belong.
    void refreshAll(bool refresh);
    void updateCoins(bool animate);
    void RefreshTopGem() { updateCoins(true); }
    void RefreshTopGemWithDelay() { RefreshTopGem(); }
    static std::string setTimeToString(int seconds);
    void refreshTimeLabel();

private:
    struct Bundle {
        Node *panel = nullptr, *shelf = nullptr, *picture = nullptr, *banner = nullptr, *timerBar = nullptr;
        Label* time = nullptr;
    };

    std::string productOf(int row) const;
    void awaitPurchase();
    void close(Callback closed);
    void ExitFinishCall();

    void addHeader();
    void addCard(int row);
    Node* addShelf();
    void addBuyButton(Node* parent, int row, Vec2 at);
    void addBigSale();
    void addFunPack();
    void addBannerAndTimer(const std::string& titleKey, float titleSize, float bannerX, float timerX);
    void playEnterAnim();

    Vec2 m_coinTarget;
    Subscription m_onPurchase;
    bool m_takesFlyingCoins = true, m_sellsBigSale = false, m_closing = false;
    Node *m_wall = nullptr, *m_titleBar = nullptr, *m_coinIcon = nullptr, *m_closeButton = nullptr;
    Label* m_coinLabel = nullptr;
    std::vector<Node*> m_cards, m_shelves;
    // Fills the wall under the packs when no bundle pushes them down.
    Node* m_wares = nullptr;
    std::map<int, Node*> m_buyButtons;
    Bundle m_bundle;
};
