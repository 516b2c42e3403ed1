// A sprite whose picture is drawn off screen from other nodes, one pixel to the point.
#pragma once

#include "engine/render/Sprite.h"

namespace engine {

class RenderTarget : public Sprite {
public:
    static RenderTarget* create(Size size) { return make<RenderTarget>(size); }
    bool init(Size size);

    /// Draws the nodes in order, at once, as if they were its children. The picture is the right way up.
    void capture(const std::vector<Node*>& nodes);
    /// A PNG with alpha. A relative path lies in the writable folder. Answers the full path, or "" on failure.
    std::string saveToFile(const std::string& file) const;

private:
    Size m_targetSize;
};

}  // namespace engine
