// GameDataMgr's readers of the packaged tables.
#include "Prelude.h"
#include "data/GameDataMgr.h"
#include "data/GameDataService.h"
#include "rules/QHUtilities.h"

namespace {

// Despite its extension the file holds a JSON array and goes through GetArrayDataJson like the
// other tables.
constexpr char kDailyTable[] = "Data/DailyMatrix.txt";
// Both the size of the first box and the growth from one box to the next, so boxes take 5, 10, 15
// words and so on.
constexpr int kWordsPerBoxStep = 5;

// Signed on purpose: nearestRow subtracts 1, and for an empty table that has to give -1 rather
// than wrap round to a huge index.
int rowCount(const json::Value& table) { return static_cast<int>(json::items(table).size()); }
// Takes a number that counts from 1. Callers that pass this check subtract 1 to get the row index.
bool hasRow(const json::Value& table, int number) { return number >= 1 && number <= rowCount(table); }

// Clamps instead of failing: with 3 rows, index -2 gives row 0 and index 7 gives row 2. The result
// refers into the table, so the document must outlive it.
const json::Value& nearestRow(const json::Value& table, int index) {
    return json::at(table, std::max(0, std::min(index, rowCount(table) - 1)));
}

int stageOf(const json::Value& level) { return json::getInt(level, "stage"); }
int jigsawOf(const json::Value& level) { return json::getInt(level, "jigsaw"); }
int idOf(const json::Value& level) { return json::getInt(level, "levelId"); }

// The two scalar overloads choose the conversion by the field's type. They must stay above the
// array template, whose element calls would not find them if they were declared later.
void fill(int& field, const json::Value& value) { field = json::asInt(value); }
void fill(float& field, const json::Value& value) { field = json::asFloat(value); }

// The field's length decides how many values are read, not the JSON array's, so surplus values in
// the table are ignored.
template <class T, size_t N>
void fill(std::array<T, N>& fields, const json::Value& values) {
    for (size_t i = 0; i < N; ++i) fill(fields[i], json::at(values, static_cast<int>(i)));
}

}  // namespace

BrLevelData BrLevelData::createBrLevel(int levelId, int stage, std::string guanka, int jigsaw) {
    // Designated initialisers have to follow the order in which the fields are declared, which is
    // not the order of the parameters. Naming them keeps the three ints from being mixed up.
    return {.levelId = levelId, .jigsaw = jigsaw, .stage = stage, .guanka = std::move(guanka)};
}

// Replaces the whole record, so a field that is not among the four arguments falls back to its
// default.
void BrLevelData::initBrLevel(int newLevelId, int newStage, std::string newGuanka, int newJigsaw) {
    *this = createBrLevel(newLevelId, newStage, std::move(newGuanka), newJigsaw);
}

// The fourth argument is accepted but not used; the cells come from the comma-separated text
// alone.
DailyLevelData::DailyLevelData(int puzzleIndex, std::string puzzleName, std::string puzzleCategory,
                               const std::string& /*listText*/, const std::string& cellText)
    : index(puzzleIndex), name(std::move(puzzleName)), category(std::move(puzzleCategory)) {
    QHUtilities::SplitString(cellText, cells, ",");
}

rapidjson::Document GameDataMgr::GetArrayDataJson(const std::string& path) const {
    json::Document table = json::parse(Files::read(path));
    // An object can parse without error and still have no rows, so it is turned into the same null
    // root as other unusable content.
    if (!table.IsArray()) table.SetNull();
    return table;
}

rapidjson::Document GameDataMgr::GetDiffInfoJson() const { return GetArrayDataJson("xdata/DiffInfo.json"); }
rapidjson::Document GameDataMgr::GetEndlessJson() const { return GetArrayDataJson("xdata/endlessinfo.json"); }
rapidjson::Document GameDataMgr::GetStatisJson() const { return GetArrayDataJson("xdata/Statisinfo.json"); }
rapidjson::Document GameDataMgr::GetLeveBaseDataJson() const { return GetArrayDataJson("Data/LevelBaseData.json"); }
rapidjson::Document GameDataMgr::GetStageBaseDataJson() const { return GetArrayDataJson("Data/StageBaseData.json"); }

WeightData GameDataMgr::GetWeightData(int index) const {
    const json::Document table = GetArrayDataJson("xdata/WeightInfo.json");
    WeightData weights{};
    // The document is a named local because the row refers into it; a temporary would be gone
    // before the values were copied.
    fill(weights, json::member(nearestRow(table, index), "links"));
    return weights;
}

DifficultyData GameDataMgr::GetDifficultyData(int index) const {
    const json::Document table = GetEndlessJson();
    const json::Value& row = nearestRow(table, index);
    DifficultyData data;
    // Values are matched by key, not by position, and each key is spelt exactly like its field,
    // capitals included. A new field needs a line of its own here.
    fill(data.random, json::member(row, "random"));
    fill(data.random1, json::member(row, "random1"));
    fill(data.Min, json::member(row, "Min"));
    fill(data.initmax, json::member(row, "initmax"));
    fill(data.link_2, json::member(row, "link_2"));
    fill(data.link_3, json::member(row, "link_3"));
    fill(data.link_33, json::member(row, "link_33"));
    fill(data.link_4, json::member(row, "link_4"));
    fill(data.random_2, json::member(row, "random_2"));
    fill(data.random_3, json::member(row, "random_3"));
    fill(data.random_33, json::member(row, "random_33"));
    fill(data.random_4, json::member(row, "random_4"));
    fill(data.time_1, json::member(row, "time_1"));
    fill(data.time_2, json::member(row, "time_2"));
    fill(data.time_3, json::member(row, "time_3"));
    fill(data.time_33, json::member(row, "time_33"));
    fill(data.time_4, json::member(row, "time_4"));
    fill(data.Relink_2, json::member(row, "Relink_2"));
    fill(data.Relink_3, json::member(row, "Relink_3"));
    fill(data.Relink_33, json::member(row, "Relink_33"));
    fill(data.Relink_4, json::member(row, "Relink_4"));
    fill(data.Rerandom_2, json::member(row, "Rerandom_2"));
    fill(data.Rerandom_3, json::member(row, "Rerandom_3"));
    fill(data.Rerandom_33, json::member(row, "Rerandom_33"));
    fill(data.Rerandom_4, json::member(row, "Rerandom_4"));
    fill(data.Retime_2, json::member(row, "Retime_2"));
    fill(data.Retime_3, json::member(row, "Retime_3"));
    fill(data.Retime_33, json::member(row, "Retime_33"));
    fill(data.Retime_4, json::member(row, "Retime_4"));
    fill(data.Ntime_1, json::member(row, "Ntime_1"));
    fill(data.Ntime_2, json::member(row, "Ntime_2"));
    fill(data.Ntime_3, json::member(row, "Ntime_3"));
    fill(data.Ntime_4, json::member(row, "Ntime_4"));
    return data;
}

// A level is found by its position in the table, and the number asked for becomes the record's id;
// the row's own levelId is not read. Outside the table the caller gets level 0 of stage 0 with
// guanka "1" and jigsaw 1.
BrLevelData GameDataMgr::GetLevelData(int level) const {
    const json::Document levels = GetLeveBaseDataJson();
    if (!hasRow(levels, level)) return BrLevelData::createBrLevel(0, 0, "1", 1);
    const json::Value& row = json::at(levels, level - 1);
    return BrLevelData::createBrLevel(level, stageOf(row), json::getString(row, "guanka"), jigsawOf(row));
}

// Counts from firstLevel onwards, not from the start of the stage. With rows of stages 1, 1, 2, 2,
// 2, 3, stage 2 gives 3 from level 3 but 2 from level 4.
int GameDataMgr::GetTotalLevelInStage(int stage, int firstLevel) const {
    const json::Document levels = GetLeveBaseDataJson();
    if (!hasRow(levels, firstLevel)) return 0;
    int count = 0;
    for (const json::Value& row : json::items(levels).subspan(firstLevel - 1)) {
        // Stopping early relies on the rows being sorted by ascending stage.
        if (stageOf(row) > stage) break;
        if (stageOf(row) == stage) ++count;
    }
    return count;
}

// Gives the levelId of the first matching row. The 0 for an unknown stage is no valid level, so
// GetTotalLevelInStage answers 0 when it is passed on.
int GameDataMgr::GetStartLevelInStage(int stage) const {
    const json::Document levels = GetLeveBaseDataJson();
    for (const json::Value& row : json::items(levels)) {
        if (stageOf(row) == stage) return idOf(row);
    }
    return 0;
}

bool GameDataMgr::bCollectPuzzleInLevel(int level) const {
    const json::Document levels = GetLeveBaseDataJson();
    if (!hasRow(levels, level)) return false;
    // The next row has index level, as indexes lag level numbers by 1. The last level is tested
    // first because it has no next row. With jigsaws 1, 1, 2, levels 2 and 3 end a group.
    return level == rowCount(levels) || jigsawOf(json::at(levels, level - 1)) != jigsawOf(json::at(levels, level));
}

void GameDataMgr::GetJigsawProgress(int level, int& progress, int& total) const {
    progress = total = 0;
    const json::Document levels = GetLeveBaseDataJson();
    if (!hasRow(levels, level)) return;

    // Pairs compare by stage first and then by jigsaw, so the loop can stop at the first greater
    // group as long as the table is sorted that way.
    const auto groupOf = [](const json::Value& row) { return std::pair(stageOf(row), jigsawOf(row)); };
    const json::Value& current = json::at(levels, level - 1);
    int firstId = 0;
    for (const json::Value& row : json::items(levels)) {
        if (groupOf(row) > groupOf(current)) break;
        if (groupOf(row) != groupOf(current)) continue;
        ++total;
        // Here 0 means that no row of the group has been met yet, which works because ids count
        // from 1.
        if (firstId == 0) firstId = idOf(row);
    }
    // Needs consecutive ids within a group: with ids 7 to 10, level 9 gives progress 3 of a total
    // of 4.
    progress = idOf(current) - firstId + 1;
}

int GameDataMgr::getTotalLevelNum() const {
    const int first = GetStartLevelInStage(kLastStage);
    // The first level is itself part of the count, hence the -1: a last stage that starts at 241
    // and has 20 levels ends at 260.
    return first + GetTotalLevelInStage(kLastStage, first) - 1;
}

// The answer -1 means that there is no such stage, which keeps it apart from a stage with 0
// puzzles.
int GameDataMgr::GetStagePuzzleNum(int stage) const {
    const json::Document stages = GetStageBaseDataJson();
    // The table's last row is no stage.
    if (stage < 1 || stage >= rowCount(stages)) return -1;
    return json::getInt(json::at(stages, stage - 1), "total_jigsaw_num");
}

DailyLevelData GameDataMgr::GetDailyLevelData(int index) const {
    const json::Document puzzles = GetArrayDataJson(kDailyTable);
    // A number outside the table gives a default record, not the nearest puzzle.
    if (!hasRow(puzzles, index)) return {};
    const json::Value& row = json::at(puzzles, index - 1);
    return {index, "", json::getString(row, "category"), "", json::getString(row, "matrix")};
}

// Reads and parses the whole table for one number, so keep the result when it is needed
// repeatedly.
int GameDataMgr::GetDailyLevelsNum() const { return rowCount(GetArrayDataJson(kDailyTable)); }

bool GameDataMgr::GetBoxProgress(int& box, int& progress, int& size) const {
    const auto* player = GameDataService::getGameInstance();
    box = 1;
    size = kWordsPerBoxStep;
    progress = player->getBoxWordsNum();
    // Takes full boxes off the running total: 17 words lose 5 and then 10, which leaves box 3 with
    // 2 of 15. A box that is exactly full counts as done, so 5 words give box 2 with 0 of 10.
    while (progress >= size) {
        progress -= size;
        size += kWordsPerBoxStep;
        ++box;
    }
    // Looks at the preceding box only; older boxes left unopened do not make the answer true.
    return box > 1 && !player->isBoxOpened(box - 1);
}
