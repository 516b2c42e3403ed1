// The pieces from which most dialogs are put together.
#pragma once

#include <span>

#include "Prelude.h"
#include "common/UIConstants.h"

// Dims the screen behind a dialog and swallows the touches that miss it. Call it before adding the content.
// Answers the shade; the blocker is the dialog's child "popLayer".
ColorLayer* addModalBackdrop(Node* dialog, int opacity = 220, bool fadeIn = false);

struct FrameLook {
    std::string picture = UI_RES_DIALOG;
    // A width or height of 0 is the picture's own.
    Size size{};
    // A language key, shown in the frame's title band; empty for none.
    std::string title{};
    // Without it there is no close button.
    Callback onClose{};
};

// A frame placed at the centre of the screen, with its children "title" and "close".
NineSlice* makeDialogFrame(const FrameLook& look);
// A dialog's title, shrunk to `width`.
Label* makeTitle(const std::string& key, float width = 350);
// The middle of a frame's title band, where its title stands.
Vec2 titlePlace(const Node* frame);
// A text that wraps inside a box, and shrinks if it must.
Label* makeParagraph(const std::string& key, float size, Color color, Size box, Align align = Align::Centre);
// Named "close". It belongs at frame->topRight() + UI_POS_CLOSE_DIFF.
Button* makeCloseButton(Callback tapped);

// Edges for a white caption, in the colour of the button's lip.
inline constexpr Outline kOnGreen{{45, 110, 20}, 3}, kOnGold{{170, 92, 10}, 3};

struct ButtonLook {
    std::string picture = UI_BUTTON_GREEN;
    // A width or height of 0 is the picture's own.
    Size size{};
    float fontSize = 44;
    Color color = white_color;
    Outline outline{outline_color, 2};
    std::optional<Shadow> shadow{};
    // How much of the button's width the caption may take.
    float captionShare = 0.8f;
};

// Brings captions that each shrank to fit their own box down to the smallest of them, so that a row reads as one.
void shrinkAlike(std::span<Label* const> captions);

// Gives any button a caption, its child "caption", on the raised part of its face.
Label* addCaption(Node* button, const std::string& key, const ButtonLook& look = {});
// makeButton("ok", [this] { close(); }, {.picture = UI_BUTTON_YELLOW}). Buttons make no sound by themselves.
Button* makeButton(const std::string& key, Callback tapped, const ButtonLook& look = {});

// Named "redDot". Without a place it sits in the top-right corner.
Sprite* addRedDot(Node* parent, bool shown, std::optional<Vec2> at = {});

void playButtonSound();
void playCloseSound();
// A sound effect as a step of a sequence.
Action playSound(std::string path);
