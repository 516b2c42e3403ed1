// Sounds and music by file name. Without a sound device everything is silent, and handles still work.
#pragma once

#include <string>

namespace engine {

class Audio {
public:
    /// Never 0 for a sound that was asked for; every operation ignores 0 and handles that have ended.
    using Handle = unsigned;

    /// The host calls these two. False when there is no device.
    static bool openDevice();
    static void closeDevice();
    /// While the game is in the background the device is let go, so that no thread mixes silence meanwhile.
    /// Sounds that were playing end, but music and looping sounds take up where they were on `wake`.
    static void sleep();
    static void wake();

    static void preload(const std::string& file);
    static Handle play(const std::string& file, bool loop = false, float volume = 1);
    static void stop(Handle handle);
    static void stopAll();
    /// Keeps the position.
    static void pause(Handle handle);
    static void resume(Handle handle);
    static bool isPaused(Handle handle);
    static void setVolume(Handle handle, float volume);
    static float getVolume(Handle handle);
};

}  // namespace engine
