// What the display tells of a window: how old the pixels are that its surface holds when the next frame is drawn on
// it, as GLX or EGL says, whichever made the context; and what it shows.
#pragma once

#include <functional>
#include <optional>

#include "engine/render/Image.h"

struct SDL_Window;

namespace shell {

class SurfaceAge {
public:
    // Finds out, with the window's context current, which of the two made it and whether it can tell.
    SurfaceAge();

    // In frames since they were shown: 1 for the last one, 2 where two buffers take turns, 0 where they are undefined;
    // nothing where the surface offers no age.
    std::optional<int> ask() const { return m_ask ? std::optional(m_ask()) : std::nullopt; }
    // Whether the window surely keeps its pixels from one frame to the next, though nothing tells: Mesa's software
    // rasteriser shows a frame through GLX by copying it to the window where the display offers no other way (DRI3).
    bool copiesToWindow() const { return m_copiesToWindow; }

private:
    std::function<int()> m_ask;
    bool m_copiesToWindow = false;
};

// How old the pixels are that the next frame is drawn over, from what the surface answers and whether the window
// copies each frame to itself: 0 where the frame is to be drawn whole. An answer holds, 0 included, which says that
// the pixels are undefined; only where the surface offers no age does the copy road keep what it showed.
int ageToDrawOver(std::optional<int> answer, bool copiesToWindow);

// What the display shows of the window, from its top-left: not what was drawn, but what reached the screen, which
// stands still once the window's copy of it has arrived. Empty unless it is an X11 window on the screen.
engine::Image pixelsShown(SDL_Window* window);

}  // namespace shell
