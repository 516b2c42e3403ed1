#include "game/scene/GameUILayer.h"

namespace {

constexpr int kSlideTag = 99;

constexpr float beats(int count) { return static_cast<float>(count) / 45; }

void slide(Node* node, Vec2 to, Action then = nullptr) {
    node->stopAction(kSlideTag);
    node->run(sequence(moveTo(0.3f, to), std::move(then)).tagged(kSlideTag));
}

}  // namespace

void GameUILayer::playEnterAnimation() {
    const Vec2 top = m_topUINode->getPosition();
    m_topUINode->setPositionY(winSize().height + m_topUINode->height() / 2);
    m_topUINode->run(sequence(moveTo(beats(14), top - Vec2{0, 5}), moveTo(beats(14), top)));

    const Vec2 back = m_backButton->getPosition();
    m_backButton->setScale(0.65f);
    m_backButton->setPositionX(back.x + 30);
    m_backButton->run(sequence(delay(beats(3)),
                               spawn(scaleTo(beats(10), 1), moveTo(beats(10), back - Vec2{5, 0}), fadeIn(beats(13))),
                               moveTo(beats(5), back)));

    const Vec2 pause = m_pauseButton->getPosition();
    m_pauseButton->setPositionX(winSize().width + m_pauseButton->width() / 2);
    m_pauseButton->setOpacity(0);
    m_pauseButton->run(sequence(delay(beats(7)), spawn(moveTo(beats(8), pause - Vec2{8, 0}), fadeIn(beats(8))),
                                moveTo(beats(4), pause)));
}

void GameUILayer::hideAllUI(Callback hidden) {
    hideBonus();
    slide(m_topUINode, {winCentre().x, winSize().height + m_topUINode->height() / 2}, hide());
    slide(m_bottomUINode, {winCentre().x, -m_bottomUINode->height() / 2}, hide());
    slide(m_bagNode, {-10 - m_bagNode->width() / 2, m_bagNode->getPositionY()});
    run(sequence(delay(0.4f), call(std::move(hidden))));
}

Vec2 GameUILayer::prizeHidingPlace() const {
    return {winSize().width + m_prizeBg->width() + 20, m_prizeBg->getPositionY()};
}

void GameUILayer::showBonus() {
    if (std::exchange(m_showingBonus, true)) return;
    m_prizeBg->stopAllActions();
    m_prizeBg->setPosition(prizeHidingPlace());
    m_prizeBg->run(sequence(show(), moveTo(0.5f, {winSize().width, m_prizeBg->getPositionY()})));
    m_wheelSkeleton->play("zhuanpan2");
}

void GameUILayer::hideBonus() {
    if (!std::exchange(m_showingBonus, false)) return;
    m_prizeBg->stopAllActions();
    m_prizeBg->run(moveTo(0.5f, prizeHidingPlace()));
}
