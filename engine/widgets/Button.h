// A control on a nine-slice background, with an optional title in its middle. Its opacity cascades.
#pragma once

#include "engine/widgets/Control.h"

namespace engine {

class NineSlice;

class Button : public Control {
public:
    static Button* create(const std::string& picture, Callback tapped = nullptr);
    static Button* create(NineSlice* background, Callback tapped = nullptr);
    /// Takes the background's size. Without a background the button is an invisible hit area of size 0.
    bool init(NineSlice* background, Callback tapped = nullptr);

    NineSlice* getBackground() const { return m_background; }
    /// Keeps the button's size.
    void setBackground(NineSlice* background);
    Node* getTitle() const { return m_title; }
    void setTitle(Node* title);

    /// Stretches the background.
    void setContentSize(Size size) override;
    /// Tints the background.
    void setColor(Color color) override;

private:
    WeakRef<NineSlice> m_background;
    WeakRef<Node> m_title;
};

}  // namespace engine
