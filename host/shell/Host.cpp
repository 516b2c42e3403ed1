/*
 * Runs the game inside a Java VM on the desktop, standing in for the phone around it. Construction
 * brings up the VM, the window, the library, the store and the services in that order; startGame,
 * step, draw and close then carry the game through its life. Input goes either to the game or to
 * the services' sheet that covers it. Minimising and covering both meet in updateLifecycle, which
 * tells the game only of real changes between paused and running. A driven host also controls the
 * clock and the random seed, so that its runs can be repeated.
 */
#include "host/shell/Host.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/core/Worker.h"
#include "engine/jni/Jni.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/storage/Store.h"
#include "engine/text/Fonts.h"
#include "host/shell/Heap.h"
#include "host/shell/Jvm.h"
#include "host/shell/Paths.h"
#include "host/shell/Profile.h"
#include "sdk/Clock.h"
#include "sdk/DeviceInfoManager.h"

// Null unless the program runs under ASan.
extern "C" [[gnu::weak]] void __lsan_do_leak_check();

namespace shell {
namespace {

using engine::Renderer;
using engine::Vec2;

// The clock is set first, since a profile's times are relative to it.
Profile prepareRun(const Options& options) {
    // Set before the bulk of the loading, so that freed memory is already kept while it goes on.
    keepFreedMemory();
    if (options.driven) plinvo::Clock::set(options.clock);
    engine::seedRandom(options.driven ? options.seed : std::random_device()());
    if (options.driven || !options.language.empty()) {
        plinvo::DeviceInfoManager::getInstance()->setLocale(options.language);
    }
    return Profile(options.profile);
}

std::string findPackage(const std::string& given) {
    std::string folder = given.empty() ? paths::package() : given;
    if (!folder.ends_with('/')) folder += '/';
    std::error_code error;
    // A folder that cannot be read sets the error, and is reported like an empty one.
    if (std::filesystem::is_empty(folder, error) || error) {
        throw std::runtime_error("the game package is missing from " + folder + " (./play bakes it)");
    }
    return folder;
}

}  // namespace

// Delegating makes prepareRun finish before any member is built.
Host::Host(const Options& options) : Host(options, prepareRun(options)) {}

Host::Host(const Options& options, const Profile& profile)
    : m_driven(options.driven),
      m_package(findPackage(options.package)),
      m_settings(profile.hostSettings()),
      m_home(options.home),
      m_window(options.driven && !options.onScreen),
      m_env(startJvm(paths::javaClasses(), options.checkJni)),
      m_activity(m_env) {
    // The window's library has been loading meanwhile. The window opens before the game's library loads, so that the
    // game never runs without one.
    m_window.open(options.size);
    // Nothing changes the locale after this: the VM has set it and the window has been made.
    engine::Fonts::readConfigurationAhead();
    m_activity.load();
    // The library is loaded only once, so each host hands it the VM again: the game reaches a host only while one runs.
    JavaVM* vm = nullptr;
    m_env->GetJavaVM(&vm);
    engine::jni::setJavaVM(vm);
    // Comes before fillStore, which looks at the saved values to decide whether the folder is new.
    if (!m_activity.call<bool>("openFolders", m_package, home())) {
        throw std::runtime_error("the saved game in " + home() + " cannot be opened");
    }
    fillStore(options, profile);
    m_settings.insert(m_settings.end(), options.hostSettings.begin(), options.hostSettings.end());
    Foreground& foreground = *this;
    m_services = std::make_unique<Services>(m_env, ServiceOptions{home(), m_package, m_settings, m_driven}, foreground);
    if (!m_driven) m_window.setIcon(m_package + "icon.png");
    Renderer::shared().setSurfaceAge(m_window.bufferAge());
    // No resize event has come yet, so the game is told the first size here.
    windowResized();
}

Host::~Host() {
    // The services go first, while the VM is still set. The members, the window among them, are
    // destroyed only after this body, so the renderer lets go of its context before the window
    // closes.
    m_services.reset();
    engine::jni::setJavaVM(nullptr);
    Renderer::shared().releaseContext();
}

void Host::fillStore(const Options& options, const Profile& profile) {
    // In play, a profile only seeds a new folder: it never writes over someone's progress.
    if (m_driven || engine::Store::shared().values().empty()) profile.install();
    for (const auto& [key, json] : options.storedValues) storeJson(key, json);
}

void Host::startGame() {
    if (!m_activity.call<bool>("start")) throw std::runtime_error("the game could not start");
    // Until this is set, updateLifecycle notes changes but sends the game none.
    m_started = true;
}

void Host::close() {
    // Sends the game its pause before the end, unless it is paused already or has ended by itself.
    if (!hasQuit()) setMinimised(true);
    m_activity.call("destroy");
}

bool Host::hasQuit() const { return engine::Director::shared().hasEnded(); }

// Advances everything by one frame. The services are updated even while the game is covered or
// minimised; the game itself moves only when it is in front.
void Host::step(float seconds) {
    if (m_driven) {
        plinvo::Clock::advance(seconds);
        // Work on other threads is finished before each driven frame, so its results do not arrive
        // a frame earlier or later from run to run.
        engine::waitForWorkers();
    }
    perform(Work::Frame, [&] {
        m_services->update(seconds);
        if (gameIsInFront() && !hasQuit()) m_activity.call("step", seconds);
    });
    if (m_afterFrame) m_afterFrame();
}

void Host::run(double seconds) {
    // Rounds to the nearest whole frame, so less than half a frame runs none.
    for (long frames = std::lround(seconds * kFramesPerSecond); frames > 0; --frames) step();
}

// The answer tells whether there is a new picture: the desktop loop presents on true and counts a
// still frame on false.
bool Host::draw(bool always) {
    record();
    return submit(always);
}

void Host::record() {
    m_activity.call("beginPicture");
    if (engine::Node* sheet = m_services->sheet()) sheet->visit(Renderer::shared(), {});
}

bool Host::submit(bool always) {
    // Asked anew for each frame, since the age depends on which buffer comes up next.
    Renderer::shared().setSurfaceAge(m_window.bufferAge());
    return m_activity.call<bool>("finishPicture", always);
}

void Host::savePicture(const std::string& path) {
    // Forced, because an unchanged picture might otherwise not be drawn before it is read back.
    draw(true);
    std::error_code reportedBelow;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), reportedBelow);
    if (!Renderer::shared().readFrame().savePng(path)) throw std::runtime_error("cannot write " + path);
}

void Host::windowResized() {
    const PixelSize size = m_window.pixels();
    m_activity.call("surfaceChanged", size.width, size.height);
}

// Follows a single finger, in window pixels. A touch counts only from a Began that was accepted:
// after one outside the design area, or while minimised, m_finger stays empty and the moves and
// the end that follow are dropped.
void Host::touchPixel(TouchPhase phase, Vec2 pixel) {
    const Vec2 point = Renderer::shared().toDesign(pixel);
    if (phase == TouchPhase::Began) {
        // A finger that never came up is ended first, so that whoever receives touches never sees
        // two beginnings in a row.
        cancelTouch();
        if (m_minimised || !engine::Rect({}, engine::winSize()).contains(point)) return;
    } else if (!m_finger) {
        return;
    }

    const bool staysDown = phase == TouchPhase::Began || phase == TouchPhase::Moved;
    // Updated before the touch is delivered, since its handler may call cover, which cancels the
    // finger. After Ended there is then nothing left to cancel.
    m_finger = staysDown ? std::optional(pixel) : std::nullopt;
    if (m_covered) {
        // The sheet takes design points, while the game gets pixels.
        m_services->touch(phase, point.x, point.y);
    } else {
        perform(Work::Touch, [&] { m_activity.call("touch", static_cast<int>(phase), pixel.x, pixel.y); });
    }
}

void Host::touch(TouchPhase phase, Vec2 point) { touchPixel(phase, Renderer::shared().toPixel(point)); }

void Host::cancelTouch() {
    if (m_finger) touchPixel(TouchPhase::Cancelled, *m_finger);
}

void Host::wheelAtPixel(Vec2 pixel, float notches) {
    if (gameIsInFront()) m_activity.call("wheel", pixel.x, pixel.y, notches);
}

void Host::wheel(Vec2 point, float notches) { wheelAtPixel(Renderer::shared().toPixel(point), notches); }

void Host::tap(Vec2 point) {
    touch(TouchPhase::Began, point);
    step();
    touch(TouchPhase::Ended, point);
    step();
}

void Host::drag(Vec2 from, Vec2 to, double seconds) {
    // At least one move is made, however short the drag. Four frames move the finger to 25, 50, 75
    // and 100 percent of the way and take six steps in all, one of them with the finger resting at
    // the end.
    const long frames = std::max(1L, std::lround(seconds * kFramesPerSecond));
    touch(TouchPhase::Began, from);
    for (long frame = 1; frame <= frames; ++frame) {
        step();
        touch(TouchPhase::Moved, mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    step();
    touch(TouchPhase::Ended, to);
    step();
}

void Host::back() {
    if (gameIsInFront()) {
        m_activity.call("back");
    } else if (!m_minimised) {
        m_services->back();
    }
}

void Host::backspace() {
    if (gameIsInFront()) m_activity.call("deleteBackward");
}

void Host::type(const std::string& text) {
    if (gameIsInFront()) m_activity.call("insertText", text);
}

void Host::changeSetting(const Setting& setting) {
    if (!m_services->set(setting.first, setting.second)) {
        throw std::runtime_error("the host has no setting " + setting.first + " that takes \"" + setting.second + "\"");
    }
    m_settings.push_back(setting);
}

void Host::setMinimised(bool minimised) {
    // Cancelled before the pause goes out, so that the game hears of it while still running.
    if (minimised) cancelTouch();
    m_minimised = minimised;
    updateLifecycle();
}

void Host::cover(bool leavesApp) {
    // Must come before m_covered is set, or the sheet would get the cancellation of a touch that
    // began in the game.
    cancelTouch();
    m_covered = true;
    m_leftApp = leavesApp;
    updateLifecycle();
}

void Host::uncover() {
    // The finger was on the sheet that is going away. It is forgotten without a cancellation, and
    // its remaining moves and its end are ignored.
    m_finger.reset();
    m_covered = m_leftApp = false;
    updateLifecycle();
}

void Host::updateLifecycle() {
    // Being covered alone does not pause. With two reasons at once, the game is paused once and
    // resumes only when both are gone: restoring the window while m_leftApp holds changes nothing.
    const bool paused = m_minimised || m_leftApp;
    // The exchange comes first, so the state is noted even before the game has started.
    if (std::exchange(m_paused, paused) == paused || !m_started) return;
    m_activity.call(paused ? "pause" : "resume");
    if (paused) releaseFreedMemory();
}

void endProcess(int status) {
    // _Exit flushes no streams and runs no exit handlers, so the output is written out here and
    // the leak check, which normally runs at exit, is called by hand. A failed run skips the
    // check.
    std::fflush(nullptr);
    if (status == 0 && __lsan_do_leak_check) __lsan_do_leak_check();
    std::_Exit(status);
}

}  // namespace shell
