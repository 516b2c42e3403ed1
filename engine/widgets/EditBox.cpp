/*
 * Edits one line of UTF-8 text while this box is Input's text receiver; that registration is the
 * whole editing state. Typing and deleting pass through edit, which stores the text and reports
 * the change. Whatever alters the text, the placeholder, the opacity or the editing state ends in
 * refresh, which rebuilds the label and the caret from the fields.
 */
#include "engine/widgets/EditBox.h"

#include "engine/actions/Actions.h"
#include "engine/render/ColorLayer.h"
#include "engine/text/Label.h"

namespace engine {
namespace {

constexpr float kPadding = 5;

// UTF-8 continuation bytes have the form 10xxxxxx; any other byte begins a code point.
bool startsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

std::string firstCharacters(std::string text, int count) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (startsCharacter(text[i]) && count-- == 0) return text.erase(i);
    return text;
}

}  // namespace

EditBox* EditBox::create(Size size, Label* label, Node* background) { return make<EditBox>(size, label, background); }

EditBox::~EditBox() {
    if (isEditing()) Input::shared().setTextReceiver(nullptr);
}

bool EditBox::init(Size size, Label* label, Node* background) {
    setContentSize(size);
    setAnchor(anchor::kCentre);
    m_background = add(background, {.at = centre(), .anchor = anchor::kCentre});
    if (background) background->setContentSize(size);
    m_label = add(label, {.at = Vec2{kPadding, size.height / 2}, .anchor = anchor::kLeft});
    m_caret = add(ColorLayer::create(label->getTextColor(), {3, size.height * 0.8f}));
    listen({.began = [this](const Touch& touch) { return isShown() && containsWorldPoint(touch.location); },
            .ended = [this](const Touch&) { beginEditing(); },
            .swallow = true});
    refresh();
    return true;
}

void EditBox::setText(std::string text) {
    m_text = std::move(text);
    refresh();
}

void EditBox::setPlaceholder(std::string text) {
    m_placeholder = std::move(text);
    refresh();
}

void EditBox::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    if (m_background) m_background->setOpacity(opacity);
    refresh();
}

void EditBox::refresh() {
    m_label->setText(m_text.empty() && !isEditing() ? m_placeholder : m_text);
    // Long text shrinks to the space between the paddings and short text is never enlarged. In a
    // box 200 wide, text 380 wide gets 190 / 380 = 0.5. The inner max keeps an empty label from
    // dividing by zero.
    m_label->setScale(std::min(1.0f, (width() - 2 * kPadding) / std::max(1.0f, m_label->width())));
    m_label->setVisible(isEditing() || getOpacity() > 0);
    m_caret->setPosition(m_label->boundingBox().right() + 2, height() * 0.1f);
    // Without this, each refresh during editing would add another blink to the one already
    // running.
    m_caret->stopAllActions();
    m_caret->setVisible(isEditing());
    if (isEditing()) m_caret->run(forever(sequence(show(), delay(0.5f), hide(), delay(0.5f))));
}

void EditBox::beginEditing() {
    if (isEditing()) return;
    // The other receiver must end first: an EditBox that is no longer registered returns early
    // from endEditing and would not call its `ended`.
    if (TextReceiver* other = Input::shared().getTextReceiver()) other->endEditing();
    Input::shared().setTextReceiver(this);
    m_tapElsewhere = Input::shared().listen(0, {.began = [this](const Touch& touch) {
                                                if (!containsWorldPoint(touch.location)) endEditing();
                                                // Not claimed, so the same tap can still reach what
                                                // it landed on.
                                                return false;
                                            }});
    refresh();
    if (m_events.began) m_events.began();
}

void EditBox::insertText(std::string_view text) {
    std::string typed = m_text + std::string(text);
    edit(m_maxLength > 0 ? firstCharacters(std::move(typed), m_maxLength) : typed);
}

// Keeps all code points but the last. For empty text the count is -1, but the loop has no bytes to
// visit and the text stays empty.
void EditBox::deleteBackward() { edit(firstCharacters(m_text, std::ranges::count_if(m_text, startsCharacter) - 1)); }

void EditBox::edit(std::string text) {
    // Typing at the length limit gives back the same text, and so reports no change.
    if (text == m_text) return;
    setText(text);
    if (m_events.changed) m_events.changed(text);
}

void EditBox::pressReturn() {
    if (m_events.returned) m_events.returned();
    endEditing();
}

void EditBox::endEditing() {
    if (!isEditing()) return;
    // Runs before the callback, which therefore sees the box as no longer editing and may start
    // another one.
    stopReceiving();
    if (m_events.ended) m_events.ended();
}

void EditBox::stopReceiving() {
    if (isEditing()) Input::shared().setTextReceiver(nullptr);
    m_tapElsewhere.reset();
    refresh();
}

}  // namespace engine
