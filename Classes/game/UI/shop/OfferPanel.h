// The timed offer as the pause screen shows it: the special offer's dialog, or the big sale's poster.
#pragma once

#include "Prelude.h"

inline constexpr char kSpecialOfferProduct[] = "varnisk.funpack";
inline constexpr char kBigSaleProduct[] = "varnisk.bigsale";

class OfferPanel : public Node {
public:
    // It lays itself out on the screen, and belongs at (0, 0).
    static OfferPanel* create(bool bigSale, Callback buy) { return make<OfferPanel>(bigSale, std::move(buy)); }
    bool init(bool bigSale, Callback buy);

    Button* getBuyButton() const { return buyButton; }
    void showTimeLeft(int seconds);

private:
    void buildSpecialOffer();
    void buildBigSale();

    NineSlice* offerFrame = nullptr;
    Label* timeLabel = nullptr;
    Button* buyButton = nullptr;
};
