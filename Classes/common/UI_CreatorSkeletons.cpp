/*
 * Loads the game's skeletons and drives their animations by name. Factories that go through
 * looping return a skeleton already moving, the others leave the first animation to the caller,
 * and the two icons run themselves through UI_CommonSpineIcon.
 */
#include "common/UI_CommonSpineIcon.h"
#include "common/UI_Creator.h"

namespace {

Skeleton* load(const std::string& skeleton, const std::string& atlas, float scale) {
    const auto data = Skeleton::load("spines/" + skeleton, "spines/" + atlas);
    return data ? Skeleton::create(data, scale) : nullptr;
}

Skeleton* looping(Skeleton* skeleton, const std::string& animation) {
    if (!skeleton) return nullptr;
    skeleton->loop(animation);
    // Poses the skeleton on the animation's first frame before it is ever drawn.
    skeleton->update(0);
    return skeleton;
}

}  // namespace

Skeleton* UI_Creator::createCoinSpine(float scale) {
    return looping(load("jinbi_1.json", "jinbi_1.atlas", scale), "idle");
}

Skeleton* UI_Creator::createCountBoxSpine() {
    return looping(load("lihe_12.json", "lihe_12.atlas", 0.65f), "lihe1_A1");
}

void UI_Creator::shakeCountBoxSpine(Skeleton* box) {
    if (box) box->play("lihe1_A2");
}

void UI_Creator::openCountBoxSpine(Skeleton* box) {
    if (box) box->play("lihe1_A3");
}

Skeleton* UI_Creator::createDialSpine(float scale) { return load("ui_1.json", "ui_1.atlas", scale); }

void UI_Creator::dialSpineDoAnim(Skeleton* dial, int index, bool loop) {
    // The index becomes part of the animation's name: 2 plays "zhuanpan2".
    if (dial) dial->setAnimation(0, fmt::format("zhuanpan{}", index), loop);
}

Skeleton* UI_Creator::createGardenDogSpine(float scale) { return looping(createDogAnimation(scale), "gou3_1"); }

Skeleton* UI_Creator::createDogAnimation(float scale) { return load("gouzi1.json", "gouzi1.atlas", scale); }

UI_CommonSpineIcon* UI_Creator::createVideoSpine(float scale) {
    // The icon class loads its own files, so the path needs the "spines/" that load would
    // otherwise add.
    return UI_CommonSpineIcon::create("spines/spine_shipin.json", "spines/spine_shipin.atlas", scale, {"shipin_2"});
}

UI_CommonSpineIcon* UI_Creator::createNewStarBoxSpine(float scale) {
    return UI_CommonSpineIcon::create("spines/xxbx.json", "spines/XXbx.atlas", scale, {"Box4_A1"});
}

Skeleton* UI_Creator::createNewStarBoxAnimation(float scale) {
    // Resolves to spines/xxbx/, a different folder from the icon's files above. The atlas name
    // differs in case from the skeleton's, which matters on case-sensitive file systems.
    return load("xxbx/xxbx.json", "xxbx/XXbx.atlas", scale);
}

Skeleton* UI_Creator::createDailyBoxAnimation(float scale) { return load("mrbx.json", "mrbx.atlas", scale); }

Skeleton* UI_Creator::createEndRewardBoxAnimation(float scale) { return load("box_bl.skel", "box_bl.atlas", scale); }

void UI_Creator::setStarBoxAnimation(Skeleton* box) {
    if (!box) return;
    box->play("3");
    box->addAnimation(0, "4", true);
}

void UI_Creator::setEndRewardBoxAnimation(Skeleton* box) {
    if (!box) return;
    // Both animations are queued, so one already on track 0 is not cut off; on a fresh box the
    // first starts at once and the second then loops.
    box->addAnimation(0, "Box4_A3", false);
    box->addAnimation(0, "Box4_A4", true);
}
