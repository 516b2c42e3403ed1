// What the event screens share: postcard pictures, the clock plate and the big green button.
#pragma once

#include "Prelude.h"

inline constexpr char kPostcardFrame[] = "UI/activity/postcard/card_boarder.png";
// The picture set of a match: its rewards are medals.
inline constexpr int kMedalResId = 99;
inline constexpr Color kEventTipColor{181, 125, 87}, kEventAccentColor{191, 58, 32};
// The white panel of the reward and end dialogs.
inline constexpr Size kEventPanelSize{612, 470};

// The four-tab hall has its own folder of pictures. Postcards are numbered from 1.
std::string postcardPath(int resId, int number, bool fourTabs);
std::string postcardPath(int resId, int number);
// Puts a picture into a card frame, and hands it back.
Sprite* mountPicture(Node* frame, const std::string& picture);

// Puts a clock and a label named "timeLeft" on a plate, and answers the label. A width of 0 keeps the text clear of
// the clock.
Label* addClockFace(Sprite* plate, float iconX, float textShift = -5, float textWidth = 0);
// Hangs a clock plate from `top`, and answers its label.
Label* addClockPlate(Node* parent, Vec2 top, float iconX);
// The green button with a large white caption.
Button* makeEventButton(const std::string& key, Callback tapped);
