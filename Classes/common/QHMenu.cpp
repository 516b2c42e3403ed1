/*
 * Carries a press over the moment a menu leaves the stage, and builds items with their own faces
 * and press rules. The menu polls its items' selected state frame by frame, and onExit selects
 * again those seen in the latest poll.
 */
#include "common/QHMenu.h"

// Items let go of a press as they leave the stage, before their menu hears of it; so it notes presses as they happen.
bool QHMenu::init(const std::vector<MenuItem*>& items) {
    timers().everyFrame("presses", [this](float) {
        m_pressed.clear();
        for (Node* child : getChildren()) {
            if (auto* item = dynamic_cast<MenuItem*>(child); item && item->isSelected()) m_pressed.emplace_back(item);
        }
    });
    return Menu::init(items);
}

void QHMenu::onExit() {
    // The exchange empties the member first, so the loop runs over its own list whatever
    // selected() does.
    for (MenuItem* item : std::exchange(m_pressed, {})) item->selected();
}

QHMenuLockItemImage* QHMenuLockItemImage::createLockItem(const std::string& normal, const std::string& selected,
                                                         const std::string& disabled, Callback tapped) {
    const auto face = [](const std::string& picture) { return picture.empty() ? nullptr : Sprite::create(picture); };
    return make<QHMenuLockItemImage>(face(normal), face(selected), face(disabled), std::move(tapped));
}

MenuNoScaleItem* MenuNoScaleItem::create(Node* face, Callback tapped) {
    auto* item = make<MenuNoScaleItem>(face, nullptr, nullptr, std::move(tapped));
    item->setZoomOnTouch(false);
    return item;
}

void MenuNoScaleItem::selected() {
    if (isEnabled()) MenuItem::selected();
}

// Passed over while disabled, so this call leaves an item disabled in mid-press as it was.
void MenuNoScaleItem::unselected() {
    if (isEnabled()) MenuItem::unselected();
}
