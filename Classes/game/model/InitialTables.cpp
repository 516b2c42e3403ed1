// The table from which the next board is dealt.
#include <algorithm>

#include "data/GameConstants.h"
#include "data/GameDataService.h"
#include "game/model/GameModel.h"
#include "game/model/NewGamePlayManager.h"
#include "rules/QHUtilities.h"

namespace {

std::string tableFileOf(int playModel) {
    if (playModel == kPlayModelEasy) return "easy.txt";
    if (playModel == kPlayModelHard) return "hard.txt";
    return QHUtilities::IsTestExpertCfgG() ? "expert_v14_g.txt" : "expert.txt";
}

}  // namespace

void GameModel::initMapTables(bool) {
    const bool ownTables = QHUtilities::IsTestCANewGamePlay();
    if (ownTables && m_IsChallenge) return;

    const bool ownFile = m_GamePlayModel == kPlayModelEasy || m_GamePlayModel == kPlayModelHard;
    if (m_IsNewSpecialGamePlay && !ownFile && !ownTables) {
        const auto* special = NewGamePlayManager::getInstance();
        m_currentTables = special->isCurrentLearnGamePlay() ? special->getLearnTablesByType(m_NewGamePlayType)
                                                            : special->getTablesByType(m_NewGamePlayType);
    } else {
        const std::string name = tableFileOf(m_GamePlayModel);
        std::vector<InitMapTableData>& file = m_tableFiles[name];
        if (file.empty()) std::ranges::move(level_tables::load(name), std::back_inserter(file));
        m_currentTables = file;
    }

    m_libTables.clear();
    for (const InitMapTableData& table : m_currentTables) m_libTables[table.libId].push_back(table);
}

std::vector<int> GameModel::getInitTables() {
    if (m_IsChallengeActivityNewGamePlay) {
        const auto* special = NewGamePlayManager::getInstance();
        return m_IsChallenge ? special->getChallengeTable(m_InitTableId, m_IsChallengeActivityEasy)
                             : special->getActivityTable(m_InitTableId, m_IsChallengeActivityEasy);
    }
    if (m_IsNewSpecialGamePlay) {
        auto* special = NewGamePlayManager::getInstance();
        const bool learning = special->isCurrentLearnGamePlay();
        const NewGameTableType type = learning ? special->getCurrentNewPlayLearnType() : m_NewGamePlayType;
        m_InitTableId = special->getInitTableId(type, m_MapLibId, learning, m_StageLevel, m_Chance);
        return getTableByTableId(m_InitTableId);
    }
    if (isNormalGameMode() && isFirstBoardOfPlayModel()) return takeFirstGameTable();

    const auto library = m_libTables.find(m_MapLibId);
    if (library == m_libTables.end()) return {};
    const InitMapTableData& table = library->second[m_Chance.between(0, int(library->second.size()) - 1)];
    m_InitTableId = table.tableId;
    return table.tables;
}

bool GameModel::isFirstBoardOfPlayModel() const {
    return m_StageLevel == 1 && GameDataService::getGameInstance()->getGamePlayTimes(m_GamePlayModel) < 1;
}

int GameModel::firstGameIndex() const {
    const int index = GameDataService::getGameInstance()->getFirstGameTableIndex(m_GamePlayModel);
    return index >= 0 && index < std::ssize(kFirstGameTables[0]) ? index : 0;
}

std::vector<int> GameModel::takeFirstGameTable() {
    const int index = firstGameIndex();
    const bool listed = m_GamePlayModel >= 0 && m_GamePlayModel < std::ssize(kFirstGameTables);
    m_InitTableId = listed ? kFirstGameTables[m_GamePlayModel][index] : 1;
    m_MapLibId = getLibIdByTableId(m_InitTableId);
    GameDataService::getGameInstance()->setFirstGameTableIndex(m_GamePlayModel,
                                                               (index + 1) % int(kFirstGameTables[0].size()));
    return getTableByTableId(m_InitTableId);
}

const InitMapTableData* GameModel::findTable(int tableId) const {
    const auto table = std::ranges::find(m_currentTables, tableId, &InitMapTableData::tableId);
    return table == m_currentTables.end() ? nullptr : &*table;
}

std::vector<int> GameModel::getTableByTableId(int tableId) const {
    const InitMapTableData* table = findTable(tableId);
    return table ? table->tables : std::vector<int>{};
}

int GameModel::getLibIdByTableId(int tableId) const {
    const InitMapTableData* table = findTable(tableId);
    return table ? table->libId : 0;
}
