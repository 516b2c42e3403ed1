// The tables of special-card games, and the choice of the next one.
#include <algorithm>
#include <numeric>

#include "Prelude.h"
#include "common/QHUtils.h"
#include "game/model/NewGamePlayManager.h"
#include "rules/QHUtilities.h"

namespace {

using TablesByType = std::map<NewGameTableType, std::vector<LevelTable>>;

// The key holds both type and library, so each pair keeps a position of its own. getInitTableId
// and setNewGamePlayLearnIndex both build it here and so meet at the same entry; another format
// would leave the positions already saved unread.
std::string learnIndexKey(NewGameTableType type, int libId) {
    return fmt::format("NewGamePlayLearnIndex_{}_{}", int(type), libId);
}

std::string loopIndexKey(NewGameTableType type, int libId) {
    return fmt::format("NewGamePlayLoopIndex_{}_{}", int(type), libId);
}

// Builds one file name per type from the prefix, the type's number and a variant letter, where the
// test for 'e' wins over the one for 'f'. A type whose file yields no tables gets no entry, so a
// set that found nothing stays empty and the Init methods load it again on their next call.
TablesByType loadSet(std::string_view prefix) {
    using enum NewGameTableType;
    const char variant = QHUtilities::IsTestMasterCfgE() ? 'e' : QHUtilities::IsABTestV14_F() ? 'f' : 'd';
    TablesByType set;
    for (NewGameTableType type : {Ice, Vine, BoxStack, Glue}) {
        auto tables = level_tables::load(fmt::format("{}_{}_{}.txt", prefix, int(type), variant));
        if (!tables.empty()) set[type] = std::move(tables);
    }
    return set;
}

// The span looks into the vector held by the set, so it must not outlive a change to that set. A
// type without an entry gives an empty span, which the callers handle like a library without
// tables.
std::span<const LevelTable> tablesOf(const TablesByType& set, NewGameTableType type) {
    const auto tables = set.find(type);
    return tables == set.end() ? std::span<const LevelTable>{} : tables->second;
}

std::vector<InitMapTableData> numbersOnly(std::span<const LevelTable> tables) {
    std::vector<InitMapTableData> stripped;
    for (const LevelTable& table : tables) {
        stripped.push_back({table.tableId, table.libId, level_tables::numbersOf(table.tables)});
    }
    return stripped;
}

// Takes the first table with this id, whatever its library; an unknown id gives an empty list.
std::vector<int> kindsOfTable(std::span<const LevelTable> tables, int tableId) {
    const auto table = std::ranges::find(tables, tableId, &LevelTable::tableId);
    return table == tables.end() ? std::vector<int>{} : level_tables::kindsOf(table->tables);
}

// The first table of a group gives its weight.
std::optional<int> drawGroup(std::span<const LevelTable> tables, int libId, engine::Random& chance) {
    // The two lists run in parallel: weights[i] belongs to groups[i]. If a library's tables have
    // (group, rate) of (1, 30), (1, 50) and (2, 70), the lists become {1, 2} and {30, 70}. Tables
    // lacking a group or a rate are passed over, so a weight comes from the first table that has
    // both.
    std::vector<int> groups;
    std::vector<int> weights;
    for (const LevelTable& table : tables) {
        if (table.libId != libId || !table.group || !table.rate || std::ranges::count(groups, *table.group)) continue;
        groups.push_back(*table.group);
        weights.push_back(*table.rate);
    }
    if (groups.empty()) return std::nullopt;
    // Without a positive total there is nothing to draw by, so the first group is taken. The sum
    // is 64 bits wide so that large rates cannot overflow it.
    if (std::accumulate(weights.begin(), weights.end(), int64_t{0}) <= 0) return groups.front();
    return groups[QHUtils::randomIndex(weights, chance)];
}

// The id at the stored position among a library's tables (those of one group, if given), which then moves on.
int takeInTurn(std::span<const LevelTable> tables, int libId, std::optional<int> group, const std::string& key) {
    std::vector<int> ids;
    for (const LevelTable& table : tables) {
        if (table.libId == libId && (!group || table.group == group)) ids.push_back(table.tableId);
    }
    // 0 means that no table was found; the stored position is left as it was.
    if (ids.empty()) return 0;

    const Saved<int> position{key};
    const int count = int(ids.size());
    // The stored position may lie past the end, since the setters store any number and groups of
    // different lengths share one position. With three ids and a stored 5, index 2 is used and (2
    // + 1) % 3 = 0 is stored for the next call.
    const int index = std::clamp(position.get(), 0, count - 1);
    position.set((index + 1) % count);
    return ids[index];
}

}  // namespace

void NewGamePlayManager::InitGameTables() {
    if (m_tables.empty()) m_tables = loadSet("nLevel");
}

void NewGamePlayManager::InitGameTables_Learn() {
    if (m_learnTables.empty()) m_learnTables = loadSet("bLevel");
}

std::vector<InitMapTableData> NewGamePlayManager::getTablesByType(NewGameTableType type) const {
    return numbersOnly(tablesOf(m_tables, type));
}

std::vector<InitMapTableData> NewGamePlayManager::getLearnTablesByType(NewGameTableType type) const {
    return numbersOnly(tablesOf(m_learnTables, type));
}

std::vector<int> NewGamePlayManager::getTableTypesById(NewGameTableType type, int tableId) const {
    return kindsOfTable(tablesOf(m_tables, type), tableId);
}

std::vector<int> NewGamePlayManager::getLearnTableTypesById(NewGameTableType type, int tableId) const {
    return kindsOfTable(tablesOf(m_learnTables, type), tableId);
}

// Needs the matching Init method to have run, or the answer is 0. A learning game walks through
// all the library's learning tables in order and draws nothing; any other game first draws a group
// and then takes that group's table in turn.
int NewGamePlayManager::getInitTableId(NewGameTableType type, int libId, bool learning, int, engine::Random& chance) {
    if (learning) return takeInTurn(tablesOf(m_learnTables, type), libId, std::nullopt, learnIndexKey(type, libId));

    // All groups of a library share one position.
    const std::optional<int> group = drawGroup(tablesOf(m_tables, type), libId, chance);
    return group ? takeInTurn(tablesOf(m_tables, type), libId, group, loopIndexKey(type, libId)) : 0;
}

void NewGamePlayManager::setNewGamePlayLearnIndex(NewGameTableType type, int libId, int index) {
    Saved<int>{learnIndexKey(type, libId)}.set(index);
}

void NewGamePlayManager::setNewGamePlayLoopIndex(NewGameTableType type, int libId, int index) {
    Saved<int>{loopIndexKey(type, libId)}.set(index);
}
