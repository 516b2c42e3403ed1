// One on/off switch of the settings, with its icon. The node stands at the icon's centre.
#pragma once

#include "Prelude.h"

class SettingSwitch : public Node {
public:
    // In the role style the switch hangs under an icon that shows the state too; otherwise it lies beside the icon.
    enum class Look { Plain, Small, Role };

    // `name` is that of the icon's picture, and of the item that takes the taps.
    static SettingSwitch* create(Look look, const std::string& name, bool on, Callback tapped) {
        return make<SettingSwitch>(look, name, on, std::move(tapped));
    }
    bool init(Look look, const std::string& name, bool on, Callback tapped);

    void showState(bool on);
    void showIcon(bool on);
    float iconWidth() const { return m_icon->width(); }
    float switchWidth() const { return m_item->width(); }
    // Leaves no gap between the icon and the switch.
    void closeUp();

private:
    Look m_look = Look::Plain;
    Sprite *m_icon = nullptr, *m_track = nullptr, *m_knob = nullptr;
    MenuItem* m_item = nullptr;
};
