// What the start and the end of a game leave in the player's saved data.
#include "data/StatisticsMgr.h"
#include "game/events/ActivityManager.h"
#include "game/model/GameModel.h"
#include "game/model/NewGamePlayManager.h"
#include "rules/Player.h"
#include "rules/QHUtilities.h"
#include "sdk/Sta.h"

namespace {

using rules::player;

void countChallenge(int tally) { player().setChallengeData(tally, player().getChallengeData(tally) + 1); }

void awardTrophy(int trophy) {
    countChallenge(trophy);
    countChallenge(challenge_tally::kTrophies);
}

}  // namespace

void GameModel::gameStart() {
    m_IsGameStart = true;
    player().setGameStartTimes(player().getGameStartTimes() + 1);
    reportGameStart();
}

void GameModel::gameOver() {
    m_IsGameOver = true;
    reportGameOver();
    if (m_ShouldGuide) {
        player().SetGuided(true);
        handleLevelEndStatistics();
        return;
    }

    if (m_IsChallenge) {
        recordChallenge();
    } else {
        recordFinishedGame();
    }
    updateMapLibOffset();
    if (isNormalGameMode()) recordStreaks();
    player().setPlayTimes(player().getPlayTimes() + 1);
    player().addTotalGameTime(m_PlayTime);
    if (QHUtilities::IsTestCANewGamePlay()) recordOwnTablesResult();
    unlockEventsWhenDue();
    if (m_IsNewSpecialGamePlay) NewGamePlayManager::getInstance()->precessNewGamePlayOver();
}

void GameModel::recordChallenge() {
    const int year = m_ChallengeYear, month = m_ChallengeMonth, day = m_ChallengeDay;
    if (m_IsGameWin) {
        if (!StatisticsMgr::getIsChallenge(year, month, day)) recordFirstWinOfDate();
        StatisticsMgr::setChallengeData(year, month, day, true);
        player().setDailyGoalsPlayChallengeTimes(player().getDailyGoalsPlayChallengeTimes() + 1);
        player().deleteChallengeOffset(year, month, day);
    } else {
        player().setChallengeOffset(year, month, day, 1);
    }
    player().setChallengeTimes(player().getChallengeTimes() + 1);
    if (m_IsGameWin) player().setChallengeWins(player().getChallengeWins() + 1);
    reportChallenge();
}

void GameModel::recordFirstWinOfDate() {
    countChallenge(challenge_tally::kDaysWon);
    if (isChallengeOfToday()) countChallenge(challenge_tally::kDaysWonOnTheDay);

    const int daysWon = StatisticsMgr::getChallengeCount(m_ChallengeYear, m_ChallengeMonth) + 1;
    if (daysWon == 10) awardTrophy(challenge_tally::kTenDayTrophies);
    if (daysWon == 20) awardTrophy(challenge_tally::kTwentyDayTrophies);
    if (daysWon == QHUtilities::getMonthAllDay(m_ChallengeYear, m_ChallengeMonth)) {
        awardTrophy(challenge_tally::kFullMonthTrophies);
    }
    reportTrophies();
}

bool GameModel::isChallengeOfToday() const {
    const auto today = plinvo::Sta::today();
    return today.year == m_ChallengeYear && today.month == m_ChallengeMonth && today.day == m_ChallengeDay;
}

void GameModel::recordFinishedGame() {
    if (isPostCardActivity()) {
        player().setActivityGameTotalCount(player().getActivityGameTotalCount() + 1);
        const int event = ActivityManager::instance()->getID();
        if (m_IsGameWin) {
            player().deleteCollectGameFaildTimes(kPostCardFailures, event, m_ActivityLevelId);
        } else {
            player().addCollectGameFaildTimes(kPostCardFailures, event, m_ActivityLevelId);
        }
    } else {
        player().setCommonGameTotalCount(player().getCommonGameTotalCount() + 1);
    }
    reportFinishedGameCount();
    handleLevelEndStatistics();
}

void GameModel::recordStreaks() {
    const auto extended = [this](int streak, int stageToPass) { return m_StageLevel > stageToPass ? 0 : streak + 1; };
    GameDataService& saved = player();
    saved.addGamePlayTimes(m_GamePlayModel);

    // The stored best stage rises as the game goes, so the record to beat is the one from its start.
    saved.setUnBreakMaxStageleLevelTimes(
        m_GamePlayModel, extended(saved.getUnBreakMaxStageleLevelTimes(m_GamePlayModel), m_LastMaxStageLevel));

    if (m_GamePlayModel == kPlayModelEasy) {
        saved.setEasyModelUnBreakLevelThreeTimes(extended(saved.getEasyModelUnBreakLevelThreeTimes(), 3));
    } else if (m_GamePlayModel == kPlayModelHard) {
        saved.setNormalModelUnBreakLevelTwoTimes(extended(saved.getNormalModelUnBreakLevelTwoTimes(), 2));
    } else if (m_GamePlayModel == kPlayModelExpert) {
        saved.setHardModelUnBreakLevelOneTimes(extended(saved.getHardModelUnBreakLevelOneTimes(), 1));
    } else if (m_GamePlayModel == kPlayModelSpecial) {
        saved.setTrikyModelUnBreakLevelTimes(
            extended(saved.getTrikyModelUnBreakLevelTimes(), m_IsEasyNewGamePlayModel ? 2 : 1));
    }
}

void GameModel::unlockEventsWhenDue() {
    const bool due = QHUtilities::IsABTestV3_B() ? QHUtilities::IsActivityUnlock()
                                                 : !player().getActiveGameOpen() && player().getPlayTimes() >= 2 &&
                                                       !player().isScoreTargetVilid();
    if (due) player().setActiveGameOpen(true);
}
