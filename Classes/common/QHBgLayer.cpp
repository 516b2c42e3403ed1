/*
 * Shows one picture, centred and scaled to cover the window.
 */
#include "common/QHBgLayer.h"

bool QHBgLayer::initWithTexture(TexturePtr texture) {
    if (!texture) return false;
    const float scale = calculateFillScaleTimes(texture->size());
    m_picture = add(Sprite::create(std::move(texture)), {.at = winCentre(), .scale = scale, .tag = 100});
    return true;
}

float QHBgLayer::calculateFillScaleTimes(Size size) {
    if (size.width <= 0 || size.height <= 0) return 1;
    // The larger ratio leaves no gap: a 500 x 1000 picture in a 1000 x 1500 window gets 2, not
    // 1.5.
    return std::max(winSize().width / size.width, winSize().height / size.height);
}

void QHBgLayer::setBackground(TexturePtr texture) {
    if (m_picture && texture) m_picture->setTexture(std::move(texture));
}
