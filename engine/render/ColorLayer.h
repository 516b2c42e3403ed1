// A layer filled with one colour. The colour's alpha becomes the layer's opacity.
#pragma once

#include "engine/render/Paint.h"
#include "engine/scene/Layer.h"

namespace engine {

class ColorLayer : public Layer {
public:
    /// Window-sized.
    static ColorLayer* create(Color color) { return make<ColorLayer>(color); }
    static ColorLayer* create(Color color, Size size) { return make<ColorLayer>(color, size); }
    bool init(Color color);
    bool init(Color color, Size size);

    void setBlend(Blend blend) { m_blend = blend; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Blend m_blend = Blend::Normal;
};

}  // namespace engine
