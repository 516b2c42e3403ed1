// What the hall's bars and pages share.
#pragma once

#include "Prelude.h"

namespace hall {

enum class Page { Start, Challenge, Postcards, Statistics };

// In tab order. Players of the oldest data versions have three tabs, with the start page in the middle.
std::span<const Page> pages();
int tabOf(Page page);
inline int homeTab() { return tabOf(Page::Start); }
inline int challengeTab() { return tabOf(Page::Challenge); }
// Only the hall of four tabs has it.
inline constexpr int kPostcardTab = 2;

// Shows or hides the mask over the hall, if there is a hall.
void setTopMask(bool shown);
// Blocks touches while the pages slide.
void maskTabChange();

// A button of the picture's size that shows only its children.
Button* makeHitArea(const std::string& picture, Callback tapped);
// A node of the picture's size that shows only its children.
Sprite* makeHolder(const std::string& picture);
// Hidden at first, near the top-right corner of its parent.
Sprite* addRedDot(Node* parent);

// Dark lettering pressed into a pale button.
inline constexpr Color kButtonInk{115, 54, 30}, kButtonNoteInk{158, 101, 63}, kButtonEmboss{248, 220, 178};
Label* makeEmbossedLabel(const std::string& key, float size, Color color, float width, Color emboss = kButtonEmboss);
// Gives a label the text of a language key.
void setCaption(Label* label, const std::string& key);

// The language key that names a play model.
std::string playModelKey(int model);
std::string playModelKey(int model, bool easySpecialCards);

}  // namespace hall
