/*
 * Turns accelerometer readings and taps into pouring and shaking. The pouring sprite keeps a
 * target angle that readings move, and follows it in small steps; a tap inside it tips it the rest
 * of the way by an action instead. Either way ends in pourOutFinished(). The shaking sprite stores
 * its readings and judges the latest one in each frame. Both can show hints, which a shared
 * repeating timer moves.
 */
#include "common/sprites/TiltSprites.h"

namespace {

constexpr std::string_view kHintKey = "hint";
constexpr float kPourStep = 2, kPourDeadZone = 3, kPourDegreesPerSecond = 100;
constexpr double kShakeGravities = 1.5;

}  // namespace

// The call is virtual, so readings reach the derived class's didAccelerate().
TiltSprite::TiltSprite() : m_tilt(listen({.tilt = [this](const Acceleration& reading) { didAccelerate(reading); }})) {}

void TiltSprite::swingHint(int limit, std::function<void(int)> show) {
    stopHintSwing();
    timers().every(kHintKey, 0.01f, [=, tick = 0]() mutable {
        // With limit 40 the tick runs from 0 to 79: tick 1 shows 1, tick 40 shows 40, tick 41
        // shows 39, so a full swing takes 0.8 seconds.
        tick = (tick + 1) % (2 * limit);
        show(limit - std::abs(limit - tick));
    });
}

void TiltSprite::stopHintSwing() { timers().cancel(kHintKey); }

ZBPourOutAccelerateSprite* ZBPourOutAccelerateSprite::spriteWithFileName(const std::string& picture) {
    return make<ZBPourOutAccelerateSprite>(picture);
}

ZBPourOutAccelerateSprite::ZBPourOutAccelerateSprite()
    : m_touch(listen({.began = [this](const Touch& touch) { return onSpriteTouchBegan(touch); }})) {}

void ZBPourOutAccelerateSprite::setPourOutAngleRange(float rotation, float minimum, float maximum) {
    // The orientation has to be chosen before the range, which is otherwise ignored.
    if (m_orientation != PourOutOrientationEnum::Left) return;
    setRotation(rotation);
    m_minimum = minimum;
    m_maximum = maximum;
}

void ZBPourOutAccelerateSprite::setSpritePourOutMode(PourOutModeEnum mode) {
    m_mode = mode;
    // Touch goes off in either mode, so an owner that wants taps must call setTouchEnabled() after
    // this.
    setTouchEnabled(false);
    setAccelerometerEnabled(mode == PourOutModeEnum::Full);
}

void ZBPourOutAccelerateSprite::didAccelerate(const Acceleration& reading) {
    if (m_mode != PourOutModeEnum::Full || m_orientation != PourOutOrientationEnum::Left) return;
    // A reading of -0.3 asks for -90 degrees. Readings of zero or more, and those within 3 degrees
    // of the target, leave the target alone.
    const auto asked = static_cast<float>(reading.x * 300);
    if (asked < 0 && std::abs(m_target - asked) > kPourDeadZone)
        m_target = std::min(std::max(asked, m_minimum), m_maximum);

    const float rotation = getRotation();
    // Passing the range test also proves that the minimum is not above the maximum, which
    // std::clamp requires.
    if (rotation >= m_minimum && rotation <= m_maximum && std::abs(rotation - m_target) > kPourStep) {
        const bool tipping = rotation > m_target;
        setRotation(std::clamp(rotation + (tipping ? -kPourStep : kPourStep), m_minimum, m_maximum));
        // From 0 with a minimum of -90, the steps lead to -88, where the gap is no longer more
        // than a step; that angle counts as poured out. The comparison is exact, so the start must
        // lie a whole number of steps above the minimum. The finishing step is not reported as a
        // rotation change.
        if (tipping && getRotation() == m_minimum + kPourStep) {
            setTouchEnabled(false);
            setAccelerometerEnabled(false);
            return startSpritePourOutInTouchCallFunc();
        }
    }
    if (m_delegate) m_delegate->pourOutRotationChanged(getRotation());
}

bool ZBPourOutAccelerateSprite::onSpriteTouchBegan(const Touch& touch) {
    if (!containsWorldPoint(touch.location)) return true;
    // Tipping from 0 to -90 takes 0.9 seconds.
    run(sequence(rotateTo(std::abs(getRotation() - m_minimum) / kPourDegreesPerSecond, m_minimum),
                 call([this] { startSpritePourOutInTouchCallFunc(); })));
    // Switches off touch and tilt while the action runs, so neither a second tap nor a reading
    // disturbs it.
    setSpritePourOutMode(PourOutModeEnum::PouredOut);
    return true;
}

void ZBPourOutAccelerateSprite::startSpritePourOutInTouchCallFunc() {
    if (m_delegate) m_delegate->pourOutFinished(this);
}

void ZBPourOutAccelerateSprite::startAccelerateTipAction() {
    stopAccelerateTipAction();
    // The hint is added beside the sprite, so there is none until the sprite has a parent.
    if (!getParent()) return;
    m_hint = getParent()->add(Sprite::create("common/zzgc_gj_zsjt.png"), {.at = getPosition(), .z = 15});
    swingHint(40, [this](int count) {
        if (m_hint) m_hint->setRotation(-count);
    });
}

void ZBPourOutAccelerateSprite::stopAccelerateTipAction() {
    stopHintSwing();
    if (m_hint) m_hint->removeFromParent();
}

ZBShakeAccelerateSprite* ZBShakeAccelerateSprite::spriteWithFileName(const std::string& picture) {
    return make<ZBShakeAccelerateSprite>(picture);
}

ZBShakeAccelerateSprite::ZBShakeAccelerateSprite() {
    setAccelerometerEnabled(false);
    scheduleUpdate();
}

void ZBShakeAccelerateSprite::update(float) {
    // The strongest single axis counts, not the length of the vector: 1.2 on two axes is no shake.
    // The switch is tested as well because the last reading stays stored after it goes off.
    const double strongest = std::max({std::abs(m_reading.x), std::abs(m_reading.y), std::abs(m_reading.z)});
    if (getAccelerometerStatu() && strongest >= kShakeGravities && m_delegate) m_delegate->shakeDetected(this);
}

void ZBShakeAccelerateSprite::startAccelerateTipAction() {
    stopAccelerateTipAction();
    if (!getParent()) return;
    // The swing sets absolute heights, so these starting points are kept by the timer; the arrows
    // dip 0 to 30 below them.
    const Vec2 left = getPosition() + point(-0.6f, 0), right = getPosition() + point(0.6f, 0.2f);
    m_leftHint = getParent()->add(Sprite::create("zzgc_gj_jt_1.png"), {.at = left, .z = 2});
    m_rightHint = getParent()->add(Sprite::create("zzgc_gj_jt_2.png"), {.at = right, .z = 2});
    swingHint(30, [=, this](int count) {
        if (m_leftHint) m_leftHint->setPositionY(left.y - count);
        if (m_rightHint) m_rightHint->setPositionY(right.y - count);
    });
}

void ZBShakeAccelerateSprite::stopAccelerateTipAction() {
    stopHintSwing();
    for (Sprite* hint : {m_leftHint.get(), m_rightHint.get()})
        if (hint) hint->setVisible(false);
}
