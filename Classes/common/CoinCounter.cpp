/*
 * Supplies the plus sign, the label and the balance text of a coin counter.
 */
#include "common/CoinCounter.h"

#include "common/Kit.h"

namespace coin_counter {

void addPlusSign(Node* coin, float y) {
    // On a coin 50 wide, the sign stands at x = 46.
    coin->add(Sprite::create("UI/start/Game_icon_jiahao.png"), {.at = Vec2{coin->width() - 4, y}});
}

Label* makeLabel() {
    return UIResMgr::creatFontLabel("0", 38, 0, kWhite, {{0, 42, 25}, 2}, Shadow{shadow_color, {0, -1}});
}

void showBalance(Label* label) {
    label->setText(std::to_string(GameDataService::getGameInstance()->getCurrentCoins()));
    QHUtils::ScaleLabel(label, 94);
}

}  // namespace coin_counter
