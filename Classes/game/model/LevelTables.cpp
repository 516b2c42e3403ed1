#include "game/model/LevelTables.h"

#include <algorithm>

#include "Prelude.h"
#include "common/QHUtils.h"
#include "data/CodeMixUtil.h"

namespace level_tables {
namespace {

using Members = std::initializer_list<const char*>;

int kindOf(int code) { return std::stoi(std::to_string(code).substr(0, 2)); }

int numberOf(int code) {
    const int kindPart = 100 * kindOf(code);
    return static_cast<int>(int64_t{code} - (code > kindPart ? kindPart : 1000));
}

bool isIntList(const json::Value& value) {
    return value.IsArray() && std::ranges::all_of(json::items(value), &json::Value::IsInt);
}

std::optional<int> optionalInt(const json::Value& entry, const char* key) {
    const json::Value& value = json::member(entry, key);
    return value.IsInt() ? std::optional(value.GetInt()) : std::nullopt;
}

// Hands `take` each entry of a file that has all these integers and lists of integers.
void readEntries(const std::string& name, Members ints, Members lists,
                 const std::function<void(const json::Value&)>& take) {
    const json::Document file = QHUtils::GetJsonData(CodeMixUtil::getInstance()->getJsonCfgPath(name), true);
    if (!file.IsArray()) log("Level tables {} are missing or damaged", name);

    int position = 0;
    for (const json::Value& entry : json::items(file)) {
        ++position;
        if (std::ranges::all_of(ints, [&](const char* key) { return json::member(entry, key).IsInt(); }) &&
            std::ranges::all_of(lists, [&](const char* key) { return isIntList(json::member(entry, key)); })) {
            take(entry);
        } else {
            log("Entry {} of level tables {} is damaged", position, name);
        }
    }
}

ActivityNewGamePlayTable twoLayoutTable(const json::Value& entry) {
    const std::vector<int> easy = json::getInts(entry, "easy_tables");
    const std::vector<int> normal = json::getInts(entry, "noramal_tables");
    return {.tableId = json::getInt(entry, "table_id"),
            .libId = json::getInt(entry, "lib_id"),
            .easyTables = numbersOf(easy),
            .easyTypes = kindsOf(easy),
            .normalTables = numbersOf(normal),
            .normalTypes = kindsOf(normal)};
}

}  // namespace

std::vector<int> kindsOf(std::vector<int> codes) {
    std::ranges::transform(codes, codes.begin(), kindOf);
    return codes;
}

std::vector<int> numbersOf(std::vector<int> codes) {
    std::ranges::transform(codes, codes.begin(), numberOf);
    return codes;
}

std::vector<LevelTable> load(const std::string& name) {
    std::vector<LevelTable> tables;
    readEntries(name, {"table_id", "lib_id"}, {"tables"}, [&](const json::Value& entry) {
        tables.push_back(
            {{json::getInt(entry, "table_id"), json::getInt(entry, "lib_id"), json::getInts(entry, "tables")},
             optionalInt(entry, "lib_num"),
             optionalInt(entry, "rate")});
    });
    return tables;
}

std::vector<ActivityNewGamePlayTable> loadActivityTables(const std::string& name) {
    std::vector<ActivityNewGamePlayTable> tables;
    readEntries(name, {"table_id", "lib_id"}, {"easy_tables", "noramal_tables"},
                [&](const json::Value& entry) { tables.push_back(twoLayoutTable(entry)); });
    return tables;
}

std::vector<ChallengeNewGamePlayTable> loadChallengeTables(const std::string& name) {
    std::vector<ChallengeNewGamePlayTable> tables;
    readEntries(name, {"table_id", "lib_id", "boardType", "debuffType"}, {"easy_tables", "noramal_tables"},
                [&](const json::Value& entry) {
                    tables.push_back(
                        {twoLayoutTable(entry), json::getInt(entry, "boardType"), json::getInt(entry, "debuffType")});
                });
    return tables;
}

std::map<int, int> loadChallengeLibsByTimes(const std::string& name) {
    std::map<int, int> libs;
    readEntries(name, {"times", "boardType", "lib_id"}, {},
                [&](const json::Value& entry) { libs[json::getInt(entry, "times")] = json::getInt(entry, "lib_id"); });
    return libs;
}

}  // namespace level_tables
