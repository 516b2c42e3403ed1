#include "host/shell/Desktop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "host/shell/Host.h"

namespace shell {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

// A stall, such as a suspended machine, must not reach the game as one huge frame.
constexpr float kLongestStep = 0.25f;
// Where vsync is on it has done the waiting by then; where it is not, this keeps the loop from spinning.
constexpr Seconds kShortestDrawnFrame{1.0f / 125};
// A picture that has stood still for so many frames gets only a few a second, until it moves or there is input.
constexpr int kFramesUntilRest = 30;
constexpr int kRestingFrameMs = 100;

class Desktop {
public:
    explicit Desktop(Host& host) : m_host(host) {}

    void run() {
        SDL_StartTextInput();
        for (auto last = Clock::now(); m_open && !m_host.hasQuit();) {
            const auto now = Clock::now();
            float elapsed = std::min(Seconds(now - std::exchange(last, now)).count(), kLongestStep);
            // The time at rest passed before the input that ends it, and must not cut short what that input starts.
            if (isResting() && SDL_PollEvent(nullptr)) m_host.step(std::exchange(elapsed, 0));
            for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
            m_host.step(elapsed);
            showAndWait(now);
        }
    }

private:
    bool isResting() const { return m_stillFrames >= kFramesUntilRest; }

    void showAndWait(Clock::time_point frameStart) {
        if (!m_open) return;
        if (m_host.isMinimised()) {
            // Nothing runs in the background: the game is told, and sleeps until the window comes back.
            SDL_WaitEvent(nullptr);
        } else if (m_host.draw(std::exchange(m_exposed, false))) {
            m_stillFrames = 0;
            m_host.window().present();
            const bool synced = SDL_GL_GetSwapInterval() != 0;
            std::this_thread::sleep_until(frameStart + (synced ? kShortestDrawnFrame : Seconds(Host::kFrame)));
        } else if (isResting()) {
            SDL_WaitEventTimeout(nullptr, kRestingFrameMs);
        } else {
            ++m_stillFrames;
            std::this_thread::sleep_until(frameStart + Seconds(Host::kFrame));
        }
    }

    void handle(const SDL_Event& event) {
        m_stillFrames = 0;
        switch (event.type) {
            case SDL_QUIT: m_open = false; break;
            case SDL_WINDOWEVENT: handleWindow(event.window); break;
            case SDL_MOUSEBUTTONDOWN: handleButton(event.button, TouchPhase::Began); break;
            case SDL_MOUSEBUTTONUP: handleButton(event.button, TouchPhase::Ended); break;
            case SDL_MOUSEMOTION: m_host.touchPixel(TouchPhase::Moved, pixel(event.motion.x, event.motion.y)); break;
            case SDL_MOUSEWHEEL:
                m_host.wheelAtPixel(pixel(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
                break;
            case SDL_KEYDOWN: handleKey(event.key); break;
            case SDL_TEXTINPUT: m_host.type(event.text.text); break;
            default: break;
        }
    }

    void handleWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: m_host.windowResized(); break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: m_host.setMinimised(true); break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: m_host.setMinimised(false); break;
            default: break;
        }
        m_exposed = true;
    }

    void handleButton(const SDL_MouseButtonEvent& event, TouchPhase phase) {
        if (event.button == SDL_BUTTON_LEFT) m_host.touchPixel(phase, pixel(event.x, event.y));
    }

    void handleKey(const SDL_KeyboardEvent& event) {
        const SDL_Keycode key = event.keysym.sym;
        if (key == SDLK_BACKSPACE) m_host.backspace();
        if (event.repeat) return;
        if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) m_host.back();
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER) m_host.type("\n");
    }

    engine::Vec2 pixel(int x, int y) const { return engine::Vec2{float(x), float(y)} * m_host.window().density(); }

    Host& m_host;
    bool m_open = true;
    bool m_exposed = true;
    int m_stillFrames = 0;
};

}  // namespace

void runOnDesktop(Host& host) { Desktop(host).run(); }

}  // namespace shell
