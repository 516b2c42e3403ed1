/*
 * Picks one of three guide descriptions by its type and passes it to PictureGuide, which shows the
 * pictures. The guide is marked as seen before anything is drawn, so leaving it early still
 * counts.
 */
#include "game/UI/profile/UI_TipsDialog.h"

#include "data/GameDataService.h"

namespace {

struct Guide {
    const char *title, *picturePrefix, *captionPrefix;
    std::array<PictureGuide::Tweak, 3> tweaks;
};

// Indexed by the value of TipsType, so the order must be Rank, Activity, Challenge. Each guide has
// one tweak for each of its three pictures, and {} leaves a picture's tweak at its defaults.
const Guide kGuides[] = {
    {"rank_title", "paihangtishi", "activity_rank_guide", {{{}, {0, {380, 100}}, {-20}}}},
    {"activity_title0", "huodongtishi", "activity_card_guide", {{{5, {350, 90}}, {10, {380, 100}}, {}}}},
    {"daily_challenge", "tiaozhantishi", "challenge_guide", {{{}, {}, {-32}}}},
};

}  // namespace

bool UI_TipsDialog::init(TipsType type) {
    GameDataService::getGameInstance()->setFirstShowActionGuide(static_cast<int>(type), true);
    const Guide& guide = kGuides[static_cast<int>(type)];
    initLayer({.title = guide.title,
               .folder = "UI/tips/",
               .picturePrefix = guide.picturePrefix,
               .captionPrefix = guide.captionPrefix,
               .tweaks = guide.tweaks,
               .arrows = {"jiantou2.png", "jiantou1.png"},
               .titleLook = {.size = 50}});
    return true;
}

// Posted for all three guides, whatever the event's name suggests.
void UI_TipsDialog::willClose() { Notifications::post("EVENT_MATCH_TIPS_CLOSE"); }
