// Decoration that drifts across the screen frame by frame, for as long as it is on stage.
#pragma once

#include "common/sprites/DecorSprite.h"

class CloudSprite : public DecorSprite {
public:
    static CloudSprite* create(const std::string& picture) { return make<CloudSprite>(picture); }

    void setSpeed(float speed) { m_speed = std::abs(speed); }
    // +1 is right, -1 left.
    void setMoveDir(int direction) { m_direction = direction; }
    void update(float dt) override;

protected:
    void onEnter() override { scheduleUpdate(); }

private:
    int m_direction = 1;
    float m_speed = 0;
};

// Falls in the direction in which it leans.
class FallingSprite : public DecorSprite {
public:
    void setSpeed(float speed) { m_speed = -std::abs(speed); }

protected:
    bool lean(const std::string& picture, float angle);
    void fall(float dt);

private:
    float m_speed = 0, m_angle = 0;
};

class RainSprite : public FallingSprite {
public:
    static RainSprite* create(const std::string& picture, float angle) { return make<RainSprite>(picture, angle); }
    bool init(const std::string& picture, float angle);

    void resetPos(bool first);
    void update(float dt) override;
};

class MeteorSprite : public FallingSprite {
public:
    static MeteorSprite* create(const std::string& picture, float angle, float wait);
    bool init(const std::string& picture, float angle, float wait);

    void resetPos();
    void update(float dt) override;

private:
    float m_wait = 0;
    bool m_mayFade = true;
};

// A glowing point that rises, fades and comes back.
class PointLightSprite : public DecorSprite {
public:
    static PointLightSprite* create(const std::string& picture, float angle);
    bool init(const std::string& picture, float angle);

    void setSpeed(float speed) { m_speed = speed; }
    void resetPos(bool first);
    void update(float dt) override;

private:
    float m_speed = 0, m_angle = 0;
};
