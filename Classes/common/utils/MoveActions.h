// Two ways of moving that the engine lacks: timed<AccelMoveAction>(0.5f, goal).
#pragma once

#include <numbers>

#include "Prelude.h"

// From rest to a point of the world, gathering speed evenly.
class AccelMoveAction : public TimedAction {
public:
    explicit AccelMoveAction(Vec2 worldGoal) : m_goal(worldGoal) {}

    void start(Node& target) override { m_from = target.worldPosition(); }
    void update(Node& target, float progress) override {
        const Vec2 at = m_from + (m_goal - m_from) * (progress * progress);
        target.setPosition(target.getParent() ? target.getParent()->toLocal(at) : at);
    }

private:
    Vec2 m_from, m_goal;
};

// Clockwise about a point of the parent's. The node may turn as it goes, keeping one side to the centre.
class ArcMoveAction : public TimedAction {
public:
    ArcMoveAction(Vec2 centre, float degrees, bool turnsNode)
        : m_centre(centre), m_degrees(degrees), m_turnsNode(turnsNode) {}

    void start(Node& target) override {
        m_arm = target.getPosition() - m_centre;
        m_rotation = target.getRotation();
    }
    void update(Node& target, float progress) override {
        const float radians = m_degrees * progress * std::numbers::pi_v<float> / 180;
        target.setPosition(m_centre + m_arm * std::cos(radians) + Vec2{m_arm.y, -m_arm.x} * std::sin(radians));
        if (m_turnsNode) target.setRotation(m_rotation + m_degrees * progress);
    }

private:
    Vec2 m_centre, m_arm;
    float m_degrees, m_rotation = 0;
    bool m_turnsNode;
};
