/*
 * Puts together an icon and a sliding switch out of pictures chosen by the look. The switch does
 * not flip itself: a tap only runs the callback, and the owner then calls showState and, for the
 * icon, showIcon. The item's name doubles as the icon's file name, so it must not be changed
 * later.
 */
#include "game/UI/profile/SettingSwitch.h"

namespace {

struct Pictures {
    const char *folder, *trackOn, *trackOff;
};

Pictures picturesOf(SettingSwitch::Look look) {
    switch (look) {
        case SettingSwitch::Look::Role: return {"UI/setting/roleSound/", "switchOpenDi.png", "switchCloseDi.png"};
        case SettingSwitch::Look::Small: return {"UI/setting/", "switch_small_select.png", "switch_small_unselect.png"};
        default: return {"UI/setting/", "anniu2.png", "anniu4.png"};
    }
}

}  // namespace

bool SettingSwitch::init(Look look, const std::string& name, bool on, Callback tapped) {
    m_look = look;
    m_icon = add(Sprite::create());
    const Pictures pictures = picturesOf(look);
    m_track = Sprite::create(fmt::format("{}{}", pictures.folder, pictures.trackOn));
    m_item = add(MenuItem::create(m_track, std::move(tapped)), {.name = name});
    m_item->setZoomOnTouch(false);
    m_knob = m_item->add(Sprite::create(), {.z = 1});
    // The icon starts without a picture, and the placing below needs its size, so it is filled
    // first. That in turn needs m_item, whose name it reads.
    showIcon(on);
    showState(on);
    if (look == Look::Role) {
        // Both are centred, so half of each height plus 10 leaves a gap of 10: heights 80 and 40
        // give -70.
        m_item->setPosition(0, -(m_icon->height() + m_item->height()) / 2 - 10);
    } else {
        m_item->setAnchor(anchor::kLeft);
        m_item->setPosition(m_icon->width(), 0);
    }
    return true;
}

void SettingSwitch::showState(bool on) {
    const Pictures pictures = picturesOf(m_look);
    m_track->setPicture(fmt::format("{}{}", pictures.folder, on ? pictures.trackOn : pictures.trackOff));
    m_knob->setPicture(fmt::format("{}{}", pictures.folder, on ? "yuan_1.png" : "yuan_2.png"));
    // The anchor changes sides along with the position, which keeps the knob inside the track at
    // either end.
    m_knob->setAnchor(on ? anchor::kRight : anchor::kLeft);
    m_knob->setPosition(m_item->point(on ? 1 : 0, 0.5f));
}

void SettingSwitch::showIcon(bool on) {
    // Only the role style switches to a second icon picture, with "_off" in its name.
    const bool crossedOut = m_look == Look::Role && !on;
    m_icon->setPicture(
        fmt::format("{}{}{}.png", picturesOf(m_look).folder, m_item->getName(), crossedOut ? "_off" : ""));
}

// The icon is centred on the node, so its right edge lies at half its width.
void SettingSwitch::closeUp() { m_item->setPositionX(m_icon->width() / 2); }
