/*
 * Flies a sprite along a curve by one action sequence, while update() turns it to face the way it
 * has just moved. The sequence ends by removing the rocket, so each one flies once.
 */
#include "common/sprites/RocketSprite.h"

RocketSprite* RocketSprite::create(const std::string& picture, const std::string& trailFile) {
    return make<RocketSprite>(picture, trailFile);
}

bool RocketSprite::init(const std::string& picture, const std::string& trailFile) {
    if (!initWithFile(picture)) return false;
    if (!trailFile.empty()) m_trail = add(ParticleSystem::create(trailFile), {.at = centre()});
    scheduleUpdate();
    return true;
}

void RocketSprite::startFly(Vec2 target, float seconds, Action onArrival) {
    m_lastPosition = getPosition();
    const Vec2 end = target - getPosition();
    // With a bow of 150 and a target 400 higher, the control points are (150, 0) and (150, 400).
    const int bow = (randomInt(0, 1) ? 1 : -1) * randomInt(100, 200);
    run(sequence(bezierBy(seconds, {{bow, 0}, {bow, end.y}, end}), onArrival, fadeOut(0.1f), delay(0.3f),
                 removeSelf()));
}

void RocketSprite::update(float) {
    if (!isVisible()) return;
    const Vec2 step = getPosition() - std::exchange(m_lastPosition, getPosition());
    // atan2 counts anticlockwise and the rotation clockwise, hence the minus; a frame without
    // movement keeps the old angle.
    if (step != Vec2{}) setRotation(-degrees(std::atan2(step.y, step.x)));
}
