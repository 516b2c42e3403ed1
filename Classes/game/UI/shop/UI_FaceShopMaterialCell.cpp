/*
 * Fills one row of the shop with a tile skin: its title, its row of tile pictures and the buttons
 * of a single slot. The scene supplies the listed order and the player object holds what is owned
 * and in use, so the cell keeps only the nodes it paints on. Choosing saves the skin and then
 * tells the scene; unlocking charges, records the ownership and starts the scene's flight.
 */
#include "game/UI/shop/UI_FaceShopMaterialCell.h"

#include "analytics/TAData.h"
#include "common/Kit.h"
#include "data/Coins.h"
#include "game/UI/shop/UI_FaceShopScene.h"
#include "rules/Player.h"

using rules::player;

namespace {

// A skin is unlocked as a whole, under the key of its first block.
constexpr int kWholeSkin = 1;

}  // namespace

bool UI_FaceShopMaterialCell::init() {
    auto* background =
        add(Sprite::create("UI/FaceShop/materialBg.png"), {.at = Vec2{20, 0}, .anchor = anchor::kBottomLeft});
    auto* strip = QHLockCtlButton::createLockItem("UI/FaceShop/materialTiao.png");
    addSlot(background, strip, "UI/FaceShop/xuanzhong_2.png");
    m_tiles = strip->add(Sprite::create("UI/FaceShop/majingParent.png"),
                         {.at = Vec2{20, strip->height() * 0.66f}, .anchor = anchor::kTopLeft, .scale = 0.65f});
    m_title = background->add(UIResMgr::creatLabel("", 36, {52, 128, 104}, background->width() / 2, 50),
                              {.at = Vec2{34, background->height() * 0.8f}, .z = 7, .anchor = anchor::kLeft});
    m_title->setAlignment(Align::Left, VerticalAlign::Centre);
    return true;
}

int UI_FaceShopMaterialCell::idAt(int position) const { return shop().getMaterialIdByIdx(position); }
int UI_FaceShopMaterialCell::currentId() const { return player().getBlockMatID(); }
bool UI_FaceShopMaterialCell::isUnlocked(int id) const { return player().getMaterialBlocksIdUnlock(id, kWholeSkin); }

void UI_FaceShopMaterialCell::paint(Slot& slot, int id, const FaceShopItem& item) {
    slot.face->setName(fmt::format("skin{}", id));
    // Beside the name, where it hides none of the tiles.
    slot.buyButton->setPosition(slot.background->point(0.79f, 0.8f));
    // The text keys count from 1 and the ids from 0, so skin 0 takes materialName1.
    m_title->setText(localized(fmt::format("materialName{}", id + 1)));
    // The same cell is painted again for other skins, so the former tiles go first. Each picture
    // then starts where the last one ended: widths of 80 and 90 put the third tile at x = 170,
    // before the holder's scale of 0.65.
    m_tiles->removeAllChildren();
    float x = 0;
    for (int face : item.blockIds) {
        const std::string picture = fmt::format("cards/{}/{}.png", id, face);
        x += m_tiles->add(Sprite::create(picture), {.at = Vec2{x, m_tiles->height()}, .anchor = anchor::kTopLeft})
                 ->width();
    }
}

void UI_FaceShopMaterialCell::choose(int id) {
    if (id == currentId()) return;
    // Saved before the scene repaints the rows, because currentId() reads the choice back from the
    // player.
    player().setBlockMatID(id);
    shop().refreshSelectedBlockSkin(id);
    if (player().getFirstChooseMaterial(id)) return;
    player().setFirstChooseMaterial(id, true);
    TAData::SendEventThemeChange("Mat", "FirstUse", id);
}

void UI_FaceShopMaterialCell::unlockMaterialSuccess(int id, int cost, Vec2 start) {
    chargeCoins(cost, coins_for::kSkin);
    player().setMaterialBlocksIdUnlock(id, kWholeSkin, true);
    // A skin has a row to itself, so its position in the list serves as the row.
    shop().materialStartFly(id, shop().getMaterialIdxById(id), start);
    player().setItemBuyTimeStamp(id, kMaterialUnlockTime);
    player().setUnlockMaterialNum(player().getUnlockMaterialNum() + 1);
    TAData::SendEventThemeChange("Mat", "Unlock", id);
}
