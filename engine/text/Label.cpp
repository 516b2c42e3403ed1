/*
 * Keeps a label's spans and box, and derives from them the layout, the node's size and the places
 * of the letter nodes. Whatever can move a glyph goes through layOut, which also drops the
 * rasterised pictures. A new outline drops the pictures alone, and colours, shadow and underline
 * drop nothing, since draw reads them from the spans each time. New spans also remove the letter
 * nodes.
 */
#include "engine/text/Label.h"

#include "engine/text/LabelPictures.h"

namespace engine {

Label::Label() : m_layout(std::make_shared<TextLayout>()) { setAnchor(anchor::kCentre); }

Label::~Label() = default;

bool Label::init(std::string text, TextStyle style, const TextBox& box) {
    m_box = box;
    setSpans({{std::move(text), std::move(style)}});
    return true;
}

void Label::setText(std::string text) {
    // The new text takes the first span's style, even where there were several. An equal text
    // changes nothing, so its spans and letter nodes stay.
    if (text != getText()) setSpans({{std::move(text), getStyle()}});
}

std::string Label::getText() const {
    std::string text;
    for (const TextSpan& span : m_spans) text += span.text;
    return text;
}

void Label::setSpans(std::vector<TextSpan> spans) {
    m_spans = std::move(spans);
    // The list is emptied before the layout, so that layOut finds no letter of the old text to
    // place. Entries are null for letters that getLetter was never asked for.
    for (const Ref<Node>& letter : std::exchange(m_letters, {})) {
        if (letter) letter->removeFromParent();
    }
    layOut();
}

template <class T>
void Label::restyle(T TextStyle::*field, const T& value) {
    for (TextSpan& span : m_spans) span.style.*field = value;
}

void Label::setFont(const std::string& font) {
    restyle(&TextStyle::font, font);
    layOut();
}

void Label::setFontSize(float size) {
    restyle(&TextStyle::size, size);
    layOut();
}

void Label::setOutline(Color color, float width) {
    restyle(&TextStyle::outline, {color, width});
    m_pictures.reset();
}

void Label::setTextColor(Color color) { restyle(&TextStyle::color, color); }
void Label::setGradientEnd(std::optional<Color> bottom) { restyle(&TextStyle::gradientEnd, bottom); }
void Label::setShadow(Color color, Vec2 offset) { restyle(&TextStyle::shadow, {Shadow{color, offset}}); }
void Label::removeShadow() { restyle(&TextStyle::shadow, {}); }
void Label::setUnderline(bool underline) { restyle(&TextStyle::underline, underline); }

void Label::setBox(const TextBox& box) {
    m_box = box;
    layOut();
}

template <class T>
void Label::refit(T TextBox::*field, T value) {
    // The exchange stores the value and gives back the old one, so an equal value costs no layout.
    if (std::exchange(m_box.*field, value) != value) layOut();
}

void Label::setDimensions(Size size) { refit(&TextBox::size, size); }
void Label::setMaxLineWidth(float width) { refit(&TextBox::maxLineWidth, width); }
void Label::setAlignment(Align align) { refit(&TextBox::align, align); }
void Label::setLineHeight(float height) { refit(&TextBox::lineHeight, height); }
void Label::setWrap(bool wrap) { refit(&TextBox::wrap, wrap); }
void Label::setBalanced(bool balanced) { refit(&TextBox::balanced, balanced); }
void Label::setShrink(bool shrink) { refit(&TextBox::shrink, shrink); }

void Label::setAlignment(Align align, VerticalAlign verticalAlign) {
    setAlignment(align);
    refit(&TextBox::verticalAlign, verticalAlign);
}

void Label::layOut() {
    m_layout = TextLayout::of(m_spans, m_box);
    m_pictures.reset();
    setContentSize(m_layout->size);
    // Restyling and refitting keep the text, so the letter nodes still match the new cells one to
    // one.
    for (int i = 0; i < std::ssize(m_letters); ++i) placeLetter(i);
}

int Label::getLineCount() const { return m_layout->lineCount; }
float Label::getShrinkScale() const { return m_layout->shrinkScale; }
bool Label::fitsBox() const { return m_layout->fits; }
int Label::getLetterCount() const { return static_cast<int>(m_layout->letters.size()); }

Node* Label::getLetter(int index) {
    if (index < 0 || index >= getLetterCount()) return nullptr;
    // draw looks letters up by a glyph's letter index, so the list must be either empty or as long
    // as the text. Asking first for letter 2 of "Play" makes four entries, of which only the third
    // holds a node.
    m_letters.resize(getLetterCount());
    if (!m_letters[index]) {
        m_letters[index] = add(Node::create(), {.anchor = anchor::kCentre});
        placeLetter(index);
    }
    return m_letters[index];
}

// Each layout puts a moved letter back on its cell, but leaves its scale, rotation and colour.
void Label::placeLetter(int index) {
    if (Node* letter = m_letters[index]) {
        letter->setContentSize(m_layout->letters[index].size());
        letter->setPosition(m_layout->letters[index].centre());
    }
}

NodeInfo Label::describe() { return {.text = getText(), .key = m_key}; }

}  // namespace engine
