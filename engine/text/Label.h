// A node that shows text. It anchors at its centre, and its size is right as soon as anything is set.
#pragma once

#include <memory>

#include "engine/scene/Node.h"
#include "engine/text/TextStyle.h"

namespace engine {

struct TextLayout;

class Label : public Node {
public:
    /// Label::create("Play", {.font = font, .size = 48, .outline = {brown, 3}}, {.size = {300, 60}, .shrink = true})
    static Label* create(std::string text, TextStyle style, const TextBox& box = {}) {
        return make<Label>(std::move(text), std::move(style), box);
    }
    Label();
    ~Label() override;
    bool init(std::string text, TextStyle style, const TextBox& box = {});

    virtual void setText(std::string text);
    std::string getText() const;
    /// The language key that the text came from, by which the label can be found in any language.
    void setKey(std::string key) { m_key = std::move(key); }

    const TextStyle& getStyle() const { return m_spans.front().style; }
    void setFont(const std::string& font);
    void setFontSize(float size);
    float getFontSize() const { return getStyle().size; }
    /// The node's own colour tints this, and the outline and shadow too.
    void setTextColor(Color color);
    Color getTextColor() const { return getStyle().color; }
    void setGradientEnd(std::optional<Color> bottom);
    void setOutline(Color color, float width);
    void setShadow(Color color, Vec2 offset);
    void removeShadow();
    void setUnderline(bool underline);

    const TextBox& getBox() const { return m_box; }
    void setBox(const TextBox& box);
    /// A width or height of 0 is unlimited.
    void setDimensions(Size size);
    void setMaxLineWidth(float width);
    void setAlignment(Align align);
    void setAlignment(Align align, VerticalAlign verticalAlign);
    void setLineHeight(float height);
    void setWrap(bool wrap);
    void setBalanced(bool balanced);
    void setShrink(bool shrink);

    int getLineCount() const;
    /// How far the text was shrunk to fit: 1 when it was not.
    float getShrinkScale() const;
    /// Whether the text, shrunk or not, stays inside the label's box.
    bool fitsBox() const;
    /// In code points.
    int getLetterCount() const;
    /// A child that stands for one code point, null past the end. Its glyph follows its position, scale, rotation,
    /// colour, opacity and visibility. A new text drops the letters.
    Node* getLetter(int index);

    NodeInfo describe() override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    const std::vector<TextSpan>& spans() const { return m_spans; }
    /// There must be at least one.
    void setSpans(std::vector<TextSpan> spans);

private:
    struct Pictures;

    template <class T>
    void restyle(T TextStyle::*field, const T& value);
    template <class T>
    void refit(T TextBox::*field, T value);
    void layOut();
    void placeLetter(int index);

    std::vector<TextSpan> m_spans{1};
    TextBox m_box;
    std::string m_key;
    std::shared_ptr<const TextLayout> m_layout;
    std::unique_ptr<Pictures> m_pictures;
    std::vector<Ref<Node>> m_letters;
};

}  // namespace engine
