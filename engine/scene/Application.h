// The game's side of the life cycle. The host calls the one application that exists.
#pragma once

namespace engine {

class Application {
public:
    Application() { s_current = this; }
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application() {
        if (s_current == this) s_current = nullptr;
    }
    static Application* current() { return s_current; }

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

private:
    static inline Application* s_current = nullptr;
};

}  // namespace engine
