// The window and its OpenGL ES 2 context: on the desktop for play, or off screen for the driver and the tests.
#pragma once

#include <future>
#include <optional>
#include <string>

struct SDL_Window;

namespace shell {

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
    // Whether what was drawn is still there to draw over once it is shown, so that a frame need only draw what changed.
    bool keepsPixels() const;

private:
    std::future<void> m_libraryLoading;
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    bool m_offscreen;
};

}  // namespace shell
