/*
 * Moves clouds, rain, meteors and glowing points a little further in each update, by speed times
 * elapsed time, and uses them again instead of making new ones. Rain and meteors share lean(),
 * which sets the angle and loads the picture, and fall(), which moves them along that angle. Their
 * resetPos() methods, and that of the glowing points, draw a new place and look. Meteors and
 * glowing points also run fade actions beside the movement.
 */
#include "common/sprites/WeatherSprites.h"

namespace {

// A centred sprite is out of sight a little over half its size beyond an edge.
constexpr float kOutOfSight = 0.51f;

}  // namespace

void CloudSprite::update(float dt) {
    const float from = getPositionX(), margin = kOutOfSight * width(), far = winSize().width + margin;
    setPositionX(from + m_speed * dt * m_direction);
    // On a screen 1000 wide, a cloud of width 200 has a margin of 102: once past 1102 it reappears
    // at -102.
    if (m_direction == 1 && from >= far) setPositionX(-margin);
    if (m_direction == -1 && from <= -far) setPositionX(far);
}

bool FallingSprite::lean(const std::string& picture, float angle) {
    setRotation(m_angle = angle);
    scheduleUpdate();
    return initWithFile(picture);
}

void FallingSprite::fall(float dt) {
    // The speed is stored negative, which turns the upward direction of the angle into a fall. At
    // 30 degrees and a speed of 1000 the sprite moves 500 left and 866 down per second.
    setPosition(getPosition() + Vec2{std::sin(radians(m_angle)), std::cos(radians(m_angle))} * m_speed * dt);
}

bool RainSprite::init(const std::string& picture, float angle) {
    if (!lean(picture, angle)) return false;
    resetPos(true);
    setSpeed(randomInt(1600, 1800));
    return true;
}

void RainSprite::resetPos(bool first) {
    // The first drops are scattered over the whole screen; later ones start at the top edge and
    // are then lifted just out of sight.
    setPosition(winSize().point(randomFloat(), first ? randomFloat() : 1));
    if (!first) setPositionY(getPositionY() + kOutOfSight * height());
    setOpacity(randomInt(80, 120));
}

void RainSprite::update(float dt) {
    fall(dt);
    if (getPositionY() <= -kOutOfSight * height()) resetPos(false);
}

MeteorSprite* MeteorSprite::create(const std::string& picture, float angle, float wait) {
    return make<MeteorSprite>(picture, angle, wait);
}

bool MeteorSprite::init(const std::string& picture, float angle, float wait) {
    if (!lean(picture, angle)) return false;
    m_wait = wait;
    resetPos();
    return true;
}

void MeteorSprite::resetPos() {
    // Starts beyond the right edge, so it takes a positive angle, which falls to the left, to
    // bring it into view.
    setPosition(winSize().point(randomFloat(1.2f, 2.4f), randomFloat(1, 1.5f)) + Vec2{0, kOutOfSight * height()});
    setScale(randomFloat(0.5f, 1));
    setSpeed(randomInt(500, 1000));
    setOpacity(randomInt(180, 255));
    m_mayFade = true;
}

void MeteorSprite::update(float dt) {
    // Holds back only the first fall; later pauses are the delay in the fade sequence.
    if (m_wait > 0) {
        m_wait -= dt;
        return;
    }
    fall(dt);
    // The position stays low for many frames, so the flag lets the fade start once per fall;
    // resetPos() raises it again. The exchange comes second so that the flag is not used up higher
    // on the screen.
    if (getPositionY() <= 0.4f * winSize().height && std::exchange(m_mayFade, false))
        run(sequence(fadeOut(0.2f), delay(randomFloat(8, 12)), call([this] { resetPos(); })));
}

PointLightSprite* PointLightSprite::create(const std::string& picture, float angle) {
    return make<PointLightSprite>(picture, angle);
}

bool PointLightSprite::init(const std::string& picture, float angle) {
    if (!initWithFile(picture)) return false;
    m_angle = angle;
    resetPos(true);
    m_speed = randomInt(20, 30);
    scheduleUpdate();
    return true;
}

void PointLightSprite::resetPos(bool first) {
    setPositionX(winSize().width * randomFloat(0.05f, 0.95f));
    // A point that left the screen starts again up to 650 below it; one that faded out goes on 10
    // to 50 above where it vanished.
    setPositionY(first ? randomFloat(-650, 0) : getPositionY() + randomFloat(10, 50));
    setOpacity(randomInt(0, 120));
    setScale(randomFloat(0, 0.3f));
    // A point can leave the screen in the middle of its glow, and the old sequence would then work
    // against the new one.
    stopAllActions();
    const float seconds = randomFloat(1, 1.5f);
    // One glow lasts 4 to 5.5 seconds: up to 1.5 to grow, 2 to hold and up to 2 to fade.
    run(sequence(spawn(scaleTo(seconds, randomFloat(1, 3)), fadeTo(seconds, randomInt(200, 255))), delay(2),
                 fadeOut(randomFloat(1, 2))));
}

void PointLightSprite::update(float dt) {
    // The angle changes only the sideways part: at 30 degrees and speed 24 the point moves 12
    // sideways and still 24 up per second.
    const Vec2 at = getPosition() + Vec2{std::sin(radians(m_angle)), 1} * m_speed * dt;
    const float margin = scaledSize().width;
    setPosition(at);
    if (getOpacity() == 0) {
        resetPos(false);
    } else if (at.y > winSize().height + margin || at.x > winSize().width + margin || at.x < -margin) {
        resetPos(true);
    }
}
