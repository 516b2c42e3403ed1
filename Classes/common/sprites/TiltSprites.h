// Sprites that answer to how the device is held: one is poured out by tilting, the other reports a shake.
#pragma once

#include "common/sprites/DecorSprite.h"

// Holds one accelerometer listener, whose enabled flag is the whole on-off state, and the timer
// that moves the hints of derived sprites.
class TiltSprite : public DecorSprite {
public:
    TiltSprite();

    bool getAccelerometerStatu() const { return m_tilt->enabled; }
    void setAccelerometerEnabled(bool enabled) { m_tilt->enabled = enabled; }
    virtual void didAccelerate(const Acceleration& reading) = 0;
    // Starts at zero, so it is in the sprite's own space; a touch has to be converted before it is
    // compared with this.
    Rect getRect() const { return {{}, getContentSize()}; }
    static Vec2 getPointInParentNode(const Touch& touch, const Node* node) { return node->toLocal(touch.location); }

protected:
    // Calls `show` every hundredth of a second with a count that swings between 0 and `limit`.
    void swingHint(int limit, std::function<void(int count)> show);
    // Harmless to call first: both start methods do so by way of their stop method, which leaves
    // one swing per sprite.
    void stopHintSwing();

private:
    // Set before a derived constructor's body runs, so that body may already switch the
    // accelerometer.
    Listener* m_tilt;
};

class ZBPourOutAccelerateSprite;

// Hears how a pour goes on and when it is over.
class ZBPourOutAccelerateSpriteDelegate {
public:
    virtual ~ZBPourOutAccelerateSpriteDelegate() = default;
    // Comes with each reading that is handled, even if the angle has not changed, except the one
    // that finishes the pour. A pour by tap does not report its angles.
    virtual void pourOutRotationChanged(float rotation) = 0;
    // Comes when tilting reaches the end or when the action started by a tap is done.
    virtual void pourOutFinished(ZBPourOutAccelerateSprite* sprite) = 0;
};

enum class PourOutOrientationEnum { Left, Right };
// Full follows the tilt; PouredOut ignores it.
enum class PourOutModeEnum { Full, PouredOut };

// Pours towards the minimum angle, either step by step with the tilt or in one movement after a
// tap.
class ZBPourOutAccelerateSprite : public TiltSprite {
public:
    static ZBPourOutAccelerateSprite* spriteWithFileName(const std::string& picture);
    ZBPourOutAccelerateSprite();

    ZBPourOutAccelerateSpriteDelegate* getDelegate() const { return m_delegate; }
    // Kept as a bare pointer, so a delegate that goes away first must be replaced by null.
    void setDelegate(ZBPourOutAccelerateSpriteDelegate* delegate) { m_delegate = delegate; }
    void setTouchEnabled(bool enabled) { m_touch->enabled = enabled; }
    // Only a sprite that pours to the left can be tilted.
    void setPourOutOrientationEnum(PourOutOrientationEnum orientation) { m_orientation = orientation; }
    // The rotation is applied at once and should lie between the other two, because tilting does
    // nothing outside them.
    void setPourOutAngleRange(float rotation, float minimum, float maximum);
    void setSpritePourOutMode(PourOutModeEnum mode);

    void didAccelerate(const Acceleration& reading) override;
    // Returns true even for a touch outside the picture, which otherwise has no effect.
    bool onSpriteTouchBegan(const Touch& touch);
    void startAccelerateTipAction();
    void stopAccelerateTipAction();

private:
    void startSpritePourOutInTouchCallFunc();

    ZBPourOutAccelerateSpriteDelegate* m_delegate = nullptr;
    // The hint is the parent's child and may vanish while the timer runs, so it is tested before
    // each use.
    WeakRef<Sprite> m_hint;
    Listener* m_touch;
    PourOutOrientationEnum m_orientation = PourOutOrientationEnum::Left;
    PourOutModeEnum m_mode = PourOutModeEnum::Full;
    // In degrees. The target outlives the reading that set it, and each later reading brings the
    // rotation up to 2 degrees nearer.
    float m_minimum = 0, m_maximum = 0, m_target = 0;
};

class ZBShakeAccelerateSprite;

class ZBShakeAccelerateSpriteDelegate {
public:
    virtual ~ZBShakeAccelerateSpriteDelegate() = default;
    // Called every frame for as long as the last reading is a violent one.
    virtual void shakeDetected(ZBShakeAccelerateSprite* sprite) = 0;
};

// The accelerometer is off after construction, so the owner must switch it on before shakes are
// reported.
class ZBShakeAccelerateSprite : public TiltSprite {
public:
    static ZBShakeAccelerateSprite* spriteWithFileName(const std::string& picture);
    ZBShakeAccelerateSprite();

    ZBShakeAccelerateSpriteDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(ZBShakeAccelerateSpriteDelegate* delegate) { m_delegate = delegate; }
    // Only stores the reading; update() compares it with the threshold.
    void didAccelerate(const Acceleration& reading) override { m_reading = reading; }
    void update(float dt) override;
    void startAccelerateTipAction();
    void stopAccelerateTipAction();

private:
    ZBShakeAccelerateSpriteDelegate* m_delegate = nullptr;
    Acceleration m_reading;
    WeakRef<Sprite> m_leftHint, m_rightHint;
};
