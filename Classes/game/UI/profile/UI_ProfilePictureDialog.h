// The older, smaller profile dialog: the player's name, and the free avatars.
#pragma once

#include "game/UI/profile/ProfileParts.h"

class UI_ProfilePictureDialog : public profile_ui::QuietDialog {
public:
    static UI_ProfilePictureDialog* create() { return make<UI_ProfilePictureDialog>(); }
    bool init();

private:
    void refreshTicks();
    void ExitFinishCall() override;

    std::array<Node*, 4> m_ticks{};
};
