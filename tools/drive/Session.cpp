/*
 * Runs the script against the game: lines are taken in turn, executed as commands and answered in
 * JSON on standard output. A command fails by throwing Failure, which becomes an answer with ok
 * false; a strict run then ends, any other goes on. Strict runs also compare the boards with their
 * values after each frame, and a difference is kept until the command has finished.
 */
#include "tools/drive/Session.h"

#include <fmt/format.h>

#include <cstdio>

#include "engine/core/Log.h"
#include "game/board/GameMapLayer.h"
#include "host/shell/Json.h"
#include "host/shell/Jvm.h"
#include "tools/drive/Command.h"
#include "tools/shown/ShownBoard.h"

namespace drive {
namespace {

void print(bool ok, const Answer& answer) {
    // Dropping the opening brace lets the members follow "ok": {"a":1} becomes {"ok":true,"a":1},
    // and an empty object leaves just "}", which needs no comma.
    const std::string members = shell::toJson(answer.members()).substr(1);
    fmt::print("{{\"ok\":{}{}{}\n", ok, members == "}" ? "" : ",", members);
    // A restart replaces the process without flushing, so an answer left in the buffer would be
    // lost.
    std::fflush(stdout);
}

void forEachBoard(const Node* node, const std::function<void(const GameMapLayer&)>& visit) {
    if (!node) return;
    if (auto* board = dynamic_cast<const GameMapLayer*>(node)) return visit(*board);
    for (const Ref<Node>& child : node->getChildren()) forEachBoard(child.get(), visit);
}

}  // namespace

void printAnswer(const Answer& answer) { print(true, answer); }

// The parameters hide the members of the same name and have been moved from, hence this->. The
// host is declared after the settings and is built from them.
Session::Session(Settings settings, Progress progress)
    : settings(std::move(settings)), progress(std::move(progress)), host(this->settings.host) {
    // Set before the game starts, so that its first frames are checked too.
    if (this->settings.strict) host.afterEachFrame([this] { checkBoards(); });
    host.startGame();
    host.step();
}

bool Session::run() {
    while (!(progress.failed && settings.strict)) {
        auto line = progress.script.next();
        if (!line) break;
        m_line = std::move(*line);
        try {
            execute();
        } catch (const Failure& failure) {
            reportFailure(failure.what());
        }
    }

    // A failure from here on belongs to no line, and must not be reported at the last one.
    m_line = {};
    try {
        if (!settings.lastShot.empty()) host.savePicture(settings.lastShot);
        requireNothingAmiss();
    } catch (const Failure& failure) {
        reportFailure(failure.what());
    }
    host.close();
    return !progress.failed;
}

void Session::execute() {
    Arguments arguments(m_line.text);
    if (arguments.done()) return;
    const std::string name = arguments.text();
    const auto found = Commands::all().find(name);
    if (found == Commands::all().end()) throw Failure("unknown command " + name + " (--help lists them)");

    Answer answer;
    found->second.run(*this, arguments, answer);
    // Emptying the fault lets checkBoards record again, and keeps the next command from failing
    // for this one.
    if (!m_boardFault.empty()) throw Failure(std::exchange(m_boardFault, {}));
    // Found only after the command has run, so what it did to the game stands.
    if (!arguments.done()) {
        throw Failure(fmt::format("{} is left over; write: {} {}", arguments.rest(), name, found->second.arguments));
    }
    printAnswer(answer);
    if (!answer.members().ObjectEmpty()) m_lastAnswer = std::move(answer);
}

void Session::checkBoards() {
    if (!m_boardFault.empty()) return;
    forEachBoard(engine::runningScene(), [this](const GameMapLayer& board) {
        const auto differences = differencesFromValue(board);
        // No value at all means that the board is not at rest; an empty list means that it agrees.
        if (differences && !differences->empty() && m_boardFault.empty()) {
            m_boardFault = fmt::format("the cards do not show the board: {}", fmt::join(*differences, "; "));
        }
    });
}

void Session::reportFailure(const std::string& error) {
    progress.failed = true;
    Answer answer;
    answer.add("error", error);
    if (!m_line.file.empty()) answer.add("at", fmt::format("{}:{}: {}", m_line.file, m_line.number, m_line.text));
    print(false, answer);
}

std::optional<double> Session::runUntil(const std::function<bool()>& done, double seconds) {
    for (int frames = 0;; ++frames) {
        const double taken = double(frames) / shell::Host::kFramesPerSecond;
        // Asked before the first frame, so a condition that already holds gives 0 and costs no
        // step, and asked once more after the last frame. Time is counted in frames, not by a
        // clock.
        if (done()) return taken;
        if (taken >= seconds) return std::nullopt;
        host.step();
    }
}

const rapidjson::Value& Session::calls() {
    const auto fresh = shell::parseJson(host.services().takeCalls(), "the host's log of calls");
    auto& allocator = m_calls.GetAllocator();
    // takeCalls hands over only what is new, so the calls are gathered here, copied because fresh
    // ends with this function.
    for (const auto& call : fresh.GetArray()) m_calls.PushBack(rapidjson::Value(call, allocator), allocator);
    return m_calls;
}

void Session::requireNothingAmiss() const {
    if (!settings.strict) return;
    const auto missing = engine::missingThings();
    if (!missing.empty()) throw Failure(fmt::format("missing: {}", fmt::join(missing, ", ")));
    if (shell::jniWarnings() > 0) throw Failure("the JNI checks warned");
}

}  // namespace drive
