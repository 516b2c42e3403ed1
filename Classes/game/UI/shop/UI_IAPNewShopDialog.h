// The coin shop.
#pragma once

#include "common/SaDialog.h"

class UI_IAPNewShopDialog : public SaDialog {
public:
    static inline UI_IAPNewShopDialog* instance = nullptr;

    // Bought coins fly to `coinTarget`, in the world.
    static UI_IAPNewShopDialog* create(Vec2 coinTarget);

    // Whether bought coins fly to the shop's own counter.
    bool takesFlyingCoins() const { return m_takesFlyingCoins; }
    void setTakesFlyingCoins(bool takes) { m_takesFlyingCoins = takes; }
    // All in the world.
    Vec2 getCoinIconPos() const;
    Vec2 getGiftPackPos(int pack) const;
    Vec2 getPropIconPos() const;

private:
    bool m_takesFlyingCoins = true;
};
