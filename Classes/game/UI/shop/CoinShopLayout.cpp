/*
 * Lays out the coin shop and animates its opening. refreshAll(false) builds the header, one card
 * for each pack and, while the offer runs, a bundle panel; every call then places cards and
 * shelves to suit whether the bundle shows. addHeader has to come first because it makes m_wall,
 * which holds the cards, shelves and bundle. The bundle's nodes are kept in m_bundle, where
 * playEnterAnim finds them.
 */
#include "app/UITaskPromotionBuy.h"
#include "common/Kit.h"
#include "game/UI/shop/OfferPanel.h"
#include "game/UI/shop/UI_IAPNewShopDialog.h"
#include "rules/Player.h"

namespace {

constexpr int kColumns = 3;
constexpr float kBundleY = 1055;
constexpr Outline kAmountOutline{{66, 22, 5}, 2};

// A null badge or a zero ribbon leaves that decoration off the card.
struct Pack {
    int coins;
    const char* badge = nullptr;
    // The ribbon is "zhekou" and this number; ten times it is the bonus in per cent.
    int ribbon = 0;
    Color ribbonOutline{};
};

// Row r uses entry r - 1, the coin picture numbered r and productOf(r), so the order must match
// the products, with an entry for each row below kBundleRow. Row 3 shows 6000 coins, the hot badge
// and a 20% ribbon.
constexpr Pack kPacks[] = {
    {1000},
    {3000},
    {6000, "hot", 2, {0, 90, 134}},
    {13000, "hot", 3, {172, 44, 0}},
    {28000, nullptr, 4, {129, 0, 97}},
    {60000, "best", 5, {152, 20, 0}},
};

std::string art(std::string_view name) { return fmt::format("UI/iapnewshop/{}.png", name); }
Sprite* picture(std::string_view name) { return Sprite::create(art(name)); }

Label* makeAmount(int amount, Color color = kWhite, std::optional<Shadow> shadow = {}) {
    return UIResMgr::creatStringLabel(fmt::format("+{0}", amount), 36, 0, color, kAmountOutline, shadow);
}

// The coin is measured from the number's centre: for a number 80 wide and a gap of 24 it lies 64
// to the left, so a longer amount pushes it outwards instead of covering it.
void addAmountWithCoin(Node* parent, Label* amount, Vec2 at, float gap) {
    parent->add(amount, {.at = at});
    parent->add(picture("jinbi_icon"), {.at = at - Vec2{amount->width() / 2 + gap, 3}});
}

Node* makeRibbon(const Pack& pack) {
    auto* ribbon = picture(fmt::format("zhekou{}", pack.ribbon));
    const Outline outline{pack.ribbonOutline, 2};
    ribbon->add(UIResMgr::creatStringLabel(fmt::format("{}%", pack.ribbon * 10), 28, 0, {255, 250, 190}, outline),
                {.at = ribbon->point(0.5f, 0.63f) - Vec2{8, 9}});
    ribbon->add(UIResMgr::creatTTFLabel("More", 24, {255, 255, 190}, 66, 0, true, outline),
                {.at = ribbon->point(0.5f, 0.45f) - Vec2{9, 11}});
    return ribbon;
}

void fadeInWhole(Node* node, float wait, float seconds) {
    // Opacity must cascade, or the node's children would stay visible while it fades. It drops to
    // 0 at once, so the node is hidden during the wait as well.
    QHUtilities::recourseCascadeOpacityEnabled(node, true);
    node->setOpacity(0);
    node->run(sequence(delay(wait), fadeIn(seconds)));
}

// Fading and scaling run side by side as two actions. With a wait of 0.1 and the defaults, the
// node reaches its peak at 0.5 seconds and its full size of 1 at about 0.73.
void swellIn(Node* node, Vec2 from, float wait, Vec2 peak = {1.05, 1.05}, float settle = 0.2333f) {
    fadeInWhole(node, wait, 0.4f);
    node->setScale(from.x, from.y);
    node->run(sequence(delay(wait), scaleTo(0.4f, peak.x, peak.y), scaleTo(settle, 1)));
}

}  // namespace

// Pass false once to build, and true afterwards to lay the existing nodes out again. A refresh can
// hide a bundle whose offer has ended, but it does not create one.
void UI_IAPNewShopDialog::refreshAll(bool refresh) {
    const bool offerRuns = !rules::player().getSpecialIsBuyDone() && UITaskPromotionBuy::GetTaskLastTime() > 0;
    if (!refresh) {
        addHeader();
        for (int row = 1; row < kBundleRow; ++row) addCard(row);
        if (offerRuns) m_sellsBigSale ? addBigSale() : addFunPack();
    }
    if (m_bundle.panel && !offerRuns) {
        // The panel is hidden and not removed, so the pointers in m_bundle remain usable.
        m_bundle.panel->setVisible(false);
        m_bundle.shelf->setVisible(false);
    }
    const bool bundleShown = m_bundle.panel && offerRuns;
    // Without the bundle the cards move up into its place: two rows stand at 982 and 680 instead
    // of 718 and 416.
    const float firstRowY = bundleShown ? 718 : 982;
    for (int i = 0; i < std::ssize(m_cards); ++i) {
        // The remainder is the column and the quotient the row, so card 4 goes to the middle of
        // the second row.
        const Vec2 at{m_wall->width() / 2 + 235 * (i % kColumns - 1), firstRowY - 302 * (i / kColumns)};
        m_cards[i]->setPosition(at);
        // Each card of a row sets their common shelf again, to the same height as long as the
        // cards are equally tall.
        m_shelves[i / kColumns]->setPositionY(at.y - m_cards[i]->height() / 2 - 12);
    }
    // The wares go under the last shelf, and show only when the cards stand high.
    m_wares->setVisible(!bundleShown);
    m_wares->setPositionY(m_shelves.back()->getPositionY() - 10);
}

void UI_IAPNewShopDialog::addHeader() {
    auto* background = add(picture("shopBg"), {.at = Vec2{width() / 2, 0}, .anchor = anchor::kBottom});
    background->setScale(QHUtilities::calculateFillScaleTimes(background->getContentSize()));
    add(picture("counter"), {.at = point(0.5f, 0), .anchor = anchor::kBottom});
    m_wall = add(Node::create(), {.at = centre(), .z = 2, .anchor = anchor::kCentre});
    m_wall->setContentSize(background->getContentSize());

    const float top = height() - QHUtilities::GetSafeHeightTop();
    m_titleBar = add(picture("titleBg"), {.at = Vec2{width() / 2, top}, .z = 3, .anchor = anchor::kTop});
    // The awning is wide enough for a tablet; what is written on it stays within a phone's width.
    const float middle = m_titleBar->width() / 2, quarter = m_wall->width() / 4;
    m_titleBar->add(UIResMgr::creatLabel("iapnewshop_shop", 50, {132, 43, 26}, quarter), {.at = Vec2{middle, 40}});
    auto* counter = m_titleBar->add(picture("jinbi_topdi"), {.at = Vec2{middle - quarter - 20, 38}});
    m_coinIcon = counter->add(picture("jinbi_top"), {.at = counter->point(0.1f, 0.5f)});
    m_coinLabel = counter->add(UIResMgr::creatLabel("", 32, {255, 240, 221}, counter->width() * 0.68f, 55),
                               {.at = counter->point(0.62f, 0.5f), .name = "coins"});
    updateCoins(false);
    m_closeButton = add(makeCloseButton([this] { toCloseMenuItem(); }), {.at = Vec2{width() - 50, top - 110}, .z = 5});
}

Node* UI_IAPNewShopDialog::addShelf() {
    // The first shelf brings the wares with it. Negative z puts the wares behind the shelves and
    // the shelves behind the cards; the height given here is provisional and is set later.
    if (!m_wares)
        m_wares = m_wall->add(picture("wares"), {.at = m_wall->point(0.5f, 0), .z = -2, .anchor = anchor::kTop});
    auto* shelf = m_wall->add(picture("heng1"), {.at = m_wall->point(0.5f, 0), .z = -1, .anchor = anchor::kBottom});
    shelf->setContentSize({width(), shelf->height()});
    return shelf;
}

void UI_IAPNewShopDialog::addCard(int row) {
    const Pack& pack = kPacks[row - 1];
    // The count is taken before the new card is added, so cards 0 and 3 each open a shelf, and six
    // cards need two.
    if (m_cards.size() % kColumns == 0) m_shelves.push_back(addShelf());
    Node* card = m_cards.emplace_back(m_wall->add(NineSlice::create(art("cao2")), {.tag = row}));
    card->add(picture(fmt::format("jinbi{}", row)), {.at = card->point(0.5f, 0.68f)});
    if (pack.badge) {
        // The badge starts at 0.7, so the first 0.9 seconds change nothing; from then on it swells
        // to 0.9 and shrinks back.
        card->add(Sprite::create(LocalizedMgr::getLocalizedFile(art(pack.badge))),
                  {.at = card->point(0.1f, 0.95f) + Vec2{15, 0}, .scale = 0.7f})
            ->run(forever(sequence(scaleTo(0.9f, 0.7f), scaleTo(0.9f, 0.9f))));
    }
    if (pack.ribbon) card->add(makeRibbon(pack), {.at = card->point(0.83f, 0.87f)});
    addAmountWithCoin(card, makeAmount(pack.coins), card->centre() + Vec2{22, -23}, 24);
    addBuyButton(card, row, card->point(0.5f, 0.2f) - Vec2{0, 5});
}

// Cards and bundle share this method: row selects the picture, the price and the product, and
// kBundleRow stands for the offer. A card button of 200 by 80 leaves the price a box of 168 by 64.
void UI_IAPNewShopDialog::addBuyButton(Node* parent, int row, Vec2 at) {
    auto* button = QHLockCtlButton::createLockItem(art(row == kBundleRow ? "anniu" : "anniu1"),
                                                   [this, row] { selectStageItemMenuCallFunc(row); });
    const Size box{button->width() * (row == kBundleRow ? 0.8f : 0.84f), button->height() * 0.8f};
    auto* price = OfferPanel::makePrice(QHUtilities::getIapPrice(productOf(row)), 38, kWhite, box);
    price->setShadow(button_green_color, {0, -2});
    button->add(price, {.at = button->centre() + Vec2{0, 3.5f}});
    m_buyButtons[row] = parent->add(button, {.at = at, .tag = row, .name = productOf(row)});
}

// m_bundle.panel must be set before this call. The bundle's shelf is not put into m_shelves, so
// refreshAll does not move it with the cards.
void UI_IAPNewShopDialog::addBannerAndTimer(const std::string& titleKey, float titleSize, float bannerX, float timerX) {
    Node* panel = m_bundle.panel;
    m_bundle.shelf = addShelf();
    // A panel 400 high puts the shelf at 1055 - 200 + 25 = 880.
    m_bundle.shelf->setPositionY(kBundleY - panel->height() / 2 + 25);

    Node* banner = m_bundle.banner = panel->add(picture("nameBan"), {.at = Vec2{bannerX, panel->height() / 2 + 65}});
    banner->add(UIResMgr::creatLabel(titleKey, titleSize, {232, 7, 7}, banner->width() * 0.8f),
                {.at = banner->centre() - Vec2{0, 15}});

    Node* bar = m_bundle.timerBar = panel->add(picture("tiao1"), {.at = Vec2{timerX, panel->height() * 0.2f}});
    bar->add(picture("clock"), {.at = Vec2{25, bar->height() / 2}});
    m_bundle.time =
        bar->add(UIResMgr::creatLabel("", 30, title_color_1), {.at = bar->point(0.58f, 0.5f), .name = "timeLeft"});
    refreshTimeLabel();
}

void UI_IAPNewShopDialog::addBigSale() {
    Node* panel = m_bundle.panel =
        m_wall->add(NineSlice::create(art("NewBundle/bundleDi")), {.at = Vec2{m_wall->width() / 2, kBundleY}});
    addBannerAndTimer("bigsale_title", 30, panel->width() * 0.7f, panel->width() * 0.7f);

    Node* gift = m_bundle.picture = panel->add(picture("NewBundle/giftIcon"), {.at = panel->point(0.28f, 0.56f)});
    auto* strip = gift->add(picture("NewBundle/giftContent"), {.at = Vec2{gift->width() / 2, -10}});
    strip->add(picture("jinbi_icon"), {.at = strip->point(0.15f, 0.5f)});
    // The amounts in the bundles are written out by hand; they are read neither from kPacks nor
    // from the product.
    strip->add(makeAmount(800), {.at = strip->point(0.42f, 0.5f) + Vec2{0, 2}});
    strip->add(picture("NewBundle/gift2"), {.at = strip->point(0.69f, 0.5f)});
    strip->add(makeAmount(5), {.at = strip->point(0.84f, 0.5f) + Vec2{0, 2}});

    auto* ribbon = gift->add(picture("NewBundle/more"), {.at = Vec2{6, gift->height() * 0.72f}});
    for (const auto& [key, share] : {std::pair{"100%", 0.82f}, {"More", 0.66f}}) {
        ribbon->add(UIResMgr::creatTTFLabel(key, 19, {147, 75, 45}, 62, 0, true, {{253, 249, 232}, 2}),
                    {.at = ribbon->point(0.5f, share)});
    }
    addBuyButton(panel, kBundleRow, panel->point(0.7f, 0.38f));
}

// This fills the same m_bundle fields as addBigSale, so the opening animation works with either.
void UI_IAPNewShopDialog::addFunPack() {
    Node* panel = m_bundle.panel =
        m_wall->add(NineSlice::create(art("cao1")), {.at = Vec2{m_wall->width() * 0.45f - 1, kBundleY}});
    addBannerAndTimer("iapnewshop_fun", 36, panel->width() / 2 + 200, panel->width() / 2 + 200);

    Node* coins = m_bundle.picture = panel->add(picture("jinbi7"), {.at = panel->centre() + Vec2{-116, 12}});
    auto* strip = coins->add(picture("gemsBan"), {.at = Vec2{coins->width() / 2, 5}});
    addAmountWithCoin(strip, makeAmount(3000, {255, 246, 114}, Shadow{kAmountOutline.color, {-2, -2}}),
                      strip->centre() + Vec2{18, 2}, 25);
    coins->add(OfferPanel::makeBonusBadge(28, {255, 255, 190}, {{152, 20, 0}, 2}), {.at = coins->point(0.1f, 0.75f)});
    addBuyButton(panel, kBundleRow, panel->point(0.8f, 0.38f) - Vec2{34, 0});
}

void UI_IAPNewShopDialog::playEnterAnim() {
    QHUtilities::showTransparentMask(0.5f);
    fadeInWhole(m_closeButton, 0, 2 / 3.0f);

    // The bar's own place is kept before it moves: it drops in from one bar height above, goes 4
    // too low and then settles there.
    const Vec2 barPlace = m_titleBar->getPosition();
    fadeInWhole(m_titleBar, 0, 1 / 3.0f);
    m_titleBar->setPositionY(barPlace.y + m_titleBar->height());
    m_titleBar->run(sequence(moveTo(0.3667f, barPlace - Vec2{0, 4}), moveTo(0.2333f, barPlace)));
    swellIn(m_coinIcon, {0.52, 0.52}, 0);

    // The panel exists only if the offer ran when the shop was built. Its parts follow at 1, 2, 3
    // and 5 thirtieths of a second.
    if (Node* panel = m_bundle.panel) {
        fadeInWhole(panel, 0, 0.4f);
        panel->setScale(0.38f, 0.95f);
        panel->run(sequence(easeOut(scaleTo(0.4f, 1.03f, 1.02f), 1.5f), scaleTo(0.2f, 1)));
        swellIn(m_bundle.picture, {0.71, 0.71}, 1 / 30.0f);
        swellIn(m_bundle.banner, {0.96, 0.29}, 2 / 30.0f, {1, 1.05}, 0.3f);
        swellIn(m_buyButtons[kBundleRow], {0.72, 0.72}, 0.1f);
        swellIn(m_bundle.timerBar, {0.72, 0.72}, 1 / 6.0f);
    }
    for (int i = 0; i < std::ssize(m_cards); ++i) {
        Node* card = m_cards[i];
        // Cards start by column, with the rows together: the left one after 4/30 of a second, the
        // right one after 6/30.
        const float wait = (4 + i % kColumns) / 30.0f, third = 1 / 3.0f;
        fadeInWhole(card, wait, 0.2667f);
        // The moves are relative and must add up to nothing: 7 to the right here, then -10 and +3,
        // bring the card back to the place that refreshAll gave it.
        card->setPositionX(card->getPositionX() + 7);
        card->setRotation(6);
        card->setScale(0.92f);
        card->run(sequence(delay(wait), spawn(rotateTo(third, 0), moveBy(third, {-10, 0}), scaleTo(third, 1)),
                           moveBy(0.3f, {3, 0})));
    }
}
