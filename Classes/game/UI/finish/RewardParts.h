// What the level-end screens and the reward dialogs have in common.
#pragma once

#include "Prelude.h"
#include "commerce/RewardedAd.h"
#include "common/UIConstants.h"

namespace reward_ui {

inline constexpr char kStarBoxGlow[] = "UI/starbox/guang.png";
inline constexpr char kBoxParticles[] = "particles/Box_lizi1.plist";
inline constexpr char kGiftPicture[] = "UI/activity/reward/lihe.png";

// Only shows coins that were paid. A target of (0, 0) is the coin counter that is on screen.
void flyCoins(int amount, Vec2 from, Vec2 target);

// Keeps the button disabled while an ad runs, and enables it again if the ad is skipped. With no ad to show, it tells
// the player so and answers false.
bool showAdFor(Button* button, RewardedAd& ad, ADRewardType purpose, int request, int level,
               RewardedAd::Outcomes outcomes);

void playSoundAfter(Node* node, float wait, const std::string& sound);

// Named after its key.
Button* makeRewardButton(const std::string& key, Callback tapped, const std::string& picture = UI_BUTTON_GREEN,
                         float fontSize = 38);
Sprite* makeTurningGlow(const std::string& picture);
// Null when the file is missing.
ParticleSystem* makeEndlessParticles(const std::string& file);
Sprite* makePropIcon(int propId);
// Calls `opened` at the moment that the box's lid flies open.
void whenBoxOpens(Skeleton* box, Callback opened);

// The texts `key`_1 and `key`_2 round a number, centred and shrunk into the box.
RichText* makeNumberSentence(const std::string& key, const TextStyle& words, const TextSpan& number, Size box);
// The same in the colours of a dialog.
RichText* makeDialogSentence(const std::string& key, int number, Size box);

}  // namespace reward_ui
