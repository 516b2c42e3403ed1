// The tester's panel: changes the player's state, and opens dialogs without playing up to them.
#pragma once

#include "game/UI/profile/ProfileParts.h"

class UI_TestButtonDialog : public profile_ui::QuietDialog {
public:
    static UI_TestButtonDialog* create() { return make<UI_TestButtonDialog>(); }
    bool init();

private:
    Button* addButton(const std::string& text, Vec2 at, Callback tapped, float scale = 1);
    void addLeftColumn();
    void addRightColumn();
    void addSmallButtons();
    void toOpenStarBox10TimesCallBack();
    void toShowVerInfo();

    Label* m_starBoxLabel = nullptr;
    std::array<Label*, 3> m_versionLabels{};
};
