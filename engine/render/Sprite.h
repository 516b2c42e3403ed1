// A node that shows a picture, stretched to its content size. It anchors at its centre.
#pragma once

#include "engine/render/Paint.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    /// Without a picture, and of size 0.
    static Sprite* create() { return make<Sprite>(); }
    /// Never null: a missing picture gives an empty sprite.
    static Sprite* create(const std::string& file) { return make<Sprite>(file); }
    static Sprite* create(TexturePtr texture) { return make<Sprite>(std::move(texture)); }
    Sprite();
    bool init() { return true; }
    bool init(const std::string& file);
    bool init(TexturePtr texture);

    /// Both reset the content size to the picture's.
    void setPicture(const std::string& file);
    virtual void setTexture(TexturePtr texture);
    /// Null without a picture.
    const TexturePtr& getTexture() const { return m_texture; }
    /// The picture's resolved path; empty without one.
    std::string getPicturePath() const { return m_texture ? m_texture->path() : std::string(); }
    /// Shows only this part, in pixels from the picture's top-left corner, and takes its size.
    void setPictureRect(const Rect& rect);
    Rect getPictureRect() const { return m_pictureRect; }
    /// Its size before any stretching.
    Size getPictureSize() const { return m_pictureRect.size(); }

    /// Mirrors the picture, but not the children.
    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }
    void setBlend(Blend blend) { m_paint.blend = blend; }
    Blend getBlend() const { return m_paint.blend; }
    void setGrey(bool grey) { m_paint.grey = grey; }
    bool isGrey() const { return m_paint.grey; }

    NodeInfo describe() override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    /// A point of the node, showing the given share of the picture's width and height (from its bottom-left).
    Vertex corner(const DrawState& state, Vec2 local, Vec2 share) const;
    /// Stretches a part of the picture, given in shares, over an area of the node.
    void drawPart(Renderer& renderer, const DrawState& state, const Rect& area, const Rect& share) const;
    Paint paint() const { return m_paint; }

private:
    TexturePtr m_texture;
    Rect m_pictureRect;
    Paint m_paint;
    bool m_flippedX = false, m_flippedY = false;
};

}  // namespace engine
