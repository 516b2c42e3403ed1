/*
 * Draws its children through a mask made from a stencil node. The stencil is not among the
 * children, so it is sent on and off the stage by hand, either with this node or when it is
 * swapped while on stage.
 */
#include "engine/effects/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

bool ClippingNode::init(Node* stencil) {
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    if (m_stencil) {
        m_stencil->keepForFrame();
        if (isOnStage()) m_stencil->exitStage();
    }
    m_stencil = stencil;
    if (m_stencil && isOnStage()) m_stencil->enterStage();
}

void ClippingNode::onEnter() {
    if (m_stencil) m_stencil->enterStage();
}

void ClippingNode::onExit() {
    if (m_stencil) m_stencil->exitStage();
}

void ClippingNode::visit(Renderer& renderer, const DrawState& parent) {
    if (!isVisible()) return;
    const DrawState state = stateUnder(parent);
    const auto drawStencil = [&] {
        // Fading the node must not wear its stencil away.
        if (m_stencil) m_stencil->visit(renderer, {.world = state.world});
    };
    // Each push needs its pop, so nothing may return between the two.
    renderer.pushMask(drawStencil, m_inverted, m_alphaThreshold);
    visitContent(renderer, state);
    renderer.popMask();
}

}  // namespace engine
