// The shell's side of the phone's services, which live in Java: their settings, their log of calls, the moment their
// callbacks are delivered and the sheets that they put over the paused game. Used on the engine thread only.
#pragma once

#include <jni.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Node;
}

namespace shell {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct ServiceOptions {
    std::string home;     // the writable folder, ending in "/"
    std::string package;  // the baked package, ending in "/"
    // From --host NAME=VALUE; they hold over host.properties.
    std::vector<std::pair<std::string, std::string>> settings;
    // Under the driver and the tests: links are only recorded, videos and purchases succeed unasked, and callbacks
    // arrive at a repeatable frame.
    bool driven = false;
};

// What the services may ask of the shell.
class Foreground {
public:
    virtual ~Foreground() = default;
    // A host screen opens: the game's frames and input stop. If it leaves the app, the game gets its background
    // callback.
    virtual void cover(bool leavesApp) = 0;
    // It has closed: a game that was in the background comes back (unless the window is minimised) and runs on.
    virtual void uncover() = 0;
};

class Services {
public:
    // Runs once the library is loaded and before the game starts. Throws std::runtime_error on a bad setting.
    Services(JNIEnv* env, const ServiceOptions& options, Foreground& foreground);
    ~Services();

    // False when there is no such setting, or it does not take this value.
    bool set(const std::string& name, const std::string& value);
    // The calls since the last time, as the JSON text [{"method": "...", "args": [...]}, ...].
    std::string takeCalls();

    // Runs before every frame, also while the game is covered or in the background. When driven, every callback that
    // is due has reached the library by the time it returns.
    void update(float seconds);

    // The rest is asked only between cover() and uncover(). Points are design points, origin bottom-left.
    void touch(TouchPhase phase, float x, float y);
    void back();
    // The root of the sheet that is showing, or null. The shell draws it over the game; the driver finds targets in it.
    engine::Node* sheet() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace shell
