// The driver: the real library under the real host, off screen, on a virtual clock, told what to do by a script.
#include <fmt/core.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "host/shell/Json.h"
#include "tools/drive/Command.h"
#include "tools/drive/Restart.h"
#include "tools/drive/Screens.h"
#include "tools/drive/Session.h"
#include "tools/drive/Switches.h"

namespace drive {
namespace {

// Turns the command line, and any options on the script's first line, into Settings and a Script,
// then runs them in a Session and exits with 0 on success or 1 on failure. main first tries to
// resume a run that a restart interrupted, and calls prepare() only when there is none. Settings
// stay outside the session because finish() needs them on every path, errors included, to know
// whether the writable folder is a temporary one to delete.
constexpr char kUsage[] = R"(Usage: drive [OPTION]... [SCRIPT]
Runs the commands of SCRIPT, or of standard input, and answers each with a line of JSON.
A script whose first line is "#! OPTION..." gives its own options; those given here hold over them.

  --home DIR          the writable folder, instead of a new temporary one
  --package DIR       the game's package, instead of the one built beside the driver
  --profile NAME      start as the saved player tools/profiles/NAME.json
  --set KEY=JSON      then store this value; may be repeated
  --host NAME=VALUE   a host setting; may be repeated
  --seed N            for the game's random numbers (1)
  --clock TIME        the local time at the start (2026-12-26T12:00)
  --zone TZ           the time zone (UTC)
  --size WxH          the screen, in pixels (750x1334)
  --window            in a window on the display, rather than off screen
  --language CODE     the device's language (en)
  --switch FEATURE    turn on what this version has off: contest, hammer or auto-merge
  --strict            stop at the first failure; fail when anything is missing, a JNI check warns or a board
                      at rest shows other than its value, or a card off its cell's centre
  --shot FILE.png     draw the last frame
)";

// What one reading of the options gathers. An empty script means standard input, and assigning {}
// brings back the defaults, which prepare() relies on before it reads a script's own options.
struct Request {
    Settings settings;
    std::string script;
    std::string clock = "2026-12-26T12:00";
    std::string zone = "UTC";
    bool help = false;
};

void printHelp() {
    fmt::print("{}\nCommands:\n", kUsage);
    for (const auto& [name, command] : Commands::all()) {
        // Padding the name and its arguments to 44 columns lines up the purposes.
        fmt::print("  {:<44} {}\n", name + " " + command.arguments, command.purpose);
    }
    fmt::print("\nScreens to open:\n");
    for (const auto& screen : Screens::all()) fmt::print("  {}\n", screen.first);
}

// Adds to the request rather than replacing it, so a second call over the same request overrides
// single values, while values from --set pile up in the order read.
void readOptions(std::vector<std::string> words, Request& request) {
    Settings& settings = request.settings;
    for (shell::OptionReader reader(std::move(words)); !reader.done();) {
        if (reader.takeCommon(settings.host)) continue;
        if (reader.take("--set")) {
            const auto& [key, json] = settings.host.storedValues.emplace_back(reader.setting());
            // The parsed result is dropped: this only checks the JSON while the key is at hand for
            // the message.
            shell::parseJson(json, "the value of " + key);
        } else if (reader.take("--package")) {
            settings.host.package = reader.value();
        } else if (reader.take("--seed")) {
            // Goes through a signed integer because converting a negative double straight to
            // unsigned is undefined. A seed of -1 becomes 4294967295 where unsigned has 32 bits.
            settings.host.seed = unsigned(int64_t(Arguments(reader.value()).number()));
        } else if (reader.take("--clock")) {
            request.clock = reader.value();
        } else if (reader.take("--zone")) {
            request.zone = reader.value();
        } else if (reader.take("--switch")) {
            switchOn(reader.value());
        } else if (reader.take("--window")) {
            settings.host.onScreen = true;
        } else if (reader.take("--strict")) {
            settings.strict = settings.host.checkJni = true;
        } else if (reader.take("--shot")) {
            settings.lastShot = reader.value();
        } else if (reader.take("--help")) {
            request.help = true;
        } else if (std::string script = reader.operand(); request.script.empty()) {
            request.script = std::move(script);
        } else {
            throw Failure("one script at a time");
        }
    }
}

// Tries the fullest format first and accepts one only if it uses up the whole text.
// "2026-12-26T12:00" fails the first for want of seconds and fits the second; a date alone means
// midnight, since the other fields start at zero.
double parseClock(const std::string& text) {
    for (const char* format : {"%Y-%m-%dT%H:%M:%S", "%Y-%m-%dT%H:%M", "%Y-%m-%d"}) {
        std::tm time{};
        const char* end = strptime(text.c_str(), format, &time);
        // Leaves it to mktime to work out whether daylight saving holds at that time in the chosen
        // zone.
        time.tm_isdst = -1;
        if (end && !*end) return double(std::mktime(&time));
    }
    throw Failure("--clock takes a time such as 2026-12-26T12:00, not " + text);
}

// False when there is nothing to run.
bool prepare(const std::vector<std::string>& words, Settings& settings, Script& script) {
    Request request;
    readOptions(words, request);
    if (request.help) {
        printHelp();
        return false;
    }

    script.readsInput = request.script.empty();
    if (!script.readsInput) script.runNext(readLines(request.script));
    if (!script.waiting.empty() && script.waiting.front().text.starts_with("#!")) {
        // The first reading was needed to find the script. Starting afresh, the script's options
        // go in first and the command line's after them, so the latter win and no --set value is
        // stored twice.
        request = {};
        readOptions(Arguments(script.waiting.front().text.substr(2)).words(), request);
        readOptions(words, request);
    }

    // Must come before parseClock(), whose mktime reads the text as local time in this zone.
    setenv("TZ", request.zone.c_str(), 1);
    tzset();
    settings = request.settings;
    settings.host.clock = parseClock(request.clock);
    // Noted before the folder is filled in, as afterwards a temporary home looks like one that was
    // given.
    settings.temporaryHome = settings.host.home.empty();
    if (settings.temporaryHome) settings.host.home = shell::Home::makeTemporaryFolder();
    return true;
}

// Ends the process itself, so main's Session is not destroyed on the way out. A folder that cannot
// be removed does not alter the exit status.
[[noreturn]] void finish(const Settings& settings, bool passed) {
    std::error_code ignored;
    if (settings.temporaryHome) std::filesystem::remove_all(settings.host.home, ignored);
    shell::endProcess(passed ? 0 : 1);
}

}  // namespace
}  // namespace drive

int main(int argc, char** argv) {
    using namespace drive;
    Settings settings;
    try {
        Progress progress;
        // The order matters: a resumed run brings its own settings and progress, so the command
        // line is not read again.
        if (!resumeAfterRestart(settings, progress) && !prepare({argv + 1, argv + argc}, settings, progress.script)) {
            return 0;
        }
        settings.host.driven = true;
        Session session(settings, std::move(progress));
        finish(settings, session.run());
    } catch (const std::exception& error) {
        fmt::print(stderr, "drive: {}\n", error.what());
        finish(settings, false);
    }
}
