// The lines that the driver has yet to run: those of a file, or those of standard input as they come.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace drive {

struct Line {
    std::string text;
    std::string file;  // empty for standard input
    int number = 0;
};

// Throws Failure when the file cannot be read.
std::vector<Line> readLines(const std::string& file);

struct Script {
    std::deque<Line> waiting;
    bool readsInput = false;

    std::optional<Line> next();
    void runNext(const std::vector<Line>& lines) { waiting.insert(waiting.begin(), lines.begin(), lines.end()); }
};

}  // namespace drive
