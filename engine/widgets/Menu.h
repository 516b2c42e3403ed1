// Menu items, and the menu that groups them and switches them on and off together.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/Control.h"

namespace engine {

/// Made without a picture it is an invisible hit area: give it a content size. Its opacity cascades.
class MenuItem : public Control {
public:
    static MenuItem* create(Callback tapped) { return make<MenuItem>(nullptr, nullptr, nullptr, std::move(tapped)); }
    /// Shows any node, such as a label, and zooms while pressed.
    static MenuItem* create(Node* face, Callback tapped);
    /// Shows `selected` while pressed and `disabled` while disabled; either may be null.
    static MenuItem* create(Node* normal, Node* selected, Node* disabled, Callback tapped);
    /// The same from picture files; an empty name means none.
    static MenuItem* create(const std::string& normal, const std::string& selected, Callback tapped);
    bool init(Node* normal, Node* selected, Node* disabled, Callback tapped);

    Node* getNormal() const { return m_normal; }
    Node* getSelected() const { return m_selected; }
    /// The item takes this node's size.
    void setNormal(Node* normal);
    void setSelected(Node* selected) { replaceFace(m_selected, selected); }
    void setDisabled(Node* disabled) { replaceFace(m_disabled, disabled); }

    /// The look of a press, and its end. A touch calls them; so may a tab bar, to mark its current item.
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return isHighlighted(); }

    void setHighlighted(bool highlighted) override { highlighted ? selected() : unselected(); }
    void setEnabled(bool enabled) override;
    void setColor(Color color) override;

protected:
    bool takesTouches() const override;

private:
    void replaceFace(WeakRef<Node>& slot, Node* face);
    void showFace();

    WeakRef<Node> m_normal, m_selected, m_disabled;
};

/// Its position is the origin of its items. Its opacity cascades.
class Menu : public Layer {
public:
    static Menu* create(const std::vector<MenuItem*>& items = {}) { return make<Menu>(items); }
    static Menu* create(MenuItem* item) { return create(std::vector{item}); }
    bool init(const std::vector<MenuItem*>& items = {});

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

private:
    bool m_enabled = true;
};

}  // namespace engine
