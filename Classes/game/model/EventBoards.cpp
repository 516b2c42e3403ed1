// Daily challenges and postcard levels dealt as special-card boards, behind QHUtilities::IsTestCANewGamePlay.
#include <algorithm>

#include "data/GameDataService.h"
#include "game/model/GameModel.h"
#include "game/model/NewGamePlayManager.h"
#include "rules/QHUtilities.h"

namespace {

using enum NewGameTableType;

constexpr int kPlainChallengeWins = 10;
constexpr int kChallengesPerType = 3;

NewGamePlayManager* special() { return NewGamePlayManager::getInstance(); }

// Glue and ice take turns.
NewGameTableType nextChallengeType() {
    NewGameTableType type = special()->getChallengeOneGameType();
    int games = special()->getChallengeOneGameTimes();
    // After three Glue boards the type becomes Ice and the count restarts, to be stored as 1.
    // Counting happens when a board is chosen, so unfinished games use up turns too.
    if (games >= kChallengesPerType) {
        type = type == Glue ? Ice : Glue;
        games = 0;
    }
    special()->setChallengeOneGameType(type);
    special()->setChallengeOneGameTimes(games + 1);
    return type;
}

// Hard or expert, whichever the remembered games lean to; the oldest four weigh most.
int preferredPlayModel(std::span<const int> games) {
    const auto expertShare = [](std::span<const int> some) {
        const auto expert =
            std::ranges::count_if(some, [](int m) { return m != kPlayModelEasy && m != kPlayModelHard; });
        // The added 1 and 3 keep the share away from 0 and 1 and make an empty history defined: it
        // gives 1/3, which leads to the hard model.
        return static_cast<float>(expert + 1) / static_cast<float>(some.size() + 3);
    };
    const float expert = 0.7f * expertShare(games.first(std::min<size_t>(games.size(), 4))) + 0.3f * expertShare(games);
    // Expert needs a share of at least about 0.435. Two expert games out of four give 3/7, or
    // 0.429, and still mean hard; three give 4/7 and mean expert.
    return 1 - expert > 1.3f * expert ? kPlayModelHard : kPlayModelExpert;
}

}  // namespace

void GameModel::initChallengeAndActivityNewGamePlay() {
    if (QHUtilities::IsTestCANewGamePlay()) chooseEventBoard();
}

void GameModel::chooseEventBoard() {
    // The branches below only raise flags, so all four are lowered first; otherwise an ordinary
    // game would inherit them from the last event board.
    m_IsNewSpecialGamePlay = m_IsEasyNewGamePlayModel = false;
    m_IsChallengeActivityNewGamePlay = m_IsChallengeActivityEasy = false;
    special()->initChallengeCfg();
    special()->initChallengeTables();
    special()->initActivityTables();

    if (isPostCardActivity() && activityLibId() > 0) {
        m_IsNewSpecialGamePlay = m_IsEasyNewGamePlayModel = m_IsChallengeActivityNewGamePlay = true;
        m_IsChallengeActivityEasy = activityFailures() > 0;
        // Set before chooseOwnActivityTable(), which uses it to pick both the table and the card
        // type.
        m_MapLibId = activityLibId();
        chooseOwnActivityTable();
    } else if (m_IsChallenge) {
        m_IsNewSpecialGamePlay = m_IsChallengeActivityNewGamePlay = true;
        m_IsChallengeActivityEasy = special()->getChallegeLastFailed();
        chooseOwnChallengeTable();
    }
}

void GameModel::updateActivityNewGamePlay() {
    if (!QHUtilities::IsTestCANewGamePlay() || !m_IsChallengeActivityNewGamePlay) return;
    // Picks a table again from the same library. Challenges are left out, so they keep the table
    // they began with.
    if (isPostCardActivity() && activityLibId() > 0) chooseOwnActivityTable();
}

void GameModel::chooseOwnActivityTable() {
    m_InitTableId = special()->getActivityTableId(m_MapLibId);
    m_GamePlayModel = kPlayModelHard;
    m_NewGamePlayType = m_MapLibId == 1 || m_MapLibId == 2 ? Glue : Ice;
}

void GameModel::chooseOwnChallengeTable() {
    const int wins = GameDataService::getGameInstance()->getChallengeWins();
    const bool plain = wins < kPlainChallengeWins;
    const NewGameTableType type = plain ? Plain : nextChallengeType();
    const int playModel = plain ? kPlayModelEasy : preferredPlayModel(special()->getLast30GamesDiff());
    // Numbered by the win being played for: with no wins it asks for 1. A loss does not raise the
    // wins, so the next try asks for the same number.
    m_InitTableId = special()->getChallengeTableId(wins + 1, type, playModel);

    // The table found has the last word: its type, model and library replace the ones asked for.
    // Board types count from 1 and play models from 0, so type 2 becomes model 1.
    const ChallengeNewGamePlayTable table = special()->getChallengeTableData(m_InitTableId);
    m_NewGamePlayType = NewGameTableType(table.debuffType);
    m_GamePlayModel = table.boardType - 1;
    m_MapLibId = table.libId;
    m_IsEasyNewGamePlayModel = m_GamePlayModel == kPlayModelHard;
}

void GameModel::recordOwnTablesResult() {
    // Only normal games enter the history that preferredPlayModel() weighs, so challenges do not
    // influence their own difficulty.
    if (isNormalGameMode()) special()->addLast30GamesDiff(m_GamePlayModel);
    if (!m_IsChallengeActivityNewGamePlay) return;
    // chooseEventBoard() reads this to decide whether the next challenge is an easy one, whichever
    // date it is for.
    if (m_IsChallenge) special()->setChallegeLastFailed(!m_IsGameWin);
    if (m_IsGameWin) {
        special()->setNewGamePlayMeetTimes(m_NewGamePlayType,
                                           special()->getNewGamePlayMeetTimes(m_NewGamePlayType) + 1);
    }
}
