/*
 * Small builders for labels, buttons and the experience bar, and the opening and closing of a
 * QuietDialog. A subclass calls addFrame first, since that sets m_frame and m_closeButton, which
 * later steps use. Closing runs from toCloseMenuItem to fadeAway and, when the animation ends, to
 * ExitFinishCall.
 */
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

std::string levelName(int level) { return fmt::format("{} {}", localized("upgrade_LEVEL"), level); }

Sprite* makeExperienceBar() {
    const int experience = player().getExperUpdateNum(), need = QHUtilities::getUpgradeNeedEx(-1);
    auto* track = Sprite::create("UI/head/jindutiao.png");
    auto* bar = track->add(ProgressBar::create("UI/head/jindutiao1.png"), {.at = track->centre()});
    // The lower limit of 1 prevents a division by zero. With 30 of 120 points the bar stands at 25
    // percent.
    bar->setPercentage(100.0f * experience / std::max(need, 1));
    track->add(UIResMgr::creatStringLabel(localized("exp_progress", experience, need), 28, 0, white_color,
                                          {{119, 47, 7, 255}, 2}),
               {.at = track->point(0.2f, 0.55f) - Vec2{0, 2}, .anchor = anchor::kLeft});

    auto* badge = track->add(Sprite::create("UI/head/exp.png"), {.at = track->point(0, 0.5f)});
    badge->add(UIResMgr::creatTTFLabel(std::to_string(player().getPlayerLevel()), 26, white_color, 44, 0, true,
                                       {{11, 120, 226, 255}, 2}),
               {.at = badge->point(0.5f, 0.55f)});
    return track;
}

void QuietDialog::addFrame(FrameLook look) {
    QHUtilities::playEffect("sound/popDialog.mp3");
    addModalBackdrop(this);
    // This replaces an onClose set by the caller. The call is virtual, so a subclass changes what
    // the button does by overriding toCloseMenuItem.
    look.onClose = [this] { toCloseMenuItem(); };
    m_frame = add(makeDialogFrame(look), {.z = 2});
    // The frame has to hold a button named "close", as the pointer is used at once.
    m_closeButton = m_frame->getChildByName<Button>("close");
    m_closeButton->setZ(8);
}

void QuietDialog::toCloseMenuItem() {
    m_closeButton->setEnabled(false);
    playCloseSound();
    fadeAway();
}

void QuietDialog::fadeAway() {
    // m_closing is never taken back, so later calls do nothing and ExitFinishCall is not reached
    // twice this way.
    if (!std::exchange(m_closing, true)) QHUtilities::DoCloseDialogAnim(this, [this] { ExitFinishCall(); });
}

}  // namespace profile_ui
