/*
 * Shows what a locked avatar demands, in a bar at the dialog's foot, and sells extra signs for
 * coins. The bar is opened from choose, and opening one first removes the one before. Its buy
 * button ends in toBuyMenuItem, which either sends the player to the coin shop or records the
 * purchase, takes the coins, equips the sign and has the list redrawn.
 */
#include "data/Coins.h"
#include "game/UI/profile/UI_HeadSculptureDialog.h"
#include "game/UI/shop/UI_IAPNewShopDialog.h"

using namespace profile_ui;

namespace {

constexpr int kAvatarPrice = 500;

// The raised order puts the shop above the avatar dialog, which stays open behind it.
void openCoinShop() { showOverScene(UI_IAPNewShopDialog::create({}), kOverDialogZ); }

}  // namespace

void UI_HeadSculptureDialog::showConditionUI(const HeadItem& item) {
    hideConditionUI();
    auto* bar = m_inner->add(
        Sprite::create("UI/head/tiao1.png"),
        {.at = Vec2{m_inner->width() / 2, QHUtilities::IsABTestV15_C() ? -70.0f : -50.0f}, .anchor = anchor::kBottom});
    m_conditionBar = bar;
    // Event frames get an explanation and extra signs a price; for other locked items the bar
    // stays empty.
    if (item.kind == HeadKind::Frame && item.type == kHeadFrameEvent) {
        bar->add(UIResMgr::creatLabel("collect_rank_touxiang", 36, title_color_1, bar->width() * 0.8f),
                 {.at = bar->centre()});
    } else if (item.kind == HeadKind::Sign && item.type == kHeadSignExtra) {
        addPrice(item);
    }
}

void UI_HeadSculptureDialog::hideConditionUI() {
    if (m_conditionBar) m_conditionBar->removeFromParent();
}

void UI_HeadSculptureDialog::addPrice(const HeadItem& item) {
    Node* bar = m_conditionBar;
    auto* purse = bar->add(Sprite::create("UI/start/ditiao1.png"),
                           {.at = bar->point(0.13f, 0.5f) - Vec2{0, 5}, .anchor = anchor::kLeft});
    purse->add(Sprite::create(kCoinPicture), {.at = Vec2{-8, purse->height() / 2}});
    m_balance =
        purse->add(UIResMgr::creatTTFLabel("", 32, white_color, purse->width() * 0.48f, 0, true, {outline_color, 2}),
                   {.at = purse->point(0.45f, 0.5f), .z = 1, .name = "balance"});
    // The balance label is created empty and gets its first text here, by the same path as later
    // coin changes.
    onNoticeRefreshcoins();
    purse->add(Button::create("UI/hall/jia.png", [this] { toAddGemsMenuItem(); }), {.at = purse->point(1, 0.5f)});

    auto* buy = bar->add(Button::create("UI/head/anniu.png", [this, item] { toBuyMenuItem(item); }),
                         {.at = bar->point(0.65f, 0.2f), .anchor = anchor::kBottomLeft, .name = "buy"});
    buy->add(Sprite::create(kCoinPicture), {.at = Vec2{38, buy->height() / 2 + 5}, .scale = 0.6f});
    buy->add(UIResMgr::creatStringLabel(std::to_string(kAvatarPrice), 36, 0, white_color, {{42, 138, 6, 255}, 2}),
             {.at = Vec2{110, buy->height() / 2 + 5}});
}

void UI_HeadSculptureDialog::onNoticeRefreshcoins() {
    // Coins can change while no price is shown, and then there is no label to write to.
    if (m_balance) m_balance->setText(std::to_string(player().getCurrentCoins()));
}

void UI_HeadSculptureDialog::toBuyMenuItem(const HeadItem& item) {
    playButtonSound();
    // Exactly 500 coins are enough. With fewer, the bar stays, so the player can try again after
    // visiting the shop.
    if (player().getCurrentCoins() < kAvatarPrice) return openCoinShop();
    hideConditionUI();
    // Ownership has to be recorded before the list is redrawn, because the cells ask isLocked
    // whether to show the lock.
    player().setToBuyHeadData(static_cast<int>(item.kind), item.index, true);
    chargeCoins(kAvatarPrice, coins_for::kAvatar);
    item.equip();
    refreshState(item);
}

void UI_HeadSculptureDialog::toAddGemsMenuItem() {
    playButtonSound();
    openCoinShop();
}
