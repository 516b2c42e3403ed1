// A sprite whose corners keep their shape: a new content size stretches only the edges and the middle.
#pragma once

#include "engine/render/Sprite.h"

namespace engine {

/// The widths of a picture's borders, in pixels.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

class NineSlice : public Sprite {
public:
    static NineSlice* create() { return make<NineSlice>(); }
    /// Until insets are given, each border is a third of the picture.
    static NineSlice* create(const std::string& file) { return make<NineSlice>(file); }
    static NineSlice* create(const std::string& file, Size size);

    void setInsets(const Insets& insets) { m_insets = insets; }
    /// The same, as the part that stretches, in pixels from the picture's top-left corner.
    void setCapInsets(const Rect& middle);
    Insets getInsets() const;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    std::optional<Insets> m_insets;
};

}  // namespace engine
