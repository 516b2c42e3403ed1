// Records a frame as batched quads in design points, and draws it with the current GL context.
#pragma once

#include "engine/render/Paint.h"
#include "engine/render/Texture.h"

#include <functional>
#include <memory>

namespace engine {

class Renderer {
public:
    static Renderer& shared();

    /// The design area is centred in the surface, as large as fits. The surface needs a stencil buffer.
    void setSurface(int pixelWidth, int pixelHeight, Size designSize);
    /// From the surface's pixels (origin top-left) to design points, and back.
    Vec2 toDesign(Vec2 pixel) const;
    Vec2 toPixel(Vec2 point) const;
    float pixelsPerPoint() const;

    void beginFrame();
    /// False when nothing was drawn, so there is nothing to swap: the frame equals the last one, or
    /// there is no GL context.
    bool endFrame();
    /// The next frame is drawn whole, even if unchanged: the window was uncovered, or is about to be read.
    void invalidate();
    /// How many frames ago the pixels were drawn that the surface holds as the next frame is drawn on it: 1 where it
    /// keeps the last frame, 2 or 3 where buffers take turns, 0 where nothing is known of them. Until told otherwise.
    /// Then only what changed over so many frames is drawn again, over the rest, unless that is too much or too old.
    void setSurfaceAge(int frames);
    /// The design area of the frame just ended. Call it before swapping.
    Image readFrame();
    /// The same, once the frame just ended has been drawn again whole over what it left: what drawing only the parts
    /// that changed must have left too.
    Image readWholeFrame();
    /// Draws into a transparent picture of its own, one pixel to the point.
    Image drawOffscreen(Size size, const std::function<void()>& draw);
    /// Frees everything on the GPU. Call it while the context is still current.
    void releaseContext();

    bool hasContext() const;
    /// Whether frames will be drawn: the context is held, or current already and taken by the next frame.
    bool willDraw() const;
    /// Whether some copy of the picture is on the GPU.
    bool holds(const Texture& texture) const;
    /// Of the last frame drawn, as a whole.
    int drawCalls() const;
    int quadsDrawn() const;
    /// How many of its pixels were drawn again: all of the viewport's, or those of the parts that changed.
    long pixelsDrawn() const;

    void drawQuad(const Texture& texture, const Quad& quad, Paint paint = {});
    /// Without a picture: only the corners' positions and colours count.
    void fillQuad(const Quad& quad, Blend blend = Blend::Normal);

    /// What is drawn between these two, once it has been the same for a few frames, is drawn from a picture of itself:
    /// one quad instead of many. The key tells one such subtree from another. Subtrees that mask, clip or blend other
    /// than normally, and those of a few quads, are drawn as they are.
    void beginPicture();
    void endPicture(const void* key);
    /// The subtree is gone, or no longer kept so: its picture goes as soon as no frame can show it.
    void forgetPicture(const void* key);
    /// How many subtrees have a picture, made or in the making.
    int picturesKept() const;

    /// Confines drawing to a rectangle in world space, within any earlier one.
    void pushScissor(const Rect& worldRect);
    void popScissor();

    /// What `drawShape` draws is not shown, but confines drawing until popMask: to its inside, or when
    /// inverted to its outside. Only pixels with more alpha than the threshold count; at 1, all do.
    void pushMask(const std::function<void()>& drawShape, bool inverted, float alphaThreshold);
    void popMask();

private:
    Renderer();
    ~Renderer();

    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace engine
