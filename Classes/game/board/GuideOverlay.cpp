/*
 * Lays a veil, a tip bubble and a tapping finger over the board. The bubble is a child of the
 * veil, so addVeil must come before addTipBubble, and taking the veil away takes the bubble too.
 * The finger is a separate child of the board's parent and lives until removeFinger.
 */
#include "game/board/GuideOverlay.h"

#include "common/Overlays.h"
#include "common/UIConstants.h"
#include "common/UIResMgr.h"
#include "data/GameConstants.h"
#include "game/scene/MaskMultipleLayer.h"

namespace {

void addFlourish(Node* bubble, const char* animation, float x) {
    bubble->add(Skeleton::create("spines/spine_jilici.skel", "spines/spine_jilici.atlas", 0.8f), {.at = Vec2{x, 60}})
        ->play(animation);
}

}  // namespace

void GuideOverlay::addVeil(const std::vector<Vec2>& topLefts, const std::vector<Vec2>& bottomRights) {
    if (multiSelectMask) multiSelectMask->removeFromParent();
    auto* veil = MaskMultipleLayer::create();
    veil->drawRects(topLefts, bottomRights);
    multiSelectMask = m_board.getParent()->add(veil, {.z = kDialogZ});
}

void GuideOverlay::removeVeil() {
    // The field is emptied before the node goes, so veil() already gives null during the removal.
    if (multiSelectMask) std::exchange(multiSelectMask, nullptr)->removeFromParent();
}

Node* GuideOverlay::addTipBubble(const std::string& key, float y) {
    constexpr float kWidth = 600, kTextMargin = 52;
    auto* bubble = multiSelectMask->add(NineSlice::create(kAssetRoot + "comboTipsBg.png"),
                                        {.at = Vec2{multiSelectMask->centre().x, y}});
    auto* text = UIResMgr::creatFontLabel(key, 36, kWidth * 0.8f, title_color_1, {}, Shadow{shadow_color, {0, -1}});
    // The bubble grows with its text: a label 150 high asks for at least 202. The size must be
    // settled before the text goes in, since centre() is read from it.
    bubble->setContentSize({kWidth, std::max(bubble->height(), text->height() + kTextMargin)});
    bubble->add(text, {.at = bubble->centre() + Vec2{0, 4}});
    addFlourish(bubble, "2_zuo", 40);
    addFlourish(bubble, "2_you", kWidth - 25);
    // Pops in place, then rises 60 and sinks 10, so the bubble rests 50 above the `y` it was
    // given.
    bubble->run(sequence(scaleTo(0.15f, 1.1f), scaleTo(0.08f, 1), moveBy(0.2f, {0, 60}), moveBy(0.05f, {0, -10})));
    return bubble;
}

// The sprite is reused when there is one, and then `z` has no effect. `cells` must not be empty,
// because the index is taken modulo its size.
void GuideOverlay::cycleFinger(const std::vector<IntVec2>& cells, int z, float scale, float wait) {
    if (!guideFinger) guideFinger = m_board.getParent()->add(Sprite::create(kAssetRoot + "clickFinger.png"), {.z = z});
    Sprite* finger = guideFinger;
    const auto pointAt = [this, finger, cells](size_t index) {
        guideFingerIndex = index % cells.size();
        finger->setPosition(m_placeOf(cells[guideFingerIndex]));
    };
    // Also cancels an earlier call still in its wait. Scale 0 keeps the finger unseen until its
    // own wait is over.
    finger->stopAllActions();
    finger->setScale(0);
    pointAt(0);

    const Action appear = sequence(scaleTo(0.2f, scale * 1.1f), scaleTo(0.1f, scale * 0.9f), scaleTo(0.1f, scale));
    const Action press = sequence(scaleTo(0.3f, scale * 0.75f), scaleTo(0.3f, scale));
    const Action vanish = sequence(scaleTo(0.2f, scale * 1.1f), scaleTo(0.2f, 0));
    // Runs while the finger is shrunk to 0, so the jump to the next cell is not seen. With three
    // cells the index goes 0, 1, 2, 0.
    const Action moveOn = call([this, pointAt] { pointAt(guideFingerIndex + 1); });
    const Action loop = forever(sequence(appear, delay(0.5f), press, delay(0.3f), vanish, delay(0.2f), moveOn));
    finger->run(sequence(delay(wait), call([finger, loop] { finger->run(loop); })));
}

void GuideOverlay::removeFinger() {
    // Emptied at once, so hasFinger() is false while the old sprite still shrinks, and a new
    // cycleFinger makes a fresh one.
    Sprite* finger = std::exchange(guideFinger, nullptr);
    if (!finger) return;
    finger->stopAllActions();
    finger->run(sequence(scaleTo(0.2f, 0), removeSelf()));
}
