#include "game/UI/profile/ProfileParts.h"

namespace profile_ui {

Label* leftLabel(const std::string& key, float size, Color color, float width) {
    auto* label = UIResMgr::creatLabel(key, size, color, width);
    label->setAlignment(Align::Left);
    label->setAnchor(anchor::kLeft);
    return label;
}

Button* captionedButton(const std::string& key, const std::string& picture, float fontSize, Callback tapped,
                        Color color) {
    return makeButton(key, std::move(tapped),
                      {.picture = picture, .fontSize = fontSize, .color = color, .shadow = kCaptionShadow});
}

void QuietDialog::addFrame(FrameLook look) {
    QHUtilities::playEffect("sound/popDialog.mp3");
    addModalBackdrop(this);
    look.onClose = [this] { toCloseMenuItem(); };
    m_frame = add(makeDialogFrame(look), {.z = 2});
    m_closeButton = m_frame->getChildByName<Button>("close");
    m_closeButton->setZ(8);
}

void QuietDialog::toCloseMenuItem() {
    m_closeButton->setEnabled(false);
    playCloseSound();
    fadeAway();
}

void QuietDialog::fadeAway() {
    if (!std::exchange(m_closing, true)) QHUtilities::DoCloseDialogAnim(this, [this] { ExitFinishCall(); });
}

}  // namespace profile_ui
