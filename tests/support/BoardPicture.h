// Boards for the rules' tests, drawn as text.
#pragma once

#include <map>
#include <ostream>
#include <sstream>
#include <string>

#include "game/board/rules/Deal.h"

// Rows are parted by "/" and "." is an empty cell. A sign after a number makes the card special: i ice, v vine,
// b box stack, o box, x box lock, s stone, f firework, u flip card, n flip lock, < > ^ _ glue on that side, [ a wall on
// its left, ~ a wall above it.
inline BoardGrid pictured(const std::string& picture, bool wallBlocksSight = false) {
    const std::map<char, int> signs{{'i', 11}, {'v', 12}, {'b', 13}, {'[', 14}, {'~', 16},
                                    {'<', 18}, {'>', 19}, {'^', 20}, {'_', 21}, {'f', 22},
                                    {'u', 23}, {'n', 24}, {'s', 25}, {'o', 26}, {'x', 27}};
    std::vector<int> numbers;
    std::vector<int> kinds;
    BoardMode mode{.wallBlocksSight = wallBlocksSight};
    int rows = 1;
    std::istringstream words(picture);
    for (std::string word; words >> word;) {
        if (word == "/") {
            ++rows;
            continue;
        }
        const bool special = signs.contains(word.back());
        mode.special |= special;
        numbers.push_back(std::atoi(word.c_str()));
        kinds.push_back(special ? signs.at(word.back()) : 10);
    }
    BoardGrid grid(rows, int(numbers.size()) / rows, mode);
    engine::Random fillers(0);  // a picture fills every cell
    board_rules::deal(grid, {numbers, kinds}, fillers);
    return grid;
}

inline void PrintTo(IntVec2 cell, std::ostream* out) { *out << '(' << cell.row << ", " << cell.col << ')'; }
