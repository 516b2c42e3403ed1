// Commands about the script itself.
#include <filesystem>

#include "tools/drive/Command.h"
#include "tools/drive/Expectation.h"
#include "tools/drive/Session.h"

namespace drive {
namespace {

void repeat(Session& session, Arguments& arguments, Answer&) {
    const int times = arguments.count();
    std::vector<Line> lines;
    for (const std::string& command : arguments.commands()) {
        // Each command takes on the file and number of the repeat line itself. An include among
        // them therefore still looks in this script's folder.
        lines.push_back({command, session.line().file, session.line().number});
    }
    // The copies are all alike, so "repeat 2 a; b" gives a, b, a, b whichever copy goes in first.
    for (int i = 0; i < times; ++i) session.progress.script.runNext(lines);
}

void include(Session& session, Arguments& arguments, Answer&) {
    // An absolute path replaces the folder when joined to it, so such a path works too.
    const auto folder = std::filesystem::path(session.line().file).parent_path();
    session.progress.script.runNext(readLines(folder / arguments.text()));
}

void expectAnswer(Session& session, Arguments& arguments, Answer&) {
    expect("the answer", session.lastAnswer().members(), arguments);
}

const Commands kCommands = {
    {"repeat", "N COMMAND [; COMMAND]...", "runs the commands N times", repeat},
    {"include", "FILE", "runs the lines of a file, found from this script's folder", include},
    {"expect-answer", "/POINTER [OP] JSON", "checks the last answer that said more than ok", expectAnswer},
};

}  // namespace
}  // namespace drive
