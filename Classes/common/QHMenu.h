// The kit's menu and its kinds of item.
#pragma once

#include "Prelude.h"

// An item that is pressed as this menu leaves the stage stays selected.
class QHMenu : public Menu {
public:
    static QHMenu* createWithArray(const std::vector<MenuItem*>& items) { return make<QHMenu>(items); }
    bool init(const std::vector<MenuItem*>& items);

protected:
    void onExit() override;

private:
    std::vector<Ref<MenuItem>> m_pressed;
};

class QHButtonSprite : public MenuItem {
public:
    // Disabled, it shows its normal face.
    static QHButtonSprite* createLockItem(Node* normal, Node* selected, Callback tapped) {
        return make<QHButtonSprite>(normal, selected, nullptr, std::move(tapped));
    }
};

class QHMenuLockItemImage : public MenuItem {
public:
    // Picture files; an empty name means none.
    static QHMenuLockItemImage* createLockItem(const std::string& normal, const std::string& selected,
                                               const std::string& disabled, Callback tapped);
};

// Shows any node, such as a text link, and does not zoom while pressed.
class MenuNoScaleItem : public MenuItem {
public:
    static MenuNoScaleItem* create(Node* face, Callback tapped);

    void selected() override;
    void unselected() override;
};
