/*
 * Keeps the text the label stands for apart from the one it draws, and brings the drawing up to it
 * at once or through a tagged count. The shared tag lets a later text end the running count.
 */
#include "common/ZBLabelFormated.h"

#include "common/CountUp.h"
#include "common/UIResMgr.h"

bool ZBLabelFormated::init(const std::string& text, float size, Size box, Color color, Outline outline) {
    m_fullText = text;
    m_label = add(UIResMgr::creatStringLabel(text, size, box.width, color, outline), {.z = 1});
    m_label->setDimensions(box);
    return true;
}

void ZBLabelFormated::setText(const std::string& text) {
    stopAction(ZBLabelFromTo::kTag);
    m_fullText = text;
    displayString(text, false);
}

void ZBLabelFormated::setText(const std::string& text, float seconds) {
    if (seconds <= 0) return setText(text);
    if (text == m_fullText) return;
    stopAction(ZBLabelFromTo::kTag);
    run(sequence(ZBLabelFromTo::create(seconds, m_fullText, text), call([this] { displayString(m_fullText, true); }))
            .tagged(ZBLabelFromTo::kTag));
    // Replaced only now, since the count above starts from the old text. The closing call reads
    // this member when it runs.
    m_fullText = text;
}

void ZBLabelFormated::displayString(const std::string& text, bool force) {
    if (force || text != m_label->getText()) m_label->setText(text);
}

bool ZBLabelFormated::isChangingText() const { return hasAction(ZBLabelFromTo::kTag); }
