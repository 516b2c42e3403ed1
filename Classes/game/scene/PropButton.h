// A prop's button under the board, with its stock on a badge, or a plus sign when none is left.
#pragma once

#include "Prelude.h"

class PropButton : public Button {
public:
    static PropButton* create(const std::string& picture, const Callback& tapped) {
        return make<PropButton>(picture, tapped);
    }
    bool init(const std::string& picture, const Callback& tapped);

    void showStock(int count);
    void setFont(const std::string& font) { m_countLabel->setFont(font); }
    float addButtonHeight() const { return m_addButton->height(); }
    void moveOut() { run(moveTo(0.3f, {getPositionX(), -height()})); }

private:
    Node* m_badge = nullptr;
    Label* m_countLabel = nullptr;
    Button* m_addButton = nullptr;
};
