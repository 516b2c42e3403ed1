// What the dialogs of the profile, the settings and the statistics have in common.
#pragma once

#include "common/Kit.h"
#include "rules/Player.h"

namespace profile_ui {

// Long enough to outlast a dialog's closing animation.
constexpr float kDoubleTapGuard = 0.5f;
constexpr Color kLightBrown{181, 125, 87, 255};
constexpr Color kSalmon{197, 124, 104, 255};
constexpr Color kCaptionBrown{115, 54, 30, 255};
constexpr Color kApricot{255, 199, 131, 255};
constexpr Shadow kCaptionShadow{shadow_color, {2, -2}};

using rules::player;

// A label that starts at its position, shrunk to `width`.
Label* leftLabel(const std::string& key, float size, Color color, float width = 0);
// A button whose white caption has the kit's outline and shadow.
Button* captionedButton(const std::string& key, const std::string& picture, float fontSize, Callback tapped,
                        Color color = white_color);
// "Level 12", in the player's language.
std::string levelName(int level);
// The player's level, and the experience towards the next.
Sprite* makeExperienceBar();

// A modal dialog that, unlike an SaDialog, does not announce itself.
class QuietDialog : public Layer {
protected:
    // Plays the opening sound, and adds the backdrop and a frame whose close button calls toCloseMenuItem.
    void addFrame(FrameLook look);
    virtual void toCloseMenuItem();
    // Runs the closing animation, once.
    void fadeAway();
    virtual void ExitFinishCall() {}

    NineSlice* m_frame = nullptr;
    Button* m_closeButton = nullptr;
    bool m_closing = false;
};

}  // namespace profile_ui
