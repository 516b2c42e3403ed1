// The phone, as far as the library can tell: a window, a writable folder, the Java VM and its services. Play, the
// driver, the benchmark and the tests all go through it. One at a time, used on the thread that made it.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Geometry.h"
#include "host/shell/Activity.h"
#include "host/shell/Home.h"
#include "host/shell/Options.h"
#include "host/shell/Services.h"
#include "host/shell/Window.h"

namespace shell {

class Profile;

class Host : private Foreground {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kFrame = 1.0f / kFramesPerSecond;

    // Loads the library and fills the store, but does not start the game. Throws std::runtime_error with one clear
    // line.
    explicit Host(const Options& options);
    ~Host() override;

    void startGame();
    // Sends the background callback, unless the game has had it, and ends the run.
    void close();
    // Whether the game has ended the run itself.
    bool hasQuit() const;

    // One frame, without drawing. When driven, the clock moves by the same time.
    void step(float seconds = kFrame);
    // So many seconds of frames.
    void run(double seconds);
    // False when nothing has changed since the last picture.
    bool draw(bool always = false);
    // The two halves of drawing: the scene is recorded, and then handed to OpenGL.
    void record();
    bool submit(bool always = false);
    // Draws the frame into a PNG file. Throws std::runtime_error.
    void savePicture(const std::string& path);
    void windowResized();

    // A point is in design points from the bottom-left, a pixel is the window's from the top-left.
    void touchPixel(TouchPhase phase, engine::Vec2 pixel);
    void touch(TouchPhase phase, engine::Vec2 point);
    void wheelAtPixel(engine::Vec2 pixel, float notches);
    void wheel(engine::Vec2 point, float notches);
    // These two run frames between their touches.
    void tap(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.25);
    void back();
    void backspace();
    void type(const std::string& text);

    // From now on every frame and touch is handed to the watcher, which runs it. Null ends that.
    enum class Work { Frame, Touch };
    using Watcher = std::function<void(Work, const std::function<void()>&)>;
    void watch(Watcher watcher) { m_watcher = std::move(watcher); }
    // Runs after every frame from now on. Null ends that.
    void afterEachFrame(std::function<void()> check) { m_afterFrame = std::move(check); }

    void setMinimised(bool minimised);
    bool isMinimised() const { return m_minimised; }
    // Whether a screen of the host's lies over the game.
    bool isCovered() const { return m_covered; }

    // Throws std::runtime_error when the services do not take it.
    void changeSetting(const Setting& setting);
    // The host settings given so far, in order.
    const std::vector<Setting>& settings() const { return m_settings; }

    JNIEnv* env() const { return m_env; }
    Services& services() { return *m_services; }
    Window& window() { return m_window; }
    const std::string& home() const { return m_home.path(); }

private:
    Host(const Options& options, const Profile& profile);

    void fillStore(const Options& options, const Profile& profile);
    void perform(Work kind, const std::function<void()>& work) { m_watcher ? m_watcher(kind, work) : work(); }
    void cover(bool leavesApp) override;
    void uncover() override;
    void updateLifecycle();
    void cancelTouch();
    bool gameIsInFront() const { return !m_covered && !m_minimised; }

    bool m_driven;
    std::string m_package;
    std::vector<Setting> m_settings;
    Home m_home;
    Window m_window;
    JNIEnv* m_env;
    Activity m_activity;
    std::unique_ptr<Services> m_services;
    Watcher m_watcher;
    std::function<void()> m_afterFrame;

    bool m_started = false;
    bool m_minimised = false;
    bool m_covered = false;
    bool m_leftApp = false;
    bool m_paused = false;
    std::optional<engine::Vec2> m_finger;  // in pixels, while it is down
};

// Ends the process without running static destructors, which the VM's threads would race with.
[[noreturn]] void endProcess(int status);

}  // namespace shell
