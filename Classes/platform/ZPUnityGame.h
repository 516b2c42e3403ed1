// Tells the host how play is going, and asks it for the tester's switches.
#pragma once

#include <string>

class ZPUnityGame {
public:
    static void onGameEvent(const std::string& name, const std::string& json);
    static void onPlayLevel(int level, int previous, const std::string& text);
    static void onExitLevel(int level, int previous, const std::string& text);
    static void onLevelEnd(int level, bool ended, int levelAgain, const std::string& text);
    static void onUserLevel(int level);
    static bool isTestOn(const std::string& name);
};
