/*
 * Shows one of up to three faces for a menu item, according to whether it is disabled, pressed or
 * neither. All faces stay in the tree as children, and showFace toggles their visibility, so each
 * change of a face or a state must end there. Touch handling comes from Control, whose highlight
 * changes arrive here as selected and unselected.
 */
#include "engine/widgets/Menu.h"

#include "engine/render/Sprite.h"

namespace engine {

MenuItem* MenuItem::create(Node* face, Callback tapped) {
    auto* item = create(face, nullptr, nullptr, std::move(tapped));
    // Must follow creation, since init turns the zoom off.
    item->setZoomOnTouch(true);
    return item;
}

MenuItem* MenuItem::create(Node* normal, Node* selected, Node* disabled, Callback tapped) {
    return make<MenuItem>(normal, selected, disabled, std::move(tapped));
}

MenuItem* MenuItem::create(const std::string& normal, const std::string& selected, Callback tapped) {
    const auto picture = [](const std::string& file) { return file.empty() ? nullptr : Sprite::create(file); };
    return create(picture(normal), picture(selected), nullptr, std::move(tapped));
}

bool MenuItem::init(Node* normal, Node* selected, Node* disabled, Callback tapped) {
    setCascadeOpacity(true);
    setZoomOnTouch(false);
    setNormal(normal);
    // One node cannot fill two slots. An empty slot falls back to the normal face, so the look is
    // the same.
    setSelected(selected == normal ? nullptr : selected);
    setDisabled(disabled == normal ? nullptr : disabled);
    onTap(std::move(tapped));
    return true;
}

void MenuItem::setNormal(Node* normal) {
    replaceFace(m_normal, normal);
    if (normal) setContentSize(normal->getContentSize());
}

void MenuItem::replaceFace(WeakRef<Node>& slot, Node* face) {
    if (slot) slot->removeFromParent();
    slot = add(face, {.at = Vec2{}, .z = -1, .anchor = anchor::kBottomLeft});
    showFace();
}

void MenuItem::showFace() {
    // Disabled wins over pressed, and a missing face falls through: a disabled item without a
    // disabled face shows its normal one.
    Node* shown = !isEnabled() && m_disabled ? m_disabled : isSelected() && m_selected ? m_selected : m_normal;
    for (Node* face : {m_normal.get(), m_selected.get(), m_disabled.get()})
        if (face) face->setVisible(face == shown);
}

void MenuItem::selected() {
    // Named in full because the item's own setHighlighted calls selected and would recurse.
    Control::setHighlighted(true);
    showFace();
}

void MenuItem::unselected() {
    Control::setHighlighted(false);
    showFace();
}

void MenuItem::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    // Disabling a pressed item has already refreshed the face through unselected, but before the
    // enabled flag changed, so it is chosen again.
    showFace();
}

void MenuItem::setColor(Color color) {
    Control::setColor(color);
    for (Node* face : {m_normal.get(), m_selected.get(), m_disabled.get()})
        if (face) face->setColor(color);
}

bool MenuItem::takesTouches() const {
    // Only a direct parent counts as the menu. Switching the menu off stops touches but leaves the
    // item's face as it is.
    const auto* menu = dynamic_cast<const Menu*>(getParent());
    return Control::takesTouches() && (!menu || menu->isEnabled());
}

bool Menu::init(const std::vector<MenuItem*>& items) {
    setCascadeOpacity(true);
    for (MenuItem* item : items) add(item);
    return true;
}

}  // namespace engine
