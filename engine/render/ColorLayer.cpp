/*
 * Splits a colour into an opaque fill and a layer opacity, then draws the content box as one quad
 * faded by the opacity in the draw state.
 */
#include "engine/render/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace engine {

bool ColorLayer::init(Color color) {
    setColor(color.withAlpha(255));
    setOpacity(color.a);
    return true;
}

bool ColorLayer::init(Color color, Size size) {
    setContentSize(size);
    return init(color);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
    const Color color = faded(getColor().withAlpha(255), state.opacity);
    renderer.fillQuad(makeQuad(state.world, {{}, getContentSize()}, color), m_blend);
}

}  // namespace engine
