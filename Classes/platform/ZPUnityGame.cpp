/*
 * Reports game events and level progress to the host and asks it whether a named test is on.
 * Values go through unchanged and nothing is stored. Playing, leaving and ending a level are
 * separate reports, and none triggers another.
 */
#include "platform/ZPUnityGame.h"

#include "platform/jni/AnalyticsCalls.h"
#include "platform/jni/DeviceCalls.h"

void ZPUnityGame::onGameEvent(const std::string& name, const std::string& json) { onGameEventJni(name, json); }
void ZPUnityGame::onPlayLevel(int level, int previous, const std::string& text) {
    onPlayLevelJni(level, previous, text);
}
void ZPUnityGame::onExitLevel(int level, int previous, const std::string& text) {
    onExitLevelJni(level, previous, text);
}
void ZPUnityGame::onLevelEnd(int level, bool ended, int levelAgain, const std::string& text) {
    onLevelEndJni(level, ended, levelAgain, text);
}
void ZPUnityGame::onUserLevel(int level) { onUserLevelJni(level); }
bool ZPUnityGame::isTestOn(const std::string& name) { return isTestOnJni(name); }
