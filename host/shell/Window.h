// The window and its OpenGL ES 2 context: on the desktop for play, or off screen for the driver and the tests.
#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Image.h"

struct SDL_Window;

namespace shell {

class SurfaceAge;

struct PixelSize {
    int width = 0;
    int height = 0;
};

inline constexpr PixelSize kPhoneSize{750, 1334};

class Window {
public:
    // Finds the display, and starts loading the OpenGL library on a thread of its own: that takes longer than anything
    // else before the first frame, so the caller goes on meanwhile, and `open` waits for it. Throws
    // std::runtime_error when there is no display.
    explicit Window(bool offscreen);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens the window, without a size in a phone's shape, and makes its context current on the calling thread, where
    // every later call must come from. Throws std::runtime_error when there is no window or no context.
    void open(std::optional<PixelSize> size);

    PixelSize pixels() const;
    // Pixels for each unit of the mouse's position: more than 1 on a dense screen.
    float density() const;
    void setIcon(const std::string& picture);
    // Shows what was drawn, at the display's next refresh. Off screen, where swapping does nothing, it waits until
    // the frame is drawn, as a display that takes it would: frames left unfinished keep their commands and vertices
    // in the driver, and pile up without end.
    void present();
    // Waits until the drawing is done.
    void finish();
    // How many frames ago the pixels were shown that the surface holds as the next frame is drawn on it: 1 where it
    // keeps the last frame, as off screen; 0 where that is not known, and the frame is to be drawn whole.
    int bufferAge() const;
    bool isOffscreen() const { return m_offscreen; }
    // Off screen, from now on each frame is drawn into the next of so many buffers, over the frame drawn into it so
    // many frames before, as where a display's buffers take turns. 1 goes back to the surface's own, which then holds
    // what it held before: the next frame must be drawn whole.
    void drawInTurns(int buffers);
    // What the display shows of the window, from its top-left, once all that was sent to it has arrived. Empty off
    // screen.
    engine::Image pixelsShown() const;

private:
    class Ring;

    std::future<void> m_libraryLoading;
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    bool m_offscreen;
    std::unique_ptr<SurfaceAge> m_age;
    std::unique_ptr<Ring> m_ring;
};

}  // namespace shell
