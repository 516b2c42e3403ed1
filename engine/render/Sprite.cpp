/*
 * Draws a rectangle of a picture as one textured quad over the node's content size. Setting a
 * texture resets the rectangle to the whole picture, and setting the rectangle resets the content
 * size, so any stretching must be set afterwards.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Renderer.h"

namespace engine {

Sprite::Sprite() { setAnchor(anchor::kCentre); }

bool Sprite::init(const std::string& file) {
    setPicture(file);
    return true;
}

bool Sprite::init(TexturePtr texture) {
    setTexture(std::move(texture));
    return true;
}

void Sprite::setPicture(const std::string& file) { setTexture(TextureCache::get(file)); }

void Sprite::setTexture(TexturePtr texture) {
    m_texture = std::move(texture);
    setPictureRect({{}, m_texture ? m_texture->size() : Size()});
}

void Sprite::setPictureRect(const Rect& rect) {
    m_pictureRect = rect;
    setContentSize(rect.size());
}

NodeInfo Sprite::describe() { return {.picture = getPicturePath()}; }

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    drawPart(renderer, state, {{}, getContentSize()}, {0, 0, 1, 1});
}

Vertex Sprite::corner(const DrawState& state, Vec2 local, Vec2 share) const {
    // Flipping moves the corner and leaves its uv alone: at width 100, x 30 goes to 70.
    const Vec2 mirrored{m_flippedX ? width() - local.x : local.x, m_flippedY ? height() - local.y : local.y};
    // Shares count up from the bottom, picture rows down from the top: for a rectangle at y 10, 20
    // high, in a texture 40 high, share 0 gives 0.75.
    const Vec2 uv{(m_pictureRect.x + share.x * m_pictureRect.width) / m_texture->width(),
                  (m_pictureRect.y + (1 - share.y) * m_pictureRect.height) / m_texture->height()};
    return {state.world.apply(mirrored), uv, faded(getColor().withAlpha(255), state.opacity)};
}

void Sprite::drawPart(Renderer& renderer, const DrawState& state, const Rect& area, const Rect& share) const {
    // Needed before corner(), which divides by the texture's size.
    if (!m_texture) return;
    renderer.drawQuad(
        *m_texture,
        {corner(state, area.origin(), share.origin()), corner(state, {area.right(), area.y}, {share.right(), share.y}),
         corner(state, {area.right(), area.top()}, {share.right(), share.top()}),
         corner(state, {area.x, area.top()}, {share.x, share.top()})},
        m_paint);
}

}  // namespace engine
