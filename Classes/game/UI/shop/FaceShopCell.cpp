/*
 * Fills one row of the shop with item slots and handles the taps on them. addSlot builds the nodes
 * of a slot, and SetData then binds the slots to the items of a row. A tap on a face ends in the
 * subclass's choose; a tap on buy goes through toBuyItem to the coin shop, to an ad, or straight
 * to the subclass's unlock. The item of the last buy tap is kept in m_wantedId and m_wantedSlot,
 * because an ad reports back through a callback.
 */
#include "game/UI/shop/FaceShopCell.h"

#include "common/Kit.h"
#include "common/VideoOffer.h"
#include "game/UI/shop/UI_FaceShopScene.h"
#include "game/UI/shop/UI_IAPNewShopDialog.h"
#include "rules/Player.h"

UI_FaceShopScene& FaceShopCell::shop() { return *UI_FaceShopScene::instance; }

void FaceShopCell::addSlot(Node* background, Button* face, const std::string& selection) {
    // The handlers keep this index and not the Slot&, because a later emplace_back may move the
    // vector's elements.
    const int index = static_cast<int>(m_slots.size());
    Slot& slot = m_slots.emplace_back();
    slot.background = background;
    slot.face = background->add(face, {.at = background->centre(), .z = 3});
    face->setZoomOnTouch(false);
    face->onTap([this, index] { toChooseItem(index); });
    slot.selection = face->add(Sprite::create(selection), {.at = face->centre(), .z = 2});

    // This version chooses by the picture alone, and keeps the button hidden.
    Button* chooser = QHLockCtlButton::createLockItem("UI/FaceShop/dui2.png", [this, index] { toChooseItem(index); });
    background->add(chooser, {.at = Vec2{background->width() / 2, 35}, .z = 5, .anchor = anchor::kBottom});
    chooser->setVisible(false);
    slot.checkMark = chooser->add(Sprite::create("UI/FaceShop/dui4.png"), {.at = chooser->point(0.5f, 0.45f)});

    Button* buy = slot.buyButton =
        QHLockCtlButton::createLockItem("UI/FaceShop/anniu.png", [this, index] { toBuyItem(index); });
    background->add(buy, {.at = Vec2{background->width() / 2, 45}, .z = 6, .name = "buy"});
    slot.coin = buy->add(Sprite::create(kCoinPicture), {.anchor = anchor::kLeft, .scale = 0.6f});
    slot.price = buy->add(UIResMgr::creatLabel("", 38, kWhite), {.anchor = anchor::kLeft});
    slot.video = buy->add(Node::create());
    slot.video->add(UIResMgr::creatLabel("themeBuyBtn", 38, kWhite, 100), {.at = buy->point(0.5f, 0.6f)});
    slot.video->add(Sprite::create("UI/FaceShop/watchAdIcon.png"), {.at = buy->point(0.9f, 0.86f)});
}

void FaceShopCell::SetData(int row) {
    // With 3 slots, row 2 covers positions 6, 7 and 8.
    int position = row * static_cast<int>(m_slots.size());
    for (Slot& slot : m_slots) {
        slot.id = idAt(position++);
        slot.background->setVisible(items().contains(slot.id));
        // An id that items() lacks hides its slot; going on would make items().at throw.
        if (!slot.background->isVisible()) continue;

        const FaceShopItem& item = items().at(slot.id);
        const bool locked = item.unlockType != UnlockType::Free && !isUnlocked(slot.id);
        slot.face->setEnabled(!locked);
        slot.selection->setVisible(slot.id == currentId());
        slot.checkMark->setVisible(slot.id == currentId());
        slot.buyButton->setVisible(locked);
        slot.video->setVisible(item.unlockType == UnlockType::Video);
        slot.coin->setVisible(!slot.video->isVisible());
        slot.price->setVisible(!slot.video->isVisible());
        slot.price->setText(std::to_string(item.price));
        // Must follow setText, as the new text changes the width of the label.
        refreshPricePos(slot);
        paint(slot, slot.id, item);
    }
}

void FaceShopCell::refreshPricePos(Slot& slot) {
    // Centres coin and price as a pair: a button 200 wide with a coin of 50 and a price of 60
    // leaves 90, so the coin goes to 45 + 8 = 53. If nothing is left, it stays at 8.
    const float spare = slot.buyButton->width() - slot.coin->width() - slot.price->width();
    slot.coin->setPosition(std::max(spare, 0.0f) / 2 + 8, slot.buyButton->height() * 0.55f);
    slot.price->setPosition(slot.coin->getPosition() + Vec2{slot.coin->scaledSize().width + 5, 2});
}

void FaceShopCell::toChooseItem(int slot) {
    playButtonSound();
    choose(m_slots[slot].id);
}

void FaceShopCell::toBuyItem(int slot) {
    m_wantedSlot = slot;
    m_wantedId = m_slots[slot].id;
    if (isUnlocked(m_wantedId)) return;
    const FaceShopItem& item = items().at(m_wantedId);
    if (item.unlockType == UnlockType::Video) {
        tryWatchAd();
    } else if (rules::player().getCurrentCoins() < item.price) {
        showOverScene(UI_IAPNewShopDialog::create({}));
    } else {
        unlockWanted(item.price);
    }
}

void FaceShopCell::tryWatchAd() {
    const auto earned = [this] {
        countWatchedVideo();
        // The cost is 0 because the ad has paid. Unlocking comes before choosing, so the item is
        // owned when it becomes the current one.
        unlockWanted(0);
        selectUnlocked();
    };
    const auto shown = m_ad.showBest(ADRewardType::GoodInterstitial, videoRequest(), placementLevel(),
                                     {.onWatched = QHUtilities::resetBounsPara, .onEarned = earned});
    if (shown == RewardedAd::Shown::Nothing) QHUtilities::ShowTipDialog(kNoVideoTip);
}

void FaceShopCell::unlockWanted(int cost) {
    // 0 is the initial value, so without a buy tap nothing is unlocked.
    if (m_wantedId != 0) unlock(m_wantedId, cost, m_slots[m_wantedSlot].face->worldPosition());
}

void FaceShopCell::selectUnlocked() {
    if (m_wantedId != 0) choose(m_wantedId);
}
