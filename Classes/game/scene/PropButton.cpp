/*
 * Adds to a button a corner that shows either the stock left or a plus sign. Both the button and
 * the plus sign run the same callback, so the receiver has to decide what a tap means.
 */
#include "game/scene/PropButton.h"

#include "common/Kit.h"

bool PropButton::init(const std::string& picture, const Callback& tapped) {
    if (!Button::init(NineSlice::create(kAssetRoot + picture), tapped)) return false;
    const Vec2 corner = topRight() + Vec2{-10, -20};
    m_badge = add(Sprite::create(kAssetRoot + "tishi.png"), {.at = corner});
    m_badge->setCascadeOpacity(true);
    m_countLabel = m_badge->add(UIResMgr::creatFontLabel("0", 30, 0, kWhite, {}, Shadow{shadow_color, {0, -1}}),
                                {.at = m_badge->centre() + Vec2{0, 2}, .z = 1, .name = "propStock"});
    m_addButton = add(Button::create(kAssetRoot + "addProp.png", tapped), {.at = corner, .z = 1});
    m_addButton->setZoomOnTouch(false);
    return true;
}

void PropButton::showStock(int count) {
    m_countLabel->setText(std::to_string(count));
    // Fitted again after each change, since more digits make a wider label.
    QHUtils::ScaleLabel(m_countLabel, m_badge->width() * 0.85f);
    // A stock of 3 shows the badge; zero or less shows the plus sign in the same corner.
    m_badge->setVisible(count > 0);
    m_addButton->setVisible(count < 1);
}
