// The timed offer's picture: the special offer's dialog, or the big sale's poster.
#pragma once

#include "Prelude.h"

inline constexpr char kSpecialOfferProduct[] = "varnisk.funpack";
inline constexpr char kBigSaleProduct[] = "varnisk.bigsale";

class OfferPanel : public Node {
public:
    // It lays itself out on the screen, and belongs at (0, 0). Without `close` it is the pause screen's short form.
    static OfferPanel* create(bool bigSale, Callback buy, Callback close = nullptr) {
        return make<OfferPanel>(bigSale, std::move(buy), std::move(close));
    }
    bool init(bool bigSale, Callback buy, Callback close);

    Button* getBuyButton() const { return m_buyButton; }
    void showTimeLeft(int seconds);
    // In the world; the middle of the screen for what this offer does not show.
    Vec2 positionOf(std::string_view part) const;

    // "100% More" on a rosette.
    static Sprite* makeBonusBadge(float figureSize, Color color, Outline outline = {});
    // A store's price, which may be in any script.
    static Label* makePrice(const std::string& text, float size, Color color, Size box = {});

private:
    void buildSpecialOffer();
    void buildShortSpecialOffer();
    void buildBigSale();

    NineSlice* m_frame = nullptr;
    Label* m_timeLabel = nullptr;
    Button* m_buyButton = nullptr;
};
