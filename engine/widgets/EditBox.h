// A one-line text field. At opacity 0 it still takes taps, and shows its text while it is being edited.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Label;

class EditBox : public Node, public TextReceiver {
public:
    struct Events {
        Callback began;
        /// Setting the text from here does not call it again.
        std::function<void(const std::string& text)> changed;
        /// The return key; `ended` follows.
        Callback returned;
        Callback ended;
    };

    /// `label` gives the font and colour of the text; `background` may be null.
    static EditBox* create(Size size, Label* label, Node* background = nullptr);
    ~EditBox() override;
    bool init(Size size, Label* label, Node* background);

    void setEvents(Events events) { m_events = std::move(events); }
    const std::string& getText() const { return m_text; }
    void setText(std::string text);
    const std::string& getPlaceholder() const { return m_placeholder; }
    void setPlaceholder(std::string text);
    /// In characters; 0 means no limit.
    void setMaxLength(int length) { m_maxLength = length; }

    bool isEditing() const { return Input::shared().getTextReceiver() == this; }
    void beginEditing();
    void insertText(std::string_view text) override;
    void deleteBackward() override;
    void pressReturn() override;
    void endEditing() override;

    void setOpacity(int opacity) override;
    NodeInfo describe() override { return {.pressable = isShown()}; }

protected:
    void onExit() override { stopReceiving(); }

private:
    void edit(std::string text);
    void refresh();
    void stopReceiving();

    Events m_events;
    std::string m_text, m_placeholder;
    int m_maxLength = 0;
    Label* m_label = nullptr;
    Node *m_background = nullptr, *m_caret = nullptr;
    Subscription m_tapElsewhere;
};

}  // namespace engine
