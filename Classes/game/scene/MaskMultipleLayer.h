// A dark overlay with rectangular holes; only touches inside a hole get through. It belongs at the world's origin.
#pragma once

#include "Prelude.h"

class MaskMultipleLayer : public Layer {
public:
    static MaskMultipleLayer* create() { return make<MaskMultipleLayer>(); }
    bool init();

    // One hole for each pair of world points. Lists of different lengths cut none and leave the touch filter as it is.
    void drawRects(const std::vector<Vec2>& topLefts, const std::vector<Vec2>& bottomRights);
    // The overlay stays dark, and lets every touch through.
    void clearRects();

private:
    ShapeNode* m_stencil = nullptr;
    Layer* m_touchLayer = nullptr;
};
