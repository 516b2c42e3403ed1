// What the display tells of a window: how old the pixels are that its surface holds when the next frame is drawn on
// it, as GLX or EGL says, whichever made the context; and what it shows.
#pragma once

#include <functional>

#include "engine/render/Image.h"

struct SDL_Window;

namespace shell {

class SurfaceAge {
public:
    // Finds out, with the window's context current, which of the two made it and whether it can tell.
    SurfaceAge();

    // In frames since they were shown: 1 for the last one, 2 where two buffers take turns; 0 when it cannot tell.
    int ask() const { return m_ask ? m_ask() : 0; }
    // Whether the window surely keeps its pixels from one frame to the next, though nothing tells: Mesa's software
    // rasteriser shows a frame through GLX by copying it to the window where the display offers no other way (DRI3).
    bool copiesToWindow() const { return m_copiesToWindow; }

private:
    std::function<int()> m_ask;
    bool m_copiesToWindow = false;
};

// What the display shows of the window, from its top-left: not what was drawn, but what reached the screen, which
// stands still once the window's copy of it has arrived. Empty unless it is an X11 window on the screen.
engine::Image pixelsShown(SDL_Window* window);

}  // namespace shell
