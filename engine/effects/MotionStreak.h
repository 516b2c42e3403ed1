// A ribbon that trails behind the node as it moves, and fades from its tail.
#pragma once

#include <deque>

#include "engine/render/Paint.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

struct StreakStyle {
    float fadeSeconds = 0.3f;
    /// How far the node moves before the ribbon gains a joint.
    float minSegment = 1;
    float width = 20;
    Color color = kWhite;
    Blend blend = Blend::Normal;
};

class MotionStreak : public Node {
public:
    /// The picture's width lies across the ribbon; its top is the tail and its bottom the head.
    static MotionStreak* create(const std::string& file, const StreakStyle& style) {
        return make<MotionStreak>(file, style);
    }
    bool init(const std::string& file, const StreakStyle& style);

    void update(float dt) override;
    NodeInfo describe() override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Joint {
        Vec2 position;  // in the parent's space
        float age = 0;
    };

    TexturePtr m_texture;
    StreakStyle m_style;
    std::deque<Joint> m_joints;  // tail first
};

}  // namespace engine
