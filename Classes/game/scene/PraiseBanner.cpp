/*
 * Builds a small animated note from a text key and a set of looks, then runs it through a single
 * sequence that ends in its removal. The two factories differ only in the picture, flourishes,
 * offsets and timings they pass. Placement is a separate step that relies on the width measured
 * while building.
 */
#include "game/scene/PraiseBanner.h"

#include "game/scene/round/Round.h"

using namespace in_round;

struct PraiseBanner::Look {
    std::string picture;
    int flourish;
    // Where the flourishes stand, from the ground's bottom-left and bottom-right corners.
    Vec2 left, right;
    // Listed in the order in which the sequence plays them; the factories fill them by position.
    // They add up to 1.65 seconds for a new best and 1.11 for an encouragement.
    struct {
        float grow, settle, rise, sink, stay, swell, vanish;
    } seconds;
};

PraiseBanner* PraiseBanner::createNewBest() {
    return make<PraiseBanner>("new_bestall", Look{.picture = model().getBreakBestImgPath(),
                                                  .flourish = 1,
                                                  .left = {45, 43},
                                                  .right = {-35, 45},
                                                  .seconds = {0.2f, 0.1f, 0.3f, 0.15f, 0.6f, 0.1f, 0.2f}});
}

PraiseBanner* PraiseBanner::createEncouragement(const std::string& key) {
    return make<PraiseBanner>(key, Look{.picture = kAssetRoot + "comboTipsBg.png",
                                        .flourish = 2,
                                        .left = {40, 60},
                                        .right = {-25, 60},
                                        .seconds = {0.15f, 0.08f, 0.2f, 0.05f, 0.4f, 0.08f, 0.15f}});
}

bool PraiseBanner::init(const std::string& key, const Look& look) {
    add(Skeleton::create("spines/tfbg.json", "spines/tfbg.atlas"), {.z = 2})->loop("animation");
    auto* ground = add(NineSlice::create(look.picture), {.z = 1});
    auto* label = ground->add(UIResMgr::creatFontLabel(key, 36, 0, title_color_1, {}, kFaintShadow), {.z = 1});
    QHUtils::ScaleLabel(label, ground->width() * 0.85f);
    // Only a label that did not have to shrink resizes the ground: a width of 100 gives the
    // minimum of 280, and 200 gives 340. The threshold just below 1 allows for rounding.
    if (label->getScale() >= 0.999f) ground->setContentSize({std::max(label->width() + 140, 280.0f), ground->height()});
    // The label and the flourishes are placed after the resize, because the centre and right
    // corner move with the width.
    label->setPosition(ground->centre() + Vec2{0, 3});
    m_width = ground->width();

    for (const auto& [side, at] : {std::pair{"zuo", look.left}, {"you", ground->point(1, 0) + look.right}}) {
        ground->add(Skeleton::create("spines/spine_jilici.skel", "spines/spine_jilici.atlas", 0.8f), {.at = at})
            ->play(fmt::format("{}_{}", look.flourish, side));
    }
    const auto& t = look.seconds;
    // The note rises by 60 and sinks by 10, so it rests 50 above where it was placed.
    run(sequence(scaleTo(t.grow, 1.1f), scaleTo(t.settle, 1), moveBy(t.rise, {0, 60}), moveBy(t.sink, {0, -10}),
                 delay(t.stay), scaleTo(t.swell, 1.2f), scaleTo(t.vanish, 0), removeSelf()));
    return true;
}

void PraiseBanner::placeNear(Vec2 match, float boardBottom) {
    // Half the width plus a margin of 10: a note 280 wide has a reach of 150, so in a window 750
    // wide its centre stays between 150 and 600.
    const float reach = m_width / 2 + 10;
    // A match at height 400 over a board bottom of 300 would put the note at 250, so it is raised
    // to 350.
    setPosition(std::max(reach, std::min(match.x, winSize().width - reach)), std::max(match.y - 150, boardBottom + 50));
}
