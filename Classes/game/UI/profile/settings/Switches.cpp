/*
 * Creates the settings dialog's switches and answers their taps. addSwitches chooses a look from
 * the test flags, makes two to four switches and spaces them to suit that look. Each tap handler
 * reads the stored setting, writes the opposite back and passes the new state to showSwitched, so
 * the stored value and not the switch decides what a tap does.
 */
#include "analytics/TAData.h"
#include "game/UI/profile/ProfileParts.h"
#include "game/UI/profile/SettingSwitch.h"
#include "game/UI/profile/UI_SettingDialog.h"

using namespace profile_ui;

namespace {

using Look = SettingSwitch::Look;

// Every column is as wide as the widest icon, with equal gaps between them and at both ends. Four
// icons up to 100 wide in a width of 800 leave gaps of 80, so their centres fall at 130, 310, 490
// and 670.
void spreadInColumns(const std::vector<SettingSwitch*>& switches, float width) {
    float column = 0;
    for (const auto* one : switches) column = std::max(column, one->iconWidth());
    const float gap = (width - column * switches.size()) / (switches.size() + 1);
    float x = gap + column / 2;
    for (auto* one : switches) one->setPositionX(std::exchange(x, x + gap + column));
}

// Here width shrinks to the space left over, which is then shared out as gaps. Three switches of
// 60 + 100 in 720 leave 240, so the gaps are 60 and the icon centres 90, 310 and 530.
void spreadSideBySide(const std::vector<SettingSwitch*>& switches, float width) {
    for (const auto* one : switches) width -= one->iconWidth() + one->switchWidth();
    float x = 0;
    for (auto* one : switches) {
        x += width / (switches.size() + 1);
        one->closeUp();
        one->setPositionX(x + one->iconWidth() / 2);
        x += one->iconWidth() + one->switchWidth();
    }
}

}  // namespace

void UI_SettingDialog::addSwitches() {
    m_roleStyle = QHUtilities::IsGameVer_10() || QHUtilities::IsABTestV9_Combo();
    const Look look = m_roleStyle ? Look::Role : QHUtilities::IsABTestV6_B() ? Look::Small : Look::Plain;
    const float width = m_rows->width(), y = std::trunc(m_rows->height() * 0.88f) + (m_roleStyle ? 34 : 0);
    // An x of 0 is a placeholder that one of the spreading functions replaces. The handler is
    // bound to a plain this, so the switch must not outlive the dialog.
    const auto addSwitch = [&](const char* name, bool on, Handler handler, float x = 0) {
        return m_rows->add(SettingSwitch::create(look, name, on, std::bind_front(handler, this)),
                           {.at = Vec2{x, y}, .z = 2});
    };

    m_sound = addSwitch("sound", kSoundOn.get(), &UI_SettingDialog::toSoundMenuItem, width / 2 - 263);
    m_music = addSwitch("music", !QHUtilities::isBgMusicMute(), &UI_SettingDialog::toMusicMenuItem, width * 0.6f);
    if (look == Look::Plain) return;
    m_vibration = addSwitch("zhendong", player().IsVibrate(), &UI_SettingDialog::toVibrateMenuItem);
    if (look == Look::Small) return spreadSideBySide({m_sound, m_music, m_vibration}, width);
    m_voice = addSwitch("roleSound", player().getComboVoiceOpen(), &UI_SettingDialog::toRoleSoundMenuItem);
    spreadInColumns({m_music, m_sound, m_voice, m_vibration}, width);
}

void UI_SettingDialog::refreshButton() {
    m_sound->showState(kSoundOn.get());
    m_music->showState(!QHUtilities::isBgMusicMute());
}

void UI_SettingDialog::toSoundMenuItem() {
    const bool on = !kSoundOn.get();
    kSoundOn.set(on);
    TAData::getInstance()->common.sound.setValue(on);
    showSwitched(m_sound, on, "settingSound");
}

void UI_SettingDialog::toMusicMenuItem() {
    // The stored flag is the mute, so its present value is already the new on state: muted now
    // means on after the tap.
    const bool on = QHUtilities::isBgMusicMute();
    QHUtilities::setBgMusicMute(!on);
    showSwitched(m_music, on, "settingMusic");
}

void UI_SettingDialog::toVibrateMenuItem() {
    const bool on = !player().IsVibrate();
    player().SetVibrate(on);
    TAData::SendEventButton(TaEventBtnType::Shake);
    showSwitched(m_vibration, on, "settingVibration");
}

void UI_SettingDialog::toRoleSoundMenuItem() {
    const bool on = !player().getComboVoiceOpen();
    player().setComboVoiceOpen(on);
    showSwitched(m_voice, on, "settingVoice");
}

// The click comes after the change, so switching the sound off is silent.
void UI_SettingDialog::showSwitched(SettingSwitch* flipped, bool on, const char* tipKey) {
    flipped->showState(on);
    flipped->showIcon(on);
    if (m_roleStyle) QHUtilities::showCommonTips(fmt::format("{}_{}", tipKey, on ? "on" : "off"), this, 1);
    playButtonSound();
}
