#include "host/shell/Window.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <clocale>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace shell {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

void startVideo(bool offscreen) {
    if (offscreen) {
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Left to itself, SDL falls back to a window that nobody can see.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_APP_NAME, "Varnisk");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("there is no display to open a window on");
}

// Mesa's software rasteriser, which alone reads this, otherwise starts a thread for each processor and wakes them all
// for every frame, and for a few changed rectangles that waking costs more than the drawing it shares out. Four draw a
// whole frame in well under the frame's time. Set before the library loads, and never over the user's own choice.
void askForFewerRasterThreads() { SDL_setenv("LP_NUM_THREADS", "4", 0); }

void askForContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

// The window takes the locale that it is made in for its title's encoding and its input context. It is made after the
// Java VM has set the user's locale, but in the one that the program starts in, as it always was.
class StartingLocale {
public:
    StartingLocale() : m_current(std::setlocale(LC_ALL, nullptr)) { std::setlocale(LC_ALL, "C"); }
    ~StartingLocale() { std::setlocale(LC_ALL, m_current.c_str()); }
    StartingLocale(const StartingLocale&) = delete;
    StartingLocale& operator=(const StartingLocale&) = delete;

private:
    std::string m_current;
};

SDL_Window* createWindow(PixelSize size) {
    const StartingLocale locale;
    return SDL_CreateWindow("Varnisk", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// With the software rasteriser the window's back buffer is memory that nothing has written yet, and the first frame
// would pay for it page by page while it is rasterised. Cleared now, the rasteriser's threads pay for it while the game
// starts. Nothing is shown, and every frame that is drawn whole clears it again.
void touchBackBuffer() {
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glFlush();
}

PixelSize sizeThatFitsDesktop() {
    SDL_Rect desktop{0, 0, 1280, 800};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const float scale = 0.9f * std::min(float(desktop.w) / kPhoneSize.width, float(desktop.h) / kPhoneSize.height);
    return {int(kPhoneSize.width * scale + 0.5f), int(kPhoneSize.height * scale + 0.5f)};
}

}  // namespace

Window::Window(bool offscreen) : m_offscreen(offscreen) {
    startVideo(offscreen);
    askForFewerRasterThreads();
    askForContext();
    // Held for good: what an unloaded driver leaves behind looks like a leak of ours. Should it fail, the window
    // tries again, and says why. SDL keeps its error text for each thread, and lets go of it only when asked.
    m_libraryLoading = std::async(std::launch::async, [] {
        SDL_GL_LoadLibrary(nullptr);
        SDL_TLSCleanup();
    });
}

void Window::open(std::optional<PixelSize> size) {
    m_libraryLoading.get();
    if (!size) size = m_offscreen ? kPhoneSize : sizeThatFitsDesktop();
    m_window = createWindow(*size);
    if (!m_window) fail("no OpenGL ES 2 window could be opened");
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) fail("no OpenGL ES 2 context could be made");
    if (m_offscreen) return;
    SDL_SetWindowMinimumSize(m_window, kPhoneSize.width / 5, kPhoneSize.height / 5);
    SDL_GL_SetSwapInterval(1);
    touchBackBuffer();
}

Window::~Window() {
    if (m_libraryLoading.valid()) m_libraryLoading.wait();
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
}

PixelSize Window::pixels() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(m_window, &size.width, &size.height);
    return size;
}

float Window::density() const {
    int width = 0;
    SDL_GetWindowSize(m_window, &width, nullptr);
    return width > 0 ? float(pixels().width) / float(width) : 1.0f;
}

void Window::setIcon(const std::string& picture) {
    const Surface icon(IMG_Load(picture.c_str()), SDL_FreeSurface);
    if (icon) SDL_SetWindowIcon(m_window, icon.get());
}

void Window::present() {
    if (m_offscreen) {
        finish();
    } else {
        SDL_GL_SwapWindow(m_window);
    }
}

void Window::finish() { glFinish(); }

bool Window::keepsPixels() const {
    // Off screen nothing is swapped. Mesa's software rasteriser shows a frame on X11 by copying it to the window, and
    // draws the next over the same buffer. Elsewhere buffers may take turns, so each frame is drawn whole.
    if (m_offscreen) return true;
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view name = renderer ? renderer : "";
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    return driver == "x11" && (name.starts_with("llvmpipe") || name.starts_with("softpipe"));
}

}  // namespace shell
