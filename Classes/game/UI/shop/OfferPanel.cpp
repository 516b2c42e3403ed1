/*
 * Builds the contents of an offer: the goods, the prices, the countdown and the buy button. init
 * makes the frame and the button, then picks one of three layouts by the kind of sale and by
 * whether there is a close callback. The chosen layout places the button and sets m_timeLabel,
 * which showTimeLeft needs. Some nodes carry names, so that positionOf can tell the dialogs where
 * they are in the world.
 */
#include "game/UI/shop/OfferPanel.h"

#include "common/Kit.h"

namespace {

constexpr Color kDarkBrown{66, 22, 5};
constexpr char kPriceStrip[] = "UI/specialBuy/Game_frame_jiagedi.png";
constexpr char defaltGemsReward_1[] = "+3000";
constexpr char kClock[] = "UI/iapnewshop/clock.png";

Label* makeText(const std::string& text, float size, Color color, Outline outline = {},
                std::optional<Shadow> shadow = {}) {
    return UIResMgr::creatStringLabel(text, size, 0, color, outline, shadow);
}

// Returns the coins and not their ground: callers place the goods relative to the coins, and reach
// the ground through getParent.
Sprite* addCoinHeap(Node* sheet) {
    auto* ground =
        sheet->add(Sprite::create("UI/specialBuy/jinbiDi.png"), {.at = sheet->point(0.5f, 1) - Vec2{0, 175}, .z = 1});
    return ground->add(Sprite::create("UI/specialBuy/jinbi.png"), {.at = ground->centre()});
}

// The big sale dialog looks up the names coins and props through positionOf; if they change here,
// it gets the screen centre instead.
Node* makeBigSaleGoods() {
    auto* row = Sprite::create("UI/iapnewshop/NewBundle/libaoDialog/rewardDi.png");
    row->add(Sprite::create("UI/iapnewshop/jinbi_icon.png"),
             {.at = row->point(0.15f, 0.5f) - Vec2{0, 2}, .name = "coins"});
    row->add(makeText("+800", 40, kWhite, {kDarkBrown, 2}), {.at = row->point(0.38f, 0.5f) + Vec2{0, 2}});
    row->add(Sprite::create("UI/iapnewshop/NewBundle/gift2.png"), {.at = row->point(0.65f, 0.5f), .name = "props"});
    row->add(makeText("+5", 40, kWhite, {kDarkBrown, 2}), {.at = row->point(0.8f, 0.5f) + Vec2{0, 2}});
    return row;
}

// The price, over the crossed-out price of the coin pack that it is set against.
Node* makePrices(const char* product, const char* usualProduct, Color usualColor) {
    auto* strip = Sprite::create(kPriceStrip);
    const Vec2 sale = strip->point(0.5f, 0.65f), usual = sale - Vec2{0, 32};
    strip->add(OfferPanel::makePrice(QHUtilities::getIapPrice(product), 40, title_color_1, {260, 52}), {.at = sale});
    const std::string was = localized("onsale_price") + QHUtilities::getIapPrice(usualProduct);
    strip->add(OfferPanel::makePrice(was, 24, usualColor, {240, 45}), {.at = usual});
    // Shares the position of the usual price, with z 2 to lie above its text.
    strip->add(Sprite::create("UI/specialBuy/xian.png"), {.at = usual, .z = 2});
    return strip;
}

// `badgeX` is measured in the coins' own space, so -10 hangs the badge over their left edge.
void addFunPack(Node* sheet, float badgeX) {
    auto* coins = addCoinHeap(sheet);
    coins->add(OfferPanel::makeBonusBadge(28, {255, 255, 190}), {.at = Vec2{badgeX, coins->height() * 0.75f}});
    auto* plate = coins->add(Sprite::create("UI/specialBuy/reward_di.png"), {.at = Vec2{coins->width() / 2, -8}});
    plate->add(makeText(defaltGemsReward_1, 48, {255, 246, 114}, {kDarkBrown, 2}, Shadow{kDarkBrown, {-2, -2}}),
               {.at = plate->centre() + Vec2{0, 1}});
}

}  // namespace

Label* OfferPanel::makePrice(const std::string& text, float size, Color color, Size box) {
    auto* label = UIResMgr::creatSystemLabel(text, size, color);
    // shrink keeps a long price inside the box by making the text smaller.
    label->setBox({.size = box, .align = Align::Centre, .verticalAlign = VerticalAlign::Centre, .shrink = true});
    return label;
}

Sprite* OfferPanel::makeBonusBadge(float figureSize, Color color, Outline outline) {
    auto* badge = Sprite::create("UI/iapnewshop/hongdi.png");
    badge->add(makeText("100%", figureSize, color, outline), {.at = badge->point(0.5f, 0.65f), .z = 1});
    // The word gets 70% of the badge's width: 84 on a badge 120 wide.
    badge->add(UIResMgr::creatTTFLabel("More", 24, color, badge->width() * 0.7f, 0, true, outline),
               {.at = badge->point(0.5f, 0.45f) - Vec2{0, 5}, .z = 1});
    return badge;
}

// Without a close callback there is no close button: the big sale keeps its layout, and the
// special offer takes its short one. The frame and the buy button are made first, because the
// layouts place things in them.
bool OfferPanel::init(bool bigSale, Callback buy, Callback close) {
    m_frame = add(NineSlice::create(UI_RES_DIALOG), {.at = kSizeDevice.centre(), .z = 1});
    // Has no position yet; the layout sets it.
    m_buyButton = m_frame->add(Button::create(bigSale ? "UI/iapnewshop/anniu.png" : UI_BUTTON_GREEN, std::move(buy)),
                               {.z = 2, .name = "buy"});
    if (!close) {
        bigSale ? buildBigSale() : buildShortSpecialOffer();
    } else if (bigSale) {
        buildBigSale();
        m_frame->add(Button::create("UI/iapnewshop/NewBundle/libaoDialog/close.png", close),
                     {.at = m_frame->topRight() - Vec2{55, 25}, .z = 3, .name = "close"});
        m_frame->add(UIResMgr::creatTTFLabel("bigsale_limit", 30, {226, 172, 97}, m_frame->width() * 0.4f, 0, true,
                                             {{40, 14, 6}, 2}),
                     {.at = Vec2{m_frame->width() / 2, -30}});
        // buildBigSale has already set idle looping; here the poster plays open first, with idle
        // queued behind it.
        auto* poster = getChildByName<Skeleton>("poster");
        poster->play("open");
        poster->addAnimation(0, "idle", true);
    } else {
        buildSpecialOffer();
        m_frame->add(makeCloseButton(close), {.at = m_frame->topRight() + UI_POS_CLOSE_DIFF, .z = 3});
    }
    return true;
}

// Searches below the frame, so the poster, a child of the panel, is not found. An unknown name
// gives the screen centre: the special offer, for one, has no coins or props node.
Vec2 OfferPanel::positionOf(std::string_view part) const {
    for (const auto& node : QHUtilities::GetAllChildren(m_frame, false))
        if (node->getName() == part) return node->worldPosition();
    return winCentre();
}

void OfferPanel::buildSpecialOffer() {
    const float middle = m_frame->width() / 2;
    m_frame->add(makeTitle("specialBuy_SO", m_frame->width() * 0.6f), {.at = m_frame->point(0.5f, 0.95f)});
    auto* sheet = m_frame->add(NineSlice::create(UI_RES_DIALOG_INNER_FRAME_WHITE_3), {.at = Vec2{middle, 520}});
    sheet->add(makePrices(kSpecialOfferProduct, "varnisk.coin2", {223, 74, 35}), {.at = sheet->point(0.5f, 0.15f)});
    addFunPack(sheet, -10);

    auto* bar = m_frame->add(Sprite::create("UI/specialBuy/biao.png"), {.at = m_frame->point(0.5f, 0.255f)});
    bar->add(Sprite::create(kClock), {.at = Vec2{25, bar->height() * 0.55f}});
    m_timeLabel = bar->add(makeText("", 30, {201, 145, 106}), {.at = bar->centre(), .name = "timeLeft"});

    m_buyButton->setPosition(middle, 120);
    addCaption(m_buyButton, "button_buy", {.fontSize = 52});
}

// Takes whole seconds. Call it after init, where m_timeLabel gets its node.
void OfferPanel::showTimeLeft(int seconds) { m_timeLabel->setText(QHUtilities::GetTimeString(seconds, false)); }

void OfferPanel::buildShortSpecialOffer() {
    // The top 196 and the bottom 230 keep their shape, so 264 of the 690 height stretch.
    m_frame->setInsets({.top = 196, .bottom = 230});
    m_frame->setContentSize({m_frame->width(), 690});
    m_frame->setPosition(kSizeDevice.point(0.5f, 0.55f));
    m_frame->add(makeTitle("specialBuy_SO", m_frame->width() * 0.4f), {.at = m_frame->point(0.5f, 0.94f), .z = 2});

    // Hung by its top at 0.85 * 690 = 586.5, the sheet of height 400 ends at 186.5, above the buy
    // button's centre at 100.
    auto* sheet = m_frame->add(NineSlice::create(UI_RES_DIALOG_INNER_FRAME_WHITE_3, {620, 400}),
                               {.at = m_frame->point(0.5f, 0.85f), .anchor = anchor::kTop});
    addFunPack(sheet, 18);

    // At 0.328 * 690, about 226, the bar overlaps the foot of the sheet; z 2 draws it on top.
    auto* bar = m_frame->add(Sprite::create(kPriceStrip), {.at = m_frame->point(0.5f, 0.328f), .z = 2, .scale = 0.8f});
    bar->add(Sprite::create(kClock), {.at = Vec2{80, bar->height() / 2}});
    m_timeLabel = bar->add(makeText("", 36, title_color_1), {.at = bar->point(0.6f, 0.5f), .name = "timeLeft"});

    m_buyButton->setPosition(m_frame->width() / 2, 100);
    // The price stands on the button itself, since this layout does not call makePrices.
    m_buyButton->add(makePrice(QHUtilities::getIapPrice(kSpecialOfferProduct), 52, kWhite,
                               {m_buyButton->width() * 0.8f, m_buyButton->height() * 0.5f}),
                     {.at = m_buyButton->point(0.5f, 0.55f)});
}

// The poster is one skeleton; the frame, the sheet and the coins are there unseen, to place the texts.
void OfferPanel::buildBigSale() {
    // A child of the panel and not of the frame, so the frame's opacity leaves it in view and init
    // can find it by name.
    add(Skeleton::create("spines/pobing_libao.json", "spines/pobing_libao.atlas"),
        {.at = kSizeDevice.centre(), .name = "poster"})
        ->loop("idle");
    const float middle = m_frame->width() / 2;
    m_frame->add(
        UIResMgr::creatTTFLabel("bigsale_title", 50, {253, 229, 134}, m_frame->width() * 0.4f, 0, true, {kBlack, 2}),
        {.at = m_frame->point(0.5f, 0.95f) - Vec2{0, 15}, .z = 2});

    auto* sheet = m_frame->add(NineSlice::create(UI_RES_DIALOG_INNER_FRAME_WHITE_3), {.at = Vec2{middle, 500}});
    // At height 0 the strip is centred on the sheet's lower edge.
    sheet->add(makePrices(kBigSaleProduct, "varnisk.coin1", {189, 95, 47}), {.at = sheet->point(0.5f, 0)});
    auto* coins = addCoinHeap(sheet);
    auto* badge = coins->add(makeBonusBadge(24, {147, 75, 45}, {{253, 249, 232}, 2}),
                             {.at = Vec2{-105, coins->height() * 0.75f}});
    QHUtilities::NodePlayFadeIn(badge, 0.5f);
    coins->add(makeBigSaleGoods(), {.at = Vec2{coins->width() / 2, -80}});
    coins->add(Sprite::create("UI/iapnewshop/NewBundle/libaoDialog/line.png"), {.at = Vec2{coins->width() / 2, -130}});

    auto* bar = m_frame->add(Sprite::create("UI/specialBuy/biao.png"), {.at = Vec2{middle, 115}, .z = 2});
    bar->add(Sprite::create(kClock), {.at = Vec2{38, bar->height() * 0.55f}});
    m_timeLabel = bar->add(makeText("", 30, {211, 153, 192}), {.at = bar->point(0.55f, 0.5f), .name = "timeLeft"});
    // Opacity is used because setVisible(false) would hide the texts along with their carriers.
    // coins->getParent() is the ground made by addCoinHeap.
    for (Node* unseen : std::array<Node*, 6>{m_frame, sheet, coins->getParent(), coins, badge, bar}) {
        unseen->setOpacity(0);
    }

    m_buyButton->setPosition(middle, 40);
    // The box is 80% of the button both ways: 320 by 80 on a button of 400 by 100.
    m_buyButton->add(
        makePrice(QHUtilities::getIapPrice(kBigSaleProduct), 48, kWhite, m_buyButton->getContentSize() * 0.8f),
        {.at = m_buyButton->centre() + Vec2{0, 3.5f}});
}
