// The choice among several partners, and the veil, tip and finger that it shares with the tutorial.
#include "common/Overlays.h"
#include "common/UIConstants.h"
#include "common/UIResMgr.h"
#include "data/GameConstants.h"
#include "game/board/GameMapLayer.h"
#include "game/model/CurrentGame.h"
#include "game/scene/MaskMultipleLayer.h"
#include "rules/QHUtilities.h"

namespace {

bool hasSmallCards() {
    const int playModel = model().getGamePlayModel();
    return playModel == kPlayModelExpert || playModel == kPlayModelSpecial;
}

void addFlourish(Node* bubble, const char* animation, float x) {
    bubble->add(Skeleton::create("spines/spine_jilici.skel", "spines/spine_jilici.atlas", 0.8f), {.at = Vec2{x, 60}})
        ->play(animation);
}

}  // namespace

void GameMapLayer::showGuideMultipleSelectLayer(const Cells& cells, bool showTip) {
    const float scale = getScale();
    const auto [w, h] = m_cellSize * scale;
    const Vec2 toTopLeft =
        QHUtilities::IsABTestV1_C() ? Vec2{-w / 2, 4 + h / 2 + 4 * scale} : Vec2{-2 - 0.485f * w, 3 + 0.485f * h};
    const Vec2 toBottomRight{-2 + 0.485f * w, -3 + (12 * scale - h / 2) * 0.97f};

    std::vector<Vec2> topLefts, bottomRights;
    for (const auto [row, col] : cells) {
        topLefts.push_back(getGridWorldPos(row, col) + toTopLeft);
        bottomRights.push_back(getGridWorldPos(row, col) + toBottomRight);
    }
    addVeil(topLefts, bottomRights);

    const auto [lowest, highest] = std::ranges::minmax(bottomRights, {}, &Vec2::y);
    const float gap = h * (hasSmallCards() ? 2.5f : 1.5f);
    const bool fitsBelow = lowest.y - gap >= getGridWorldPos(m_rows, 0).y;
    addTipBubble("chooseMatchGuide", fitsBelow ? lowest.y - gap : highest.y + gap)->setVisible(showTip);
}

void GameMapLayer::showForceMergeFinger(bool show) {
    if (!show) return removeFinger();
    if (!isForcingMerge()) return;
    const float size = hasSmallCards() ? 0.2f : model().getGamePlayModel() == kPlayModelHard ? 0.3f : 0.4f;
    const bool waits = model().getGuideStep() == 0 && forcedMergeCells.size() == 2;
    cycleFinger(forcedMergeCells, kDialogZ, size * counterScale(), waits ? 1 : 0);
}

void GameMapLayer::closeChoice() {
    forcedMergeCells.clear();
    if (!multiSelectMask) return;
    std::exchange(multiSelectMask, nullptr)->removeFromParent();
    removeFinger();
}

void GameMapLayer::addVeil(const std::vector<Vec2>& topLefts, const std::vector<Vec2>& bottomRights) {
    if (multiSelectMask) multiSelectMask->removeFromParent();
    auto* veil = MaskMultipleLayer::create();
    veil->drawRects(topLefts, bottomRights);
    multiSelectMask = getParent()->add(veil, {.z = kDialogZ});
}

Node* GameMapLayer::addTipBubble(const std::string& key, float y) {
    constexpr float kWidth = 600, kTextMargin = 52;
    auto* bubble = multiSelectMask->add(NineSlice::create(kAssetRoot + "comboTipsBg.png"),
                                        {.at = Vec2{multiSelectMask->centre().x, y}});
    auto* text = UIResMgr::creatFontLabel(key, 36, kWidth * 0.8f, title_color_1, {}, Shadow{shadow_color, {0, -1}});
    bubble->setContentSize({kWidth, std::max(bubble->height(), text->height() + kTextMargin)});
    bubble->add(text, {.at = bubble->centre() + Vec2{0, 4}});
    addFlourish(bubble, "2_zuo", 40);
    addFlourish(bubble, "2_you", kWidth - 25);
    bubble->run(sequence(scaleTo(0.15f, 1.1f), scaleTo(0.08f, 1), moveBy(0.2f, {0, 60}), moveBy(0.05f, {0, -10})));
    return bubble;
}

void GameMapLayer::cycleFinger(const Cells& cells, int z, float scale, float wait) {
    if (!guideFinger) guideFinger = getParent()->add(Sprite::create(kAssetRoot + "clickFinger.png"), {.z = z});
    Sprite* finger = guideFinger;
    const auto pointAt = [this, finger, cells](size_t index) {
        guideFingerIndex = index % cells.size();
        finger->setPosition(gridNode->toWorld(cellCentre(cells[guideFingerIndex]) + Vec2{10, -40}));
    };
    finger->stopAllActions();
    finger->setScale(0);
    pointAt(0);

    const Action appear = sequence(scaleTo(0.2f, scale * 1.1f), scaleTo(0.1f, scale * 0.9f), scaleTo(0.1f, scale));
    const Action press = sequence(scaleTo(0.3f, scale * 0.75f), scaleTo(0.3f, scale));
    const Action vanish = sequence(scaleTo(0.2f, scale * 1.1f), scaleTo(0.2f, 0));
    const Action moveOn = call([this, pointAt] { pointAt(guideFingerIndex + 1); });
    const Action loop = forever(sequence(appear, delay(0.5f), press, delay(0.3f), vanish, delay(0.2f), moveOn));
    finger->run(sequence(delay(wait), call([finger, loop] { finger->run(loop); })));
}

void GameMapLayer::removeFinger() {
    guideIdleTimer = 0;
    Sprite* finger = std::exchange(guideFinger, nullptr);
    if (!finger) return;
    finger->stopAllActions();
    finger->run(sequence(scaleTo(0.2f, 0), removeSelf()));
}
