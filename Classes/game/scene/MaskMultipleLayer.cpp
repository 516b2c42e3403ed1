/*
 * Darkens the screen through an inverted clip and swallows touches with a separate layer. Drawing
 * and touch filtering use the same rectangles, so what looks open is also what can be tapped.
 */
#include "game/scene/MaskMultipleLayer.h"

bool MaskMultipleLayer::init() {
    m_stencil = ShapeNode::create();
    auto* clip = add(ClippingNode::create(m_stencil));
    clip->setInverted(true);
    clip->add(ColorLayer::create(kBlack.withAlpha(100)));
    m_touchLayer = add(Layer::create(), {.z = 2});
    return true;
}

void MaskMultipleLayer::drawRects(const std::vector<Vec2>& topLefts, const std::vector<Vec2>& bottomRights) {
    m_stencil->clear();
    if (topLefts.size() != bottomRights.size()) return;

    std::vector<Rect> holes;
    for (size_t i = 0; i < topLefts.size(); ++i) {
        const Vec2 first = topLefts[i], second = bottomRights[i];
        // Points (100, 300) and (250, 200) give a hole with its origin at (100, 200), 150 wide and
        // 100 high.
        holes.emplace_back(first.x, second.y, second.x - first.x, first.y - second.y);
        m_stencil->fillRect(holes.back());
    }
    const auto missesEveryHole = [holes](const Touch& touch) {
        return std::ranges::none_of(holes, [&](const Rect& hole) { return hole.contains(touch.location); });
    };
    // Without this, the listener for earlier holes would stay and block touches in the new ones.
    m_touchLayer->removeAllListeners();
    m_touchLayer->listen({.began = missesEveryHole, .swallow = true});
}

void MaskMultipleLayer::clearRects() {
    m_stencil->clear();
    m_touchLayer->removeAllListeners();
}
