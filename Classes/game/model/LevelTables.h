// The level-table files of the package, read into records. Damaged files and entries are logged and passed over.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/model/GameTypes.h"

// A table as its file holds it. Cells are card numbers or, in special-card files, cell codes.
struct LevelTable : InitMapTableData {
    std::optional<int> group;  // "lib_num"
    std::optional<int> rate;
};

struct ActivityNewGamePlayTable {
    int tableId = 0;
    int libId = 0;
    std::vector<int> easyTables;
    std::vector<int> easyTypes;
    std::vector<int> normalTables;
    std::vector<int> normalTypes;
};

struct ChallengeNewGamePlayTable : ActivityNewGamePlayTable {
    int boardType = 0;   // play model + 1
    int debuffType = 0;  // a NewGameTableType
};

namespace level_tables {

// A cell code TTNN is the kind TT of a cell followed by its number NN.
std::vector<int> kindsOf(std::vector<int> codes);
std::vector<int> numbersOf(std::vector<int> codes);

// Each takes a configuration name such as "easy.txt".
std::vector<LevelTable> load(const std::string& name);
std::vector<ActivityNewGamePlayTable> loadActivityTables(const std::string& name);
std::vector<ChallengeNewGamePlayTable> loadChallengeTables(const std::string& name);
std::map<int, int> loadChallengeLibsByTimes(const std::string& name);

}  // namespace level_tables
