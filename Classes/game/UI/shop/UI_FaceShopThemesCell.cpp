/*
 * Fills one row of the shop with up to three background themes, each in its own slot. Positions
 * come from the scene's sorted list, ownership from the player and the theme in use from
 * QHUtilities. Choosing clears the theme's first-use sign, saves the theme and has the scene
 * repaint; unlocking records the purchase and sends the preview on the scene's flight.
 */
#include "game/UI/shop/UI_FaceShopThemesCell.h"

#include "analytics/TAData.h"
#include "common/Kit.h"
#include "data/Coins.h"
#include "game/UI/shop/UI_FaceShopScene.h"
#include "rules/Player.h"

using rules::player;

bool UI_FaceShopThemesCell::init() {
    for (int slot = 0; slot < UI_FaceShopScene::kThemesPerRow; ++slot) {
        // The slots stand 200 apart, with their middles at 125, 325 and 525 in a row 650 wide.
        auto* background = add(Sprite::create("UI/FaceShop/themeBg.png"),
                               {.at = Vec2{200 * slot + 125, 0}, .anchor = anchor::kBottom});
        // Theme 0 only stands in until paint() sets the picture of the slot's own theme.
        auto* preview = QHLockCtlButton::createLockItem(QHUtilities::getBgPreviewPath(0));
        addSlot(background, preview, "UI/FaceShop/xuanzhong.png");
        // This version shows neither a theme's name nor its mark of being new.
        addRedDot(preview, false, preview->point(0.95f, 0.95f));
        // Hidden, but still needed: paint() looks it up by the name "name" and uses it without a
        // check.
        auto* name = UIResMgr::creatLabel("", 30, kWhite, background->width() * 0.6f, 50);
        background->add(name, {.at = background->point(0.5f, 0.92f), .z = 7, .name = "name"})->setVisible(false);
    }
    return true;
}

int UI_FaceShopThemesCell::idAt(int position) const { return shop().getThemeIdByIdx(position); }
int UI_FaceShopThemesCell::currentId() const { return QHUtilities::getGameThemeType(); }
bool UI_FaceShopThemesCell::isUnlocked(int id) const { return player().getShopBgPurchased(id); }

void UI_FaceShopThemesCell::paint(Slot& slot, int id, const FaceShopItem&) {
    slot.face->setName(fmt::format("theme{}", id));
    slot.face->getBackground()->setPicture(QHUtilities::getBgPreviewPath(id));
    slot.background->getChildByName<Label>("name")->setKey(fmt::format("themeName_{}", id));
    // Themes are not for sale in this version.
    slot.buyButton->setVisible(false);
}

void UI_FaceShopThemesCell::choose(int id) {
    // The sign is cleared on the first use, so the event and the count of used themes come once
    // for each time it is set.
    if (player().getShopBgSign(id)) {
        player().setShopBgSign(id, false);
        TAData::SendEventThemeChange("Bg", "FirstUse", id);
        player().setUseShopBgNum(player().getUseShopBgNum() + 1);
    }
    // Has to precede the repaint, since currentId() reads the theme type from here.
    QHUtilities::setGameThemeType(id);
    shop().refreshSelectedBg(id);
    QHUtilities::SendGameEvent("theme_change", id);
}

void UI_FaceShopThemesCell::unlockThemeSuccess(int id, int cost, Vec2 start) {
    player().setShopBgPurchased(id, true);
    chargeCoins(cost, coins_for::kTheme);
    player().setItemBuyTimeStamp(id, kThemeUnlockTime);
    shop().setThemeTabRedDotVisible(false);
    // The flight wants a row, not a position: position 7 lies in row 7 / 3 = 2.
    shop().themeStartFly(id, shop().getThemeIdxById(id) / UI_FaceShopScene::kThemesPerRow, start);
    player().setUnlockThemeNum(player().getUnlockThemeNum() + 1);
    TAData::SendEventThemeChange("Bg", "Unlock", id);
}
