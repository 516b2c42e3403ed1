#include "host/shell/Window.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <clocale>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/render/GlDevice.h"
#include "host/shell/Display.h"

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

// Buffers off screen, each a framebuffer with colours and a stencil, drawn into in turn.
class Window::Ring {
public:
    Ring(int buffers, PixelSize size) : m_buffers(size_t(buffers)) {
        for (Buffer& buffer : m_buffers) {
            buffer.colors = engine::GlDevice::createTexture(size.width, size.height, nullptr);
            glGenRenderbuffers(1, &buffer.stencil);
            glBindRenderbuffer(GL_RENDERBUFFER, buffer.stencil);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, size.width, size.height);
            glGenFramebuffers(1, &buffer.framebuffer);
            glBindFramebuffer(GL_FRAMEBUFFER, buffer.framebuffer);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, buffer.colors, 0);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, buffer.stencil);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, m_buffers.front().framebuffer);
    }

    ~Ring() {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        for (Buffer& buffer : m_buffers) {
            glDeleteFramebuffers(1, &buffer.framebuffer);
            glDeleteRenderbuffers(1, &buffer.stencil);
            glDeleteTextures(1, &buffer.colors);
        }
    }

    Ring(const Ring&) = delete;
    Ring& operator=(const Ring&) = delete;

    int age() const {
        const long shown = m_buffers[m_next].shownAt;
        return shown == 0 ? 0 : int(m_shown - shown + 1);
    }

    void present() {
        m_buffers[m_next].shownAt = ++m_shown;
        m_next = (m_next + 1) % m_buffers.size();
        glBindFramebuffer(GL_FRAMEBUFFER, m_buffers[m_next].framebuffer);
    }

private:
    struct Buffer {
        GLuint framebuffer = 0;
        GLuint colors = 0;
        GLuint stencil = 0;
        long shownAt = 0;  // the count of frames shown when it was, or 0
    };

    std::vector<Buffer> m_buffers;
    size_t m_next = 0;
    long m_shown = 0;
};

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
    m_age = std::make_unique<SurfaceAge>();
}

Window::~Window() {
    if (m_libraryLoading.valid()) m_libraryLoading.wait();
    m_ring.reset();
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
    if (!m_offscreen) return SDL_GL_SwapWindow(m_window);
    finish();
    if (m_ring) m_ring->present();
}

void Window::finish() { glFinish(); }

int Window::bufferAge() const {
    if (m_ring) return m_ring->age();
    // Off screen nothing is swapped.
    if (m_offscreen) return 1;
    return m_age ? ageToDrawOver(m_age->ask(), m_age->copiesToWindow()) : 0;
}

void Window::drawInTurns(int buffers) {
    if (!m_offscreen) throw std::runtime_error("only frames drawn off screen can take turns in buffers of their own");
    m_ring.reset();
    if (buffers > 1) m_ring = std::make_unique<Ring>(buffers, pixels());
}

engine::Image Window::pixelsShown() const { return m_offscreen ? engine::Image() : shell::pixelsShown(m_window); }

}  // namespace shell
