// Shows its children only where its stencil draws or, inverted, only where it does not.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    /// The stencil is placed like a child, but is neither shown nor among the children.
    static ClippingNode* create(Node* stencil = nullptr) { return make<ClippingNode>(stencil); }
    bool init(Node* stencil = nullptr);

    Node* getStencil() const { return m_stencil; }
    void setStencil(Node* stencil);
    void setInverted(bool inverted) { m_inverted = inverted; }
    bool isInverted() const { return m_inverted; }
    /// Only stencil pixels with more alpha than this count. At 1, the default, the stencil's whole area does.
    void setAlphaThreshold(float threshold) { m_alphaThreshold = threshold; }

    void visit(Renderer& renderer, const DrawState& parent) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    Ref<Node> m_stencil;
    bool m_inverted = false;
    float m_alphaThreshold = 1;
};

}  // namespace engine
