// One run of the driver: the host with the game in it, the script, and what commands leave for later ones.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/shell/Host.h"
#include "tools/drive/Answer.h"
#include "tools/drive/Script.h"

namespace drive {

struct Settings {
    shell::Options host;
    bool temporaryHome = false;
    // Stop at the first failure, and fail when the game asked for anything that is missing.
    bool strict = false;
    std::string lastShot;
};

// How far a run has come. It outlives a restart of the game.
struct Progress {
    Script script;
    bool failed = false;
    std::map<std::string, double> marks;
    // Stored values as they were, by name, as JSON.
    std::map<std::string, std::string> kept;
};

class Session {
public:
    Session(Settings settings, Progress progress);

    // Runs the script to its end and closes the game; false when a command failed.
    bool run();

    // Runs frames until `done` holds, for so many seconds at most. Gives the seconds taken, or nothing.
    std::optional<double> runUntil(const std::function<bool()>& done, double seconds);
    // The host calls since they were last forgotten, as a JSON array.
    const rapidjson::Value& calls();
    void forgetCalls() { m_calls = rapidjson::Document(rapidjson::kArrayType); }
    // Fails a strict run in which something was missing or a JNI check warned.
    void requireNothingAmiss() const;

    const Line& line() const { return m_line; }
    // That of the last command that had something to say.
    const Answer& lastAnswer() const { return m_lastAnswer; }

    Settings settings;
    Progress progress;
    shell::Host host;

private:
    void execute();
    void reportFailure(const std::string& error);
    // Under --strict, after every frame: each board that has come to rest shows its value. The first fault waits for
    // the command to end.
    void checkBoards();

    Line m_line;
    Answer m_lastAnswer;
    std::string m_boardFault;
    rapidjson::Document m_calls{rapidjson::kArrayType};
};

void printAnswer(const Answer& answer);

}  // namespace drive
