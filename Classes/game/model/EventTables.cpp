// The special-card tables of daily challenges and postcard levels, and what their choice keeps in the store.
#include <fmt/ranges.h>

#include <algorithm>

#include "Prelude.h"
#include "game/model/NewGamePlayManager.h"
#include "sdk/StringUtil.h"

namespace {

// Groups the prepared special-card tables by library and hands them out in rotation. The init
// methods fill the maps and have to run first: while a map is empty, the choosers return 0 and the
// lookups find nothing. A chooser yields only a table id, with which the caller then fetches the
// numbers and kinds of the easy or normal variant. The position in a rotation lives in the store
// under a key built here, which the choosers and the index setters share.
constexpr Saved<bool> kLastFailed{"NewGamePlayChallegeLastFailed"};
constexpr Saved<int> kOneGameType{"ChallengeOneGameType", int(NewGameTableType::Glue)};
constexpr Saved<int> kOneGameTimes{"ChallengeOneGameTimes"};
constexpr Saved<std::string> kRecentPlayModels{"Last30GamesDiff"};

constexpr size_t kRecentGames = 30;
// From this library on, a challenge's table must fit the play type and model asked for.
constexpr int kFirstFittedLib = 11;

// Libraries below 11 ignore play type and model, so one position serves each of them. From 11 on,
// each type other than Plain rotates separately for each model: library 12 with Ice and model 1
// gives ChallengeLoopIndex_12_11_1. Changing the format would lose the positions already stored.
std::string challengeIndexKey(int libId, NewGameTableType type, int playModel) {
    if (libId < kFirstFittedLib || type == NewGameTableType::Plain) return fmt::format("ChallengeLoopIndex_{}", libId);
    return fmt::format("ChallengeLoopIndex_{}_{}_{}", libId, int(type), playModel);
}

std::string activityIndexKey(int libId) { return fmt::format("ActivityLoopIndex_{}", libId); }

std::string meetTimesKey(NewGameTableType type) { return fmt::format("NewGamePlayMeetTimes_{}", int(type)); }

template <class Table>
void sortIntoLibraries(std::map<int, std::vector<Table>>& libraries, std::vector<Table> tables) {
    // Tables keep the loader's order within a library. Stored positions count in that order, so
    // reordering changes which table comes next.
    for (Table& table : tables) libraries[table.libId].push_back(std::move(table));
}

template <class Table>
Table findTable(const std::map<int, std::vector<Table>>& libraries, int tableId) {
    // Libraries are searched by ascending id and the first match wins; an unknown id gives a
    // default-built table.
    for (const auto& [libId, tables] : libraries) {
        const auto table = std::ranges::find(tables, tableId, &Table::tableId);
        if (table != tables.end()) return *table;
    }
    return {};
}

// The id at the stored position among a library's fitting tables. The position wraps when it is next read.
template <class Table>
int takeInTurn(const std::map<int, std::vector<Table>>& libraries, int libId, const std::string& key, auto fits) {
    const auto library = libraries.find(libId);
    if (library == libraries.end()) return 0;
    std::vector<int> ids;
    for (const Table& table : library->second) {
        if (fits(table)) ids.push_back(table.tableId);
    }
    // Nothing has been stored yet, so a failed choice leaves the rotation where it was.
    if (ids.empty()) return 0;

    const Saved<int> position{key};
    // With three ids, a stored 2 yields the last one and stores 3; the next call finds 3 out of
    // range, starts at 0 and stores 1. The same check catches a negative position or one left from
    // a longer list.
    const int index = position.get() >= 0 && position.get() < std::ssize(ids) ? position.get() : 0;
    position.set(index + 1);
    return ids[index];
}

std::vector<int> numbersOf(const ActivityNewGamePlayTable& table, bool easy) {
    return easy ? table.easyTables : table.normalTables;
}

std::vector<int> kindsOf(const ActivityNewGamePlayTable& table, bool easy) {
    return easy ? table.easyTypes : table.normalTypes;
}

}  // namespace

void NewGamePlayManager::initChallengeCfg() {
    // A filled map is kept; after a load that brought nothing, the next call tries again.
    if (!m_challengeLibByTimes.empty()) return;
    m_challengeLibByTimes = level_tables::loadChallengeLibsByTimes("challenge_moudule_v15_d.txt");
}

void NewGamePlayManager::initChallengeTables() {
    if (!m_challengeTables.empty()) return;
    sortIntoLibraries(m_challengeTables, level_tables::loadChallengeTables("chanllenge_table_v15_d.txt"));
}

void NewGamePlayManager::initActivityTables() {
    if (!m_activityTables.empty()) return;
    sortIntoLibraries(m_activityTables, level_tables::loadActivityTables("activity_table_v15_d.txt"));
}

int NewGamePlayManager::getChallengeTableId(int times, NewGameTableType type, int playModel) {
    // std::clamp needs an upper bound no lower than 1, which an empty map would not give.
    if (m_challengeLibByTimes.empty()) return 0;
    // With 30 entries, 0 becomes 1 and 45 becomes 30. This counts on keys that run from 1 without
    // gaps; a missing one gives 0.
    const auto entry = m_challengeLibByTimes.find(std::clamp(times, 1, int(m_challengeLibByTimes.size())));
    if (entry == m_challengeLibByTimes.end()) return 0;

    const int libId = entry->second;
    return takeInTurn(m_challengeTables, libId, challengeIndexKey(libId, type, playModel), [&](const auto& table) {
        // boardType counts from 1 and play models from 0, so the hard model, 1, matches boardType
        // 2.
        return libId < kFirstFittedLib || (table.boardType == playModel + 1 && table.debuffType == int(type));
    });
}

int NewGamePlayManager::getChallengeLoopIndex(int libId, NewGameTableType type, int playModel) const {
    return Saved<int>{challengeIndexKey(libId, type, playModel)}.get();
}

void NewGamePlayManager::setChallengeLoopIndex(int libId, int index, NewGameTableType type, int playModel) {
    // Sets the position from which getChallengeTableId goes on for the same library, type and
    // model.
    Saved<int>{challengeIndexKey(libId, type, playModel)}.set(index);
}

ChallengeNewGamePlayTable NewGamePlayManager::getChallengeTableData(int tableId) const {
    return findTable(m_challengeTables, tableId);
}

std::vector<int> NewGamePlayManager::getChallengeTable(int tableId, bool easy) const {
    return numbersOf(getChallengeTableData(tableId), easy);
}

std::vector<int> NewGamePlayManager::getChallengeTypes(int tableId, bool easy) const {
    return kindsOf(getChallengeTableData(tableId), easy);
}

bool NewGamePlayManager::getChallegeLastFailed() const { return kLastFailed.get(); }
void NewGamePlayManager::setChallegeLastFailed(bool failed) { kLastFailed.set(failed); }

NewGameTableType NewGamePlayManager::getChallengeOneGameType() const { return NewGameTableType(kOneGameType.get()); }
void NewGamePlayManager::setChallengeOneGameType(NewGameTableType type) { kOneGameType.set(int(type)); }

int NewGamePlayManager::getChallengeOneGameTimes() const { return kOneGameTimes.get(); }
void NewGamePlayManager::setChallengeOneGameTimes(int times) { kOneGameTimes.set(times); }

std::vector<int> NewGamePlayManager::getLast30GamesDiff() const {
    std::vector<int> playModels;
    for (const std::string& piece : plinvo::StringUtil::split(kRecentPlayModels.get(), "|")) {
        playModels.push_back(std::atoi(piece.c_str()));
    }
    return playModels;
}

void NewGamePlayManager::setLast30GamesDiff(const std::vector<int>& playModels) {
    // New entries are appended, so the oldest drop out: of 31, the first goes. The min is needed
    // because last() must not ask for more than the span holds.
    const auto recent = std::span(playModels).last(std::min(playModels.size(), kRecentGames));
    kRecentPlayModels.set(fmt::format("{}", fmt::join(recent, "|")));
}

void NewGamePlayManager::addLast30GamesDiff(int playModel) {
    std::vector<int> playModels = getLast30GamesDiff();
    playModels.push_back(playModel);
    setLast30GamesDiff(playModels);
}

int NewGamePlayManager::getActivityTableId(int libId) {
    return takeInTurn(m_activityTables, libId, activityIndexKey(libId), [](const auto&) { return true; });
}

// The next getActivityTableId for this library starts at index, or at 0 if that is out of range.
void NewGamePlayManager::setActivityLoopIndex(int libId, int index) { Saved<int>{activityIndexKey(libId)}.set(index); }

std::vector<int> NewGamePlayManager::getActivityTable(int tableId, bool easy) const {
    return numbersOf(findTable(m_activityTables, tableId), easy);
}

std::vector<int> NewGamePlayManager::getActivityTypes(int tableId, bool easy) const {
    return kindsOf(findTable(m_activityTables, tableId), easy);
}

int NewGamePlayManager::getNewGamePlayMeetTimes(NewGameTableType type) const {
    return Saved<int>{meetTimesKey(type)}.get();
}

void NewGamePlayManager::setNewGamePlayMeetTimes(NewGameTableType type, int times) {
    Saved<int>{meetTimesKey(type)}.set(times);
}
