/*
 * Runs the shop's rows for both kinds of goods: a shared base binds slots to items and handles
 * taps, and two subclasses supply the lists, the saved state and the looks. A row of skins has one
 * slot, a row of themes has kThemesPerRow. Choosing stores the new current id and then tells the
 * scene to refresh its selection. Unlocking saves the ownership, charges the cost and starts a
 * flight in the scene.
 */
#include "game/UI/shop/FaceShopCells.h"

#include "analytics/TAData.h"
#include "common/Kit.h"
#include "common/VideoOffer.h"
#include "data/Coins.h"
#include "game/UI/shop/UI_FaceShopScene.h"
#include "game/UI/shop/UI_IAPNewShopDialog.h"
#include "rules/Player.h"

using rules::player;

namespace {

// A skin is unlocked as a whole, under the key of its first block.
constexpr int kWholeSkin = 1;

// Call it only while the scene exists, since instance is dereferenced directly.
UI_FaceShopScene& shop() { return *UI_FaceShopScene::instance; }

}  // namespace

// Called from init, once per slot; the number of calls fixes how many items SetData puts in a row.
void FaceShopCell::addSlot(Node* background, Button* face, const std::string& selection) {
    // The size before emplace_back is the new slot's index, 0 for the first call. The handlers
    // capture it because the reference below goes stale if the vector has to grow again.
    const int index = static_cast<int>(m_slots.size());
    Slot& slot = m_slots.emplace_back();
    slot.background = background;
    slot.face = background->add(face, {.at = background->centre(), .z = 3});
    face->setZoomOnTouch(false);
    face->onTap([this, index] { toChooseItem(index); });
    slot.selection = face->add(Sprite::create(selection), {.at = face->centre(), .z = 2});

    Button* buy = slot.buyButton =
        QHLockCtlButton::createLockItem("UI/FaceShop/anniu.png", [this, index] { toBuyItem(index); });
    background->add(buy, {.at = Vec2{background->width() / 2, 45}, .z = 6, .name = "buy"});
    slot.coin = buy->add(Sprite::create(kCoinPicture), {.anchor = anchor::kLeft, .scale = 0.6f});
    slot.price = buy->add(UIResMgr::creatLabel("", 38, kWhite), {.anchor = anchor::kLeft});
    // An empty node groups the ad label and its icon, so that SetData can swap them for coin and
    // price with one flag.
    slot.video = buy->add(Node::create());
    slot.video->add(UIResMgr::creatLabel("themeBuyBtn", 38, kWhite, 100), {.at = buy->point(0.5f, 0.6f)});
    slot.video->add(Sprite::create("UI/FaceShop/watchAdIcon.png"), {.at = buy->point(0.9f, 0.86f)});
}

void FaceShopCell::SetData(int row) {
    // A row starts after all the slots of the rows above it: with one slot, row 4 shows position
    // 4; with three, it starts at position 12.
    int position = row * static_cast<int>(m_slots.size());
    for (Slot& slot : m_slots) {
        slot.id = idAt(position++);
        slot.background->setVisible(items().contains(slot.id));
        if (!slot.background->isVisible()) continue;

        const FaceShopItem& item = items().at(slot.id);
        // Free items skip isUnlocked, so they need no saved unlock.
        const bool locked = item.unlockType != UnlockType::Free && !isUnlocked(slot.id);
        slot.face->setEnabled(!locked);
        slot.selection->setVisible(slot.id == currentId());
        slot.buyButton->setVisible(locked);
        slot.video->setVisible(item.unlockType == UnlockType::Video);
        slot.coin->setVisible(!slot.video->isVisible());
        slot.price->setVisible(!slot.video->isVisible());
        slot.price->setText(std::to_string(item.price));
        refreshPricePos(slot);
        // Comes last, so that a subclass can override what was set above, as the themes do with
        // the buy button.
        paint(slot, slot.id, item);
    }
}

void FaceShopCell::refreshPricePos(Slot& slot) {
    // Half of the spare width goes to the left of the coin: 240 - 60 - 80 = 100 puts it at 50 + 8
    // = 58. The max below keeps a wide price from pushing it past the left edge.
    const float spare = slot.buyButton->width() - slot.coin->width() - slot.price->width();
    slot.coin->setPosition(std::max(spare, 0.0f) / 2 + 8, slot.buyButton->height() * 0.55f);
    slot.price->setPosition(slot.coin->getPosition() + Vec2{slot.coin->scaledSize().width + 5, 2});
}

void FaceShopCell::toChooseItem(int slot) {
    playButtonSound();
    // The id is read at tap time, so a row that SetData has refilled chooses what it shows now.
    choose(m_slots[slot].id);
}

void FaceShopCell::toBuyItem(int slot) {
    // Set before the branches, because tryWatchAd and unlockWanted are given no item and read
    // these fields instead.
    m_wantedSlot = slot;
    m_wantedId = m_slots[slot].id;
    if (isUnlocked(m_wantedId)) return;
    const FaceShopItem& item = items().at(m_wantedId);
    if (item.unlockType == UnlockType::Video) {
        tryWatchAd();
    } else if (player().getCurrentCoins() < item.price) {
        showOverScene(UI_IAPNewShopDialog::create({}));
    } else {
        unlockWanted(item.price);
    }
}

void FaceShopCell::tryWatchAd() {
    // Works on the wanted id, which still names the tapped item even if SetData has rebound the
    // slot in the meantime.
    const auto earned = [this] {
        countWatchedVideo();
        unlockWanted(0);
        selectUnlocked();
    };
    const auto shown = m_ad.showBest(ADRewardType::GoodInterstitial, videoRequest(), placementLevel(),
                                     {.onWatched = QHUtilities::resetBounsPara, .onEarned = earned});
    // With no ad to show, the player gets a tip and the item stays locked.
    if (shown == RewardedAd::Shown::Nothing) QHUtilities::ShowTipDialog(kNoVideoTip);
}

void FaceShopCell::unlockWanted(int cost) {
    if (m_wantedId != 0) unlock(m_wantedId, cost, m_slots[m_wantedSlot].face->worldPosition());
}

void FaceShopCell::selectUnlocked() {
    if (m_wantedId != 0) choose(m_wantedId);
}

// One slot per row, so an item's position equals its row number.
bool UI_FaceShopMaterialCell::init() {
    auto* background =
        add(Sprite::create("UI/FaceShop/materialBg.png"), {.at = Vec2{20, 0}, .anchor = anchor::kBottomLeft});
    auto* strip = QHLockCtlButton::createLockItem("UI/FaceShop/materialTiao.png");
    addSlot(background, strip, "UI/FaceShop/xuanzhong_2.png");
    m_tiles = strip->add(Node::create(), {.at = Vec2{20, strip->height() * 0.66f}, .scale = 0.65f});
    m_title = background->add(UIResMgr::creatLabel("", 36, {97, 170, 147}, background->width() / 2, 50),
                              {.at = Vec2{34, background->height() * 0.8f}, .z = 7, .anchor = anchor::kLeft});
    m_title->setAlignment(Align::Left, VerticalAlign::Centre);
    return true;
}

int UI_FaceShopMaterialCell::idAt(int position) const { return shop().getMaterialIdByIdx(position); }
int UI_FaceShopMaterialCell::currentId() const { return player().getBlockMatID(); }
bool UI_FaceShopMaterialCell::isUnlocked(int id) const { return player().getMaterialBlocksIdUnlock(id, kWholeSkin); }

// Names count from 1 while ids count from 0: id 0 reads materialName1. The old tiles are removed
// first, since the cell may have shown another skin.
void UI_FaceShopMaterialCell::paint(Slot& slot, int id, const FaceShopItem& item) {
    slot.face->setName(fmt::format("skin{}", id));
    m_title->setText(localized(fmt::format("materialName{}", id + 1)));
    m_tiles->removeAllChildren();
    float x = 0;
    for (int face : item.blockIds) {
        const std::string picture = fmt::format("cards/{}/{}.png", id, face);
        // A tile starts where the one before it ended: three tiles 80 wide stand at 0, 80 and 160,
        // before the 0.65 scale of m_tiles.
        x += m_tiles->add(Sprite::create(picture), {.at = Vec2{x, 0}, .anchor = anchor::kTopLeft})->width();
    }
}

void UI_FaceShopMaterialCell::choose(int id) {
    // Choosing the current skin again saves nothing and refreshes nothing.
    if (id == currentId()) return;
    player().setBlockMatID(id);
    shop().refreshSelectedBlockSkin(id);
    if (player().getFirstChooseMaterial(id)) return;
    // The flag is saved so that FirstUse is sent once per skin.
    player().setFirstChooseMaterial(id, true);
    TAData::SendEventThemeChange("Mat", "FirstUse", id);
}

void UI_FaceShopMaterialCell::unlock(int id, int cost, Vec2 start) {
    chargeCoins(cost, coins_for::kSkin);
    // Saved before the flight starts, because its end redraws the row, which must then find the
    // skin unlocked.
    player().setMaterialBlocksIdUnlock(id, kWholeSkin, true);
    shop().materialStartFly(id, shop().getMaterialIdxById(id), start);
    player().setItemBuyTimeStamp(id, kMaterialUnlockTime);
    player().setUnlockMaterialNum(player().getUnlockMaterialNum() + 1);
    TAData::SendEventThemeChange("Mat", "Unlock", id);
}

bool UI_FaceShopThemesCell::init() {
    for (int slot = 0; slot < UI_FaceShopScene::kThemesPerRow; ++slot) {
        // The backgrounds stand 200 apart: x is 125, 325, 525 and so on.
        auto* background = add(Sprite::create("UI/FaceShop/themeBg.png"),
                               {.at = Vec2{200 * slot + 125, 0}, .anchor = anchor::kBottom});
        // Picture 0 is a placeholder until paint puts in the item's own preview.
        addSlot(background, QHLockCtlButton::createLockItem(QHUtilities::getBgPreviewPath(0)),
                "UI/FaceShop/xuanzhong.png");
    }
    return true;
}

int UI_FaceShopThemesCell::idAt(int position) const { return shop().getThemeIdByIdx(position); }
int UI_FaceShopThemesCell::currentId() const { return QHUtilities::getGameThemeType(); }
bool UI_FaceShopThemesCell::isUnlocked(int id) const { return player().getShopBgPurchased(id); }

void UI_FaceShopThemesCell::paint(Slot& slot, int id, const FaceShopItem&) {
    slot.face->setName(fmt::format("theme{}", id));
    slot.face->getBackground()->setPicture(QHUtilities::getBgPreviewPath(id));
    // Themes are not for sale in this version.
    slot.buyButton->setVisible(false);
}

void UI_FaceShopThemesCell::choose(int id) {
    // The sign marks a theme that has not been used yet. Clearing it here makes the first use
    // count once.
    if (player().getShopBgSign(id)) {
        player().setShopBgSign(id, false);
        TAData::SendEventThemeChange("Bg", "FirstUse", id);
        player().setUseShopBgNum(player().getUseShopBgNum() + 1);
    }
    QHUtilities::setGameThemeType(id);
    shop().refreshSelectedBg(id);
    QHUtilities::SendGameEvent("theme_change", id);
}

void UI_FaceShopThemesCell::unlock(int id, int cost, Vec2 start) {
    player().setShopBgPurchased(id, true);
    chargeCoins(cost, coins_for::kTheme);
    player().setItemBuyTimeStamp(id, kThemeUnlockTime);
    shop().setThemeTabRedDotVisible(false);
    // The flight needs a row and not an index: with three themes per row, index 7 lies in row 2.
    shop().themeStartFly(id, shop().getThemeIdxById(id) / UI_FaceShopScene::kThemesPerRow, start);
    player().setUnlockThemeNum(player().getUnlockThemeNum() + 1);
    TAData::SendEventThemeChange("Bg", "Unlock", id);
}
