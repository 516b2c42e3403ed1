/*
 * Runs short effects over the board: score labels that remove themselves, a pointing finger, and
 * nodes turned along their path. World positions are turned into the layer's own before use. The
 * finger and the turning nodes are held by weak references, so they may vanish at any time; update
 * drops dead nodes before it touches the rest.
 */
#include "game/scene/GameAnimLayer.h"

#include "common/Kit.h"
#include "game/model/GameModel.h"

void GameAnimLayer::flyScore(Vec2 at, int points, float wait, Action meanwhile) {
    if (points < 1) return;
    constexpr float kPeakScale = 1.2f, kMargin = 5;
    auto* label = QHUtilities::font_fly_score();
    label->setTextWithSpace(fmt::format("+{}", points), -8);
    // Half the label's width at its largest, plus a margin. A label 100 wide gives 65, so in a
    // window 640 wide its centre stays between 65 and 575.
    const float reach = label->getLableContenSize().width * kPeakScale / 2 + kMargin;
    at.x = std::max(reach, std::min(at.x, winSize().width - reach));

    const float rise = GameModel::getInstance()->getNumberCubeSize().height;
    add(label, {.at = toLocal(at) + Vec2{0, rise / 2}, .name = "points"});
    label->setCascadeOpacity(true);
    // After the wait, the label grows, settles and rests for 0.55 seconds in all, then fades for
    // 0.5. The extra action starts 0.2 seconds into the fade.
    label->run(sequence(
        delay(wait), scaleTo(0.15f, kPeakScale), scaleTo(0.1f, 1), delay(0.3f),
        spawn(moveBy(0.5f, {0, rise}), fadeOut(0.5f), scaleTo(0.5f, 0), sequence(delay(0.2f), std::move(meanwhile))),
        removeSelf()));
}

void GameAnimLayer::showFingerClickAnim(Vec2 at, float scale) {
    fingerClickAnim = add(Skeleton::create("spines/finger.json", "spines/finger.atlas"),
                          {.at = toLocal(at), .scale = scale, .name = "finger"});
    fingerClickAnim->loop("finger_an");
}

void GameAnimLayer::removeFingerClickAnim() {
    if (fingerClickAnim) fingerClickAnim->removeFromParent();
    fingerClickAnim = nullptr;
}

void GameAnimLayer::keepHeading(Node* node) { headingNodes.push_back({node, node->getPosition()}); }

void GameAnimLayer::update(float) {
    std::erase_if(headingNodes, [](const Heading& heading) { return !heading.node; });
    for (auto& [node, lastPos] : headingNodes) {
        const Vec2 step = node->getPosition() - std::exchange(lastPos, node->getPosition());
        // atan2 counts anticlockwise and the node's rotation clockwise, hence the minus: a step
        // straight up gives -90.
        node->setRotation(-degrees(std::atan2(step.y, step.x)));
    }
}
