// A label in the language's font that can count from the number it stands for to a new one.
#pragma once

#include "Prelude.h"

class ZBLabelFormated : public Node {
public:
    static ZBLabelFormated* create(const std::string& text, float size, Size box, Color color, Outline outline) {
        return make<ZBLabelFormated>(text, size, box, color, outline);
    }
    bool init(const std::string& text, float size, Size box, Color color, Outline outline);

    // During a count, the text that it ends on.
    const std::string& getText() const { return m_fullText; }
    void setText(const std::string& text);
    void setText(const std::string& text, float seconds);
    void displayString(const std::string& text, bool force);
    bool isChangingText() const;

    void setLableAnchorPoint(Vec2 anchor) { m_label->setAnchor(anchor); }
    void setLableAlignment(Align align, VerticalAlign vertical) { m_label->setAlignment(align, vertical); }
    Size getLableContenSize() const { return m_label->getContentSize(); }

private:
    Label* m_label = nullptr;
    std::string m_fullText;
};
