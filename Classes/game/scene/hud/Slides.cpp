/*
 * Slides the bars and side panels in and out of the screen. The entrance reads each laid-out
 * position, moves the node away and runs it back, so it must follow the layout. showBonus and
 * hideBonus share the showingBonus flag, which turns a repeated call into a no-op.
 */
#include "game/board/GameMapLayer.h"
#include "game/scene/GameUILayer.h"

namespace {

constexpr int kSlideTag = 99;

// Durations are counted in 45ths of a second, so 9 beats last 0.2 seconds.
constexpr float beats(int count) { return static_cast<float>(count) / 45; }

void slide(Node* node, Vec2 to, Action then = nullptr) {
    // A slide still running would compete with the new one for the node's position.
    node->stopAction(kSlideTag);
    node->run(sequence(moveTo(0.3f, to), std::move(then)).tagged(kSlideTag));
}

}  // namespace

void GameUILayer::playEnterAnimation() {
    const Vec2 top = topUINode->getPosition();
    topUINode->setPositionY(winSize().height + topUINode->height() / 2);
    topUINode->run(sequence(moveTo(beats(14), top - Vec2{0, 5}), moveTo(beats(14), top)));

    const Vec2 back = backButton->getPosition();
    backButton->setScale(0.65f);
    backButton->setPositionX(back.x + 30);
    backButton->run(sequence(delay(beats(3)),
                             spawn(scaleTo(beats(10), 1), moveTo(beats(10), back - Vec2{5, 0}), fadeIn(beats(13))),
                             moveTo(beats(5), back)));

    const Vec2 pause = pauseButton->getPosition();
    pauseButton->setPositionX(winSize().width + pauseButton->width() / 2);
    pauseButton->setOpacity(0);
    pauseButton->run(sequence(delay(beats(7)), spawn(moveTo(beats(8), pause - Vec2{8, 0}), fadeIn(beats(8))),
                              moveTo(beats(4), pause)));
}

void GameUILayer::hideAllUI(Callback hidden) {
    hideBonus();
    slide(topUINode, {winCentre().x, winSize().height + topUINode->height() / 2}, hide());
    slide(bottomUINode, {winCentre().x, -bottomUINode->height() / 2}, hide());
    slide(bagNode, {-10 - bagNode->width() / 2, bagNode->getPositionY()});
    // The bars and the bag need 0.3 seconds, so they are away when the callback runs; the prize
    // panel's own slide takes 0.5.
    run(sequence(delay(0.4f), call(std::move(hidden))));
}

Vec2 GameUILayer::prizeHidingPlace() const {
    // With the right anchor, this puts the panel's left edge 20 beyond the screen.
    return {winSize().width + prizeBg->width() + 20, prizeBg->getPositionY()};
}

void GameUILayer::showBonus() {
    if (std::exchange(showingBonus, true)) return;
    prizeBg->stopAllActions();
    // Restarts from outside even when an earlier slide was cut short.
    prizeBg->setPosition(prizeHidingPlace());
    prizeBg->run(sequence(show(), moveTo(0.5f, {winSize().width, prizeBg->getPositionY()})));
    wheelSkeleton->play("zhuanpan2");
    // The panel stands over the board's top right corner, where the round title may be.
    if (mapLayer) mapLayer->topBar().keepStageLevelLeftOf(winSize().width - prizeBg->width());
}

void GameUILayer::hideBonus() {
    if (!std::exchange(showingBonus, false)) return;
    prizeBg->stopAllActions();
    prizeBg->run(moveTo(0.5f, prizeHidingPlace()));
    if (mapLayer) mapLayer->topBar().keepStageLevelLeftOf({});
}
