/*
 * Shows the player's name on a label and lets it be edited through an EditBox of zero opacity laid
 * over the same spot. The edit button opens the box; its events clear the label, filter the text,
 * save the name and bring the label back. m_playerName is what the label shows, and it changes
 * when text is committed.
 */
#include "game/UI/profile/NameField.h"

#include "game/UI/profile/ProfileParts.h"

using namespace profile_ui;

namespace {

constexpr int kLongestName = 12;
// Space and some control characters are allowed, but a line feed is not.
constexpr char kNameCharacters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 \t\v\f\r";

}  // namespace

bool NameField::init() {
    setPicture("UI/head/name_di.png");
    addEditBox();
    m_playerName = player().getPlayerName();
    // The default name is for display and is not saved.
    if (m_playerName.empty()) m_playerName = localized("start_player");
    m_nameLabel = add(UIResMgr::creatSystemLabel("", 32, white_color, {{119, 47, 7, 255}, 2}, kCaptionShadow),
                      {.at = point(0.2f, 0.5f), .anchor = anchor::kLeft, .name = "playerName"});
    showName();
    add(Button::create("UI/head/edit.png", [this] { toChangeMenuItem(); }), {.at = point(1, 0.5f), .z = 1});
    observe("NOTIFICATION_APP_ENTER_BACKGROUND", [this] { onNoticeAppInBackGround(); });
    return true;
}

void NameField::addEditBox() {
    m_editBox = add(EditBox::create({240, 43}, Label::create("", UIResMgr::languageStyle(32, white_color))),
                    {.at = point(0.2f, 0.46f), .anchor = anchor::kLeft});
    m_editBox->setMaxLength(kLongestName);
    m_editBox->setOpacity(0);
    m_editBox->setEvents({.began = [this] { m_nameLabel->setText(""); },
                          .changed = [this](const std::string& text) { refuseOddCharacters(text); },
                          .returned = [this] { commitName(); },
                          .ended =
                              [this] {
                                  m_editBox->setText("");
                                  showName();
                              }});
}

void NameField::showName() {
    m_nameLabel->setText(m_playerName);
    QHUtils::ScaleLabel(m_nameLabel, 230);
}

void NameField::toChangeMenuItem() {
    playButtonSound();
    m_editBox->beginEditing();
}

void NameField::refuseOddCharacters(const std::string& text) {
    // Text is cut at the first odd character, and what follows goes too: "Ann_12" becomes "Ann".
    const size_t odd = text.find_first_not_of(kNameCharacters);
    if (odd == std::string::npos) return;
    m_editBox->setText(text.substr(0, odd));
    showNameWarning();
}

void NameField::showNameWarning() {
    if (!m_warning) {
        m_warning = add(Sprite::create("UI/head/nameTishi.png"), {.at = Vec2{5, 122}, .z = 9, .anchor = anchor::kLeft});
        m_warning->setCascadeOpacity(true);
        m_warning->add(makeParagraph("nameWarnTips", 24, white_color, {345, 100}, Align::Left),
                       {.at = m_warning->point(0.04f, 0.5f) + Vec2{-2, 12}, .anchor = anchor::kLeft});
    }
    // A second warning during the first restarts the 2.1 second run from its small, transparent
    // state.
    m_warning->stopAllActions();
    m_warning->setScale(0.1f);
    m_warning->setOpacity(0);
    m_warning->run(
        sequence(spawn(scaleTo(0.3f, 1), fadeIn(0.3f)), delay(1.5f), spawn(scaleTo(0.3f, 0), fadeOut(0.3f))));
}

void NameField::commitName() {
    // An empty box keeps the old name. The text is read before editing ends, because the ended
    // handler empties the box.
    if (!m_editBox->getText().empty()) {
        m_playerName = m_editBox->getText();
        player().setPlayerName(m_playerName);
    }
    m_editBox->endEditing();
}

void NameField::onNoticeAppInBackGround() {
    commitName();
    // Typed text is saved first, since the box is then replaced with a new, empty one.
    m_editBox->removeFromParent();
    addEditBox();
}
