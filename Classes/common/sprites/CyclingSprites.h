// Decoration that plays one motion after another, from ever new places, once `playAnimation` has started it.
#pragma once

#include "common/sprites/DecorSprite.h"

// Waits, then follows a curve.
class DriftingSprite : public DecorSprite {
public:
    void setBezierConfig(const Bezier& path) { m_path = path; }
    void setDelaTime(float seconds) { m_wait = seconds; }
    void setMoveTime(float seconds) { m_moveTime = seconds; }

protected:
    Bezier m_path;
    float m_wait = 0.1f, m_moveTime = 0.5f;
};

class LeafSprite : public DriftingSprite {
public:
    static LeafSprite* create(const std::string& picture) { return make<LeafSprite>(picture); }

    // Each fall shows one of these; with none, the leaf keeps its picture.
    void setPictures(std::vector<std::string> pictures) { m_pictures = std::move(pictures); }
    void setMoveTimeBase(float seconds) { m_moveTimeBase = seconds; }
    // `side` is the way the wind blows. Unless `direct`, the screen is measured in the grandparent's space.
    void initPara(int side, float spread, float moveTimeBase, bool direct);
    void playAnimation();
    void moveFinish();

private:
    std::vector<std::string> m_pictures;
    int m_side = -1;
    float m_spread = 0.4f, m_moveTimeBase = 6;
    bool m_direct = true;
};

// A mote of light that sways upwards.
class LightSprite : public DriftingSprite {
public:
    static LightSprite* create(const std::string& picture) { return make<LightSprite>(picture); }

    void initPara();
    void playAnimation();
    void moveFinish();
};

class StarSprite : public DecorSprite {
public:
    static StarSprite* create(const std::string& picture) { return make<StarSprite>(picture); }

    void playAnimation();
    void moveFinish();
};
