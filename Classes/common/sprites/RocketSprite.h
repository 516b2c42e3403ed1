// A firework rocket: it curves out sideways to its target, nose first, and then fades away.
#pragma once

#include "common/sprites/DecorSprite.h"

class RocketSprite : public DecorSprite {
public:
    // The picture points right. An empty trail file means no trail.
    static RocketSprite* create(const std::string& picture, const std::string& trailFile);
    bool init(const std::string& picture, const std::string& trailFile);

    void startFly(Vec2 target, float seconds, Action onArrival = nullptr);
    ParticleSystem* getTrail() const { return m_trail; }
    void update(float dt) override;

private:
    WeakRef<ParticleSystem> m_trail;
    Vec2 m_lastPosition;
};
