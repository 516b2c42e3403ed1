/*
 * Keeps leaves, lights and stars moving in endless loops. A sprite plays one action sequence whose
 * last step calls moveFinish(), which draws new random values, stops the old actions and calls
 * playAnimation() again. Leaves and lights share the path, wait and move time that initPara() or
 * the setters write and playAnimation() reads, so those have to be filled in first.
 */
#include "common/sprites/CyclingSprites.h"

namespace {

// The choices must not be empty, since the last index is the size less one; initPara() checks
// m_pictures for this.
template <class Choices>
auto pick(const Choices& choices) {
    return choices[randomInt(0, static_cast<int>(std::size(choices)) - 1)];
}

int randomSign() { return randomInt(0, 1) ? 1 : -1; }

}  // namespace

void LeafSprite::initPara(int side, float spread, float moveTimeBase, bool direct) {
    m_side = side;
    m_spread = spread;
    m_moveTimeBase = moveTimeBase;
    m_direct = direct;
    if (!m_pictures.empty()) setPicture(pick(m_pictures));
    setScale(0.55f + 0.01f * randomInt(0, 45));

    const Size screen = winSize();
    Vec2 start{screen.width * (randomFloat() + (side < 1 ? 0.03f : -0.03f)),
               screen.height + height() * randomFloat(1, 2)};
    // With side -1, spread 0.4 and a draw of 30 the leaf lands 0.46 screen widths left of its
    // start.
    Vec2 end{start.x + side * screen.width * (spread + 0.002f * randomInt(10, 50)), -height()};
    // The inverse of the parent's transform brings both points into the space that setPosition()
    // uses.
    if (const Node* parent = getParent(); !direct && parent) {
        start = parent->toParentTransform().inverse().apply(start);
        end = parent->toParentTransform().inverse().apply(end);
    }
    setPosition(start);
    const Vec2 fall = end - start;
    // Offsets from the start: the leaf drops steeply at first and does most of its sideways drift
    // near the end.
    m_path = {{}, {0.12f * fall.x, 0.8f * fall.y}, fall};
    m_moveTime = moveTimeBase + pick(std::array{0.4f, 0.23f, 0.16f, 0.35f, 0.15f, 0.3f, 0.2f, 0.36f, 0.58f, 0.66f});
}

void LeafSprite::playAnimation() {
    // Between 135 and 270 degrees either way: 180 - 45 up to 180 + 90.
    const float turn = randomSign() * (180 + 4.5f * randomInt(-10, 20));
    run(sequence(delay(m_wait), fadeIn(0.01f), spawn(rotateBy(m_moveTime, turn), bezierBy(m_moveTime, m_path)),
                 fadeOut(0.01f), call([this] { moveFinish(); })));
}

void LeafSprite::moveFinish() {
    initPara(m_side, m_spread, m_moveTimeBase, m_direct);
    m_wait = randomFloat(1.5f, 3);
    stopAllActions();
    playAnimation();
}

void LightSprite::initPara() {
    // Repeats are weights: 16 and 17 stand three times among the ten, 15 and 18 twice.
    setPicture(fmt::format("bgAnim/2/2_{}.png", pick(std::array{15, 16, 17, 18, 15, 16, 17, 18, 16, 17})));
    setPosition(winSize().point(randomFloat(0.01f, 1.1f), randomFloat(0, 0.55f)));
    const float rise = randomInt(200, 400), sway = randomSign() * randomInt(150, 250);
    // An S-curve that ends straight above its start, because the two control points sway to
    // opposite sides.
    m_path = {{sway, rise / 2}, {-sway, rise / 2}, {0, rise}};
    m_moveTime = 3 + 0.1f * randomInt(50, 80);
}

void LightSprite::playAnimation() {
    // The fade-out starts a quarter of a second early so that it ends together with the curve.
    const Action rise =
        spawn(fadeIn(0.15f), bezierBy(m_moveTime, m_path), sequence(delay(m_moveTime - 0.25f), fadeOut(0.25f)));
    run(sequence(delay(m_wait), rise, call([this] { moveFinish(); })));
}

void LightSprite::moveFinish() {
    initPara();
    m_wait = 0.1f * randomInt(4, 7);
    stopAllActions();
    playAnimation();
}

void StarSprite::playAnimation() {
    const float seconds = randomFloat(1, 1.4f);
    run(sequence(fadeTo(seconds, randomInt(0, 1) ? 100 : 255), delay(0.15f), fadeOut(seconds),
                 call([this] { moveFinish(); })));
}

void StarSprite::moveFinish() {
    setPosition(winSize().point(randomFloat(), randomFloat(0.6f, 1)));
    setScale(randomFloat(0.8f, 1.2f));
    stopAllActions();
    playAnimation();
}
