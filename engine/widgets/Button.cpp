/*
 * Keeps a background and a title centred in a tappable control. Resizing stretches the background
 * and recentres both children, and a new colour goes on to the background. Either child can be
 * swapped later: the old one leaves the tree before the new one is added.
 */
#include "engine/widgets/Button.h"

#include "engine/render/NineSlice.h"

namespace engine {

Button* Button::create(const std::string& picture, Callback tapped) {
    return create(NineSlice::create(picture), std::move(tapped));
}

Button* Button::create(NineSlice* background, Callback tapped) { return make<Button>(background, std::move(tapped)); }

bool Button::init(NineSlice* background, Callback tapped) {
    // Comes before setBackground, which stretches the picture to the button's present size.
    if (background) setContentSize(background->getContentSize());
    setBackground(background);
    onTap(std::move(tapped));
    setCascadeOpacity(true);
    return true;
}

void Button::setBackground(NineSlice* background) {
    if (m_background) m_background->removeFromParent();
    m_background = add(background, {.z = -1, .anchor = anchor::kCentre});
    setContentSize(getContentSize());
    // A white button leaves alone a tint that the background already has.
    if (background && getColor() != kWhite) background->setColor(getColor());
}

void Button::setTitle(Node* title) {
    if (m_title) m_title->removeFromParent();
    m_title = add(title, {.at = centre(), .anchor = anchor::kCentre});
}

void Button::setContentSize(Size size) {
    Control::setContentSize(size);
    if (m_title) m_title->setPosition(centre());
    if (!m_background) return;
    m_background->setContentSize(size);
    m_background->setPosition(centre());
}

void Button::setColor(Color color) {
    Control::setColor(color);
    if (m_background) m_background->setColor(color);
}

}  // namespace engine
