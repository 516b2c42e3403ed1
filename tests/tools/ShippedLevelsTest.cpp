// Every table of the baked package is well formed, can be cleared, and lies where its difficulty says.
#include <set>

#include "data/GameConstants.h"
#include "game/board/rules/MatchRule.h"
#include "game/model/LevelTables.h"
#include "support/BoardPicture.h"
#include "support/StageTest.h"
#include "tools/levels/Libraries.h"
#include "tools/levels/Solver.h"

namespace {

using namespace levels;

using ShippedLevels = StageTest;

// Replays the solver's answer, asking the board's own search about every move.
bool isClearable(const BoardGrid& grid, uint32_t vineSeed = 0) {
    // Solver and replay get the same seed, so that the replay meets the board that the solver
    // planned for.
    const auto moves = solve(grid, vineSeed);
    if (!moves) return false;
    Game game(grid, vineSeed);
    for (const Move& move : *moves) {
        std::vector<IntVec2> targets, partners;
        board_rules::canMerge(game.grid(), move.from, targets, partners, true);
        // Replaces the partners from canMerge with those for the one cell that the solver slides
        // to.
        partners = board_rules::partnersAfterSlide(game.grid(), move.from, move.to);
        if (!std::ranges::count(targets, move.to) || !std::ranges::count(partners, move.partner)) return false;
        game.play(move);
    }
    return game.grid().isCleared();
}

// Needs a full board: each number from 1 up exactly four times, no obstacle but the shape's own,
// and a way to clear it.
void expectSound(const Layout& layout) {
    ASSERT_EQ(std::ssize(layout.numbers), layout.shape.rows * layout.shape.cols);
    std::map<int, int> copies;
    std::set<int> families;
    for (size_t i = 0; i < layout.numbers.size(); ++i) {
        // A layout without kinds counts as all 10, the kind that belongs to no family.
        const int kind = layout.kinds.empty() ? 10 : layout.kinds[i];
        if (kind != int(CubeSpecialType::BoxStack)) ++copies[layout.numbers[i]];
        // Kinds 18 to 21 are one family: a board with 10, 18 and 20 gives just Glue.
        if (kind != 10) families.insert(kind >= 18 && kind <= 21 ? int(NewGameTableType::Glue) : kind);
    }
    int expectedNumber = 0;
    // The map is sorted, so its keys must run 1, 2, 3 without a gap: after 1 and 2, a 4 is
    // compared with 3 and fails.
    for (const auto& [number, count] : copies) ASSERT_EQ(std::pair(number, count), std::pair(++expectedNumber, 4));
    const bool obstacles = layout.shape.obstacle > NewGameTableType::Plain;
    // An obstacle board must hold its own family, so one without a single obstacle fails too.
    EXPECT_EQ(families, obstacles ? std::set{int(layout.shape.obstacle)} : std::set<int>{});

    // Only vine boards are tried with several seeds, and each of them must be clearable; the
    // others run once with seed 0.
    const uint32_t trials = layout.shape.obstacle == NewGameTableType::Vine ? kVineTrials : 1;
    for (uint32_t vineSeed = 0; vineSeed < trials; ++vineSeed) EXPECT_TRUE(isClearable(layout.grid(), vineSeed));
}

// Checks a file's tables and answers them by library.
std::map<int, Library> expectSoundFile(const std::string& name, const Shape& shape, size_t leastPerLibrary) {
    std::map<int, Library> libraries;
    // Starting with 0 makes a table id of 0 fail like a repeated one.
    std::set<int> ids{0};
    std::set<std::vector<int>> different;
    for (const LevelTable& table : level_tables::load(name)) {
        SCOPED_TRACE(fmt::format("{} table {}", name, table.tableId));
        EXPECT_TRUE(ids.insert(table.tableId).second && different.insert(table.tables).second);
        if (name.starts_with("nLevel")) {
            EXPECT_TRUE(table.group && table.rate > 0);
        }
        Layout layout{shape, table.tables};
        if (shape.isSpecial())
            layout = {shape, level_tables::numbersOf(table.tables), level_tables::kindsOf(table.tables)};
        expectSound(layout);
        // A failed ASSERT leaves only expectSound, so a bad table is still filed here and the rest
        // of the file is checked.
        libraries[table.libId].push_back(layout);
    }
    // Indexing adds a missing library as an empty one, which then fails for its size of 0.
    for (int lib = 1; lib <= kLibraries; ++lib) EXPECT_GE(libraries[lib].size(), leastPerLibrary) << name;
    return libraries;
}

// The share of random games that end cleared: 960 clears in 30 tables of 40 games each give 0.8.
// The library must not be empty, or this divides 0 by 0.
double clearRate(const Library& library, int gamesEach) {
    // The fixed seed makes the rates repeatable. One generator serves the whole library, so adding
    // or moving a table changes the games of those after it.
    engine::Random dice(99);
    int clears = 0;
    for (const Layout& layout : library) clears += countClears(layout.grid(), gamesEach, dice);
    return double(clears) / double(library.size() * gamesEach);
}

TEST_F(ShippedLevels, TheSolverPlaysByTheSpecialCardsRules) {
    EXPECT_FALSE(isClearable(pictured("1 2 / 2 1")));
    // The gaps would let an ordinary 1 slide beside its twin, so this holds only if cards marked i
    // stay put.
    EXPECT_FALSE(isClearable(pictured("1i . / . 1i")));
    EXPECT_FALSE(isClearable(pictured("2 2 9b 1 9b 1"))) << "no match ever touches the second stack";
    // The 2s end left of the stack and a 4 lies right below it, so both pairs touch it. With it
    // gone the 3s face each other, then the 1s. Without the row of 4s the stack gets one match and
    // stays between them.
    EXPECT_TRUE(isClearable(pictured("1 3 2 2 9b 3 1 / 9s 9s 9s 4 4 9s 9s"))) << "two matches break a stack";
    EXPECT_FALSE(isClearable(pictured("1 3 2 2 9b 3 1"))) << "one does not";
}

// The two limits are clear rates: the first library must reach firstAtLeast, and the last must not
// exceed lastAtMost. playModel picks the row of kFirstGameTables.
struct NormalFile {
    const char* name;
    Shape shape;
    int playModel;
    double firstAtLeast;
    double lastAtMost;
};

class NormalLevels : public StageTest, public testing::WithParamInterface<NormalFile> {};

TEST_P(NormalLevels, AreClearableAndGraded) {
    const NormalFile& file = GetParam();
    const auto libraries = expectSoundFile(fmt::format("{}.txt", file.name), file.shape, 30);
    std::vector<double> rates;
    // The map goes by ascending library id, which makes front() the lowest library and back() the
    // highest.
    for (const auto& [libId, library] : libraries) rates.push_back(clearRate(library, 40));
    EXPECT_GE(rates.front(), file.firstAtLeast);
    EXPECT_LE(rates.back(), file.lastAtMost);
    // Looks for a neighbour that is as high or higher, so the rates must strictly fall: 0.9, 0.6,
    // 0.6 fails.
    EXPECT_EQ(std::ranges::adjacent_find(rates, std::less_equal{}), rates.end()) << testing::PrintToString(rates);

    // Loaded again because the libraries hold layouts without their table ids. The tables of the
    // first games must exist and lie in library 1.
    const auto tables = level_tables::load(fmt::format("{}.txt", file.name));
    for (int id : kFirstGameTables[file.playModel]) {
        const auto table = std::ranges::find(tables, id, &LevelTable::tableId);
        EXPECT_TRUE(table != tables.end() && table->libId == 1) << id;
    }
}

// Shapes are rows, then columns. Both expert files use play model 2, so each must contain that
// model's first tables.
INSTANTIATE_TEST_SUITE_P(, NormalLevels,
                         testing::Values(NormalFile{"easy", {8, 6}, 0, 0.93, 0.45},
                                         NormalFile{"hard", {10, 8}, 1, 0.80, 0.20},
                                         NormalFile{"expert", {12, 10}, 2, 0.55, 0.05},
                                         NormalFile{"expert_v14_g", {12, 9}, 2, 0.55, 0.05}),
                         [](const auto& info) { return info.param.name; });

// Covers 4 types x 2 sets x 3 variants = 24 files. Their clear rates are not compared, so the
// libraries that expectSoundFile returns are dropped.
TEST_F(ShippedLevels, SpecialCardTablesAreClearable) {
    for (int type : {11, 12, 13, 15}) {
        for (const char* set : {"bLevel", "nLevel"}) {
            for (char variant : {'d', 'e', 'f'}) {
                const Shape shape{variant == 'd' ? 10 : 12, variant == 'd' ? 8 : 9, NewGameTableType(type)};
                expectSoundFile(fmt::format("{}_{}_{}.txt", set, type, variant), shape, 3);
            }
        }
    }
}

TEST_F(ShippedLevels, ChallengeAndPostcardTablesAreClearable) {
    // A table carries an easy and a normal layout on the same shape, and both must be sound.
    const auto expectBothLayouts = [](const ActivityNewGamePlayTable& table, const Shape& shape) {
        SCOPED_TRACE(table.tableId);
        expectSound({shape, table.easyTables, table.easyTypes});
        expectSound({shape, table.normalTables, table.normalTypes});
    };
    // The different pairs of obstacle and board size in each library; tables that share a pair
    // count once.
    std::map<int, std::set<std::pair<int, int>>> offers;
    for (const auto& table : level_tables::loadChallengeTables("chanllenge_table_v15_d.txt")) {
        const bool small = table.boardType == 2;
        expectBothLayouts(table, {small ? 10 : 12, small ? 8 : 9, NewGameTableType(table.debuffType)});
        offers[table.libId].insert({table.debuffType, table.boardType});
    }
    const auto modules = level_tables::loadChallengeLibsByTimes("challenge_moudule_v15_d.txt");
    ASSERT_GT(modules.size(), 10u);
    // Modules are keyed by times from 1 without a gap; at() throws on a missing one and so fails
    // the test.
    for (int times = 1; times <= std::ssize(modules); ++times) {
        // A library above 10 must offer five different pairs, and a lower one exactly one. An
        // unknown library gives 0 and fails.
        EXPECT_EQ(offers[modules.at(times)].size(), modules.at(times) > 10 ? 5u : 1u) << times;
    }

    std::set<int> libraries;
    for (const auto& table : level_tables::loadActivityTables("activity_table_v15_d.txt")) {
        // Libraries up to 2 must hold glue boards and the later ones ice; expectSound fails a
        // table with the other family.
        expectBothLayouts(table, {10, 8, table.libId <= 2 ? NewGameTableType::Glue : NewGameTableType::Ice});
        libraries.insert(table.libId);
    }
    EXPECT_EQ(std::ssize(libraries), kLibraries);
}

}  // namespace
