// A node that draws filled shapes, given in its own space. Mostly the stencil of a ClippingNode.
#pragma once

#include "engine/render/Paint.h"
#include "engine/scene/Node.h"

namespace engine {

class ShapeNode : public Node {
public:
    static ShapeNode* create() { return make<ShapeNode>(); }

    /// The polygon must be convex.
    void fillPolygon(const std::vector<Vec2>& points, Color color = kWhite);
    void fillRect(const Rect& rect, Color color = kWhite);
    void fillCircle(Vec2 middle, float radius, Color color = kWhite);
    void drawLine(Vec2 from, Vec2 to, float thickness, Color color = kWhite);
    void clear() { m_quads.clear(); }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    std::vector<Quad> m_quads;
};

}  // namespace engine
