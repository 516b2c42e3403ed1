// What the start and the end of a game leave in the player's saved data.
#include "game/events/ActivityManager.h"
#include "game/model/ChallengeRecord.h"
#include "game/model/GameModel.h"
#include "game/model/NewGamePlayManager.h"
#include "rules/Player.h"
#include "rules/QHUtilities.h"

using rules::player;

void GameModel::gameStart() {
    m_IsGameStart = true;
    player().setGameStartTimes(player().getGameStartTimes() + 1);
    reportGameStart();
}

void GameModel::gameOver() {
    m_IsGameOver = true;
    reportGameOver();
    // A guided game ends here: it adds nothing to play times, streaks, game time or the
    // finished-game counts below.
    if (m_ShouldGuide) {
        player().SetGuided(true);
        handleLevelEndStatistics();
        return;
    }

    if (m_IsChallenge) {
        recordChallenge({m_ChallengeYear, m_ChallengeMonth, m_ChallengeDay}, m_IsGameWin);
    } else {
        recordFinishedGame();
    }
    updateMapLibOffset();
    if (isNormalGameMode()) recordStreaks();
    // Raised before unlockEventsWhenDue(), which reads it, so the second counted game can already
    // open the events.
    player().setPlayTimes(player().getPlayTimes() + 1);
    player().addTotalGameTime(m_PlayTime);
    if (QHUtilities::IsTestCANewGamePlay()) recordOwnTablesResult();
    unlockEventsWhenDue();
    if (m_IsNewSpecialGamePlay) NewGamePlayManager::getInstance()->precessNewGamePlayOver();
}

void GameModel::recordFinishedGame() {
    if (isPostCardActivity()) {
        player().setActivityGameTotalCount(player().getActivityGameTotalCount() + 1);
        const int event = ActivityManager::instance()->getID();
        if (m_IsGameWin) {
            // Failures are kept for each event and level. activityFailures() reads them to ease
            // the next attempts, and a win wipes them so that the level starts afresh.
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
    // A streak counts games in a row that did not get beyond a stage. With 3 to pass, ending on
    // stage 3 turns a streak of 2 into 3, while reaching stage 4 sets it to 0.
    const auto extended = [this](int streak, int stageToPass) { return m_StageLevel > stageToPass ? 0 : streak + 1; };
    GameDataService& saved = player();
    saved.addGamePlayTimes(m_GamePlayModel);

    // The stored best stage rises as the game goes, so the record to beat is the one from its start.
    saved.setUnBreakMaxStageleLevelTimes(
        m_GamePlayModel, extended(saved.getUnBreakMaxStageleLevelTimes(m_GamePlayModel), m_LastMaxStageLevel));

    // The method names do not follow the models: the hard model uses the Normal streak and the
    // expert model the Hard one. shortGameStreak() reads them in the same pairing, so both places
    // must change together.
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
    // V3_B players depend on IsActivityUnlock() alone. For the others the events must still be
    // closed, two games must be counted and isScoreTargetVilid() must be false.
    const bool due = QHUtilities::IsABTestV3_B() ? QHUtilities::IsActivityUnlock()
                                                 : !player().getActiveGameOpen() && player().getPlayTimes() >= 2 &&
                                                       !player().isScoreTargetVilid();
    if (due) player().setActiveGameOpen(true);
}
