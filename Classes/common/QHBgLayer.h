// A screen's background: one picture, scaled to cover the window.
#pragma once

#include "Prelude.h"

class QHBgLayer : public Layer {
public:
    // Null when the picture cannot be loaded.
    static QHBgLayer* layerWithFile(const std::string& picture) { return layerWithTexture(TextureCache::get(picture)); }
    static QHBgLayer* layerWithTexture(TexturePtr texture) { return make<QHBgLayer>(std::move(texture)); }
    bool init(TexturePtr texture) { return initWithTexture(std::move(texture)); }
    bool initWithFile(const std::string& picture) { return initWithTexture(TextureCache::get(picture)); }
    bool initWithTexture(TexturePtr texture);

    static float calculateFillScaleTimes(Size size);

    // The scale stays. A picture that cannot be loaded leaves the old one.
    void setBackground(const std::string& picture) { setBackground(TextureCache::get(picture)); }
    void setBackground(TexturePtr texture);
    TexturePtr getBackgroundTexture() const { return m_picture ? m_picture->getTexture() : nullptr; }

private:
    WeakRef<Sprite> m_picture;
};
