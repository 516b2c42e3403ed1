#include "tools/drive/Script.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tools/drive/Arguments.h"

namespace drive {
namespace {

// A byte at a time: what has not been run must still be there for the process that follows a restart.
std::optional<Line> readInputLine() {
    Line line;
    char c = 0;
    while (read(STDIN_FILENO, &c, 1) == 1) {
        if (c == '\n') return line;
        line.text += c;
    }
    return line.text.empty() ? std::nullopt : std::optional(line);
}

}  // namespace

std::vector<Line> readLines(const std::string& file) {
    std::ifstream input(file);
    if (!input || std::filesystem::is_directory(file)) throw Failure("cannot read " + file);
    std::vector<Line> lines;
    for (std::string text; std::getline(input, text);) lines.push_back({text, file, int(lines.size()) + 1});
    return lines;
}

std::optional<Line> Script::next() {
    if (waiting.empty()) return readsInput ? readInputLine() : std::nullopt;
    Line line = std::move(waiting.front());
    waiting.pop_front();
    return line;
}

}  // namespace drive
