// What a game tells analytics and the host about its start, its rounds and its end.
#include <utility>

#include "analytics/TAData.h"
#include "app/StaMgr.h"
#include "game/events/ActivityManager.h"
#include "game/events/CollectActConfigManager.h"
#include "game/events/MatchGameManager.h"
#include "game/events/MatchManager.h"
#include "game/model/GameModel.h"
#include "platform/ZPUnityGame.h"
#include "rules/Player.h"
#include "rules/QHUtilities.h"
#include "sdk/ZembraSta.h"

namespace {

using enum GameBestScoreType;

using rules::player;

float ratio(int part, int whole) { return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0; }

std::string periodName(GameBestScoreType period) {
    switch (period) {
        case Day: return "today";
        case Week: return "week";
        case Month: return "month";
        case Year: return "year";
        case AllTime: return "history";
        default: return "none";
    }
}

void countRoundStart(bool previousCleared) {
    player().addStartStageLevelTimes();
    if (previousCleared) player().addEndStageLevelTimes();

    const int started = player().getStartStageLevelTimes();
    const int cleared = player().getEndStageLevelTimes();
    auto& user = TAData::getInstance()->user.set;
    user.total_start_round.setValue(started);
    user.total_end_round.setValue(cleared);
    if (started > 0 && cleared > 0) user.round_winnum.setValue(ratio(cleared, started));
}

void describePlay(const GameModel& game, TAData::GameFinish& report) {
    report.game_difficulty = game.isNormalGameMode() ? player().getGameNormalMapLibOffset() : 0;
    report.difficulty_type = game.getGamePlayModel() + 1;
    report.expert_debuff_type =
        int(game.getIsNewSpecialGamePlay() ? game.getNewGamePlayType() : NewGameTableType::Plain);
    report.operation_times = game.getOperateTimes();
    report.time_cost = int(game.getPlayTime());
    report.round_history = game.getStageLevel();
    report.last_num = game.getLeftNumberNum();
    report.vk_stay_times = game.getStayTimes();
}

void describeScores(const GameModel& game, TAData::GameFinish& report) {
    const auto best = [&](auto period) { return player().getGameBestScoreByType(game.getGamePlayModel(), period); };
    report.point = game.getScore();
    report.best_point = best(AllTime);
    report.best_point_month = int(best(Month));
    report.best_point_week = int(best(Week));
    report.best_point_today = best(Day);
    report.best_point_mode = periodName(game.getBreakBestScoreType());
    report.best_history_times = player().getBreakBestByType(AllTime);
    report.best_month_times = player().getBreakBestByType(Month);
    report.best_week_times = player().getBreakBestByType(Week);
    report.best_today_times = player().getBreakBestByType(Day);
}

void describeHelp(const GameModel& game, TAData::GameFinish& report) {
    report.reborn_times = game.getResueCnt();
    report.reborn_type = analytics::rebornName(game.getReborn_type());
    report.game_reborn_free = game.getBuyRebornFree();
    report.game_reborn_video = game.getBuyRebornVideo();
    report.game_reborn_coin = game.getBuyRebornCoin();
    report.buy_prop_video = game.getBuyPropTipsVideo();
    report.buy_prop_coin = game.getBuyPropTipsCoin();
    report.tool_add_times = game.getUseAddCnt();
    report.tool_tip_times = game.getUseTipsCnt();
}

void describeCombos(const GameModel& game, TAData::GameFinish& report) {
    report.combo = game.getShowComboTimes();
    report.combo_num = game.getCombo_num();
    report.combo_max = game.getCombo_max();
    report.combo_average = ratio(game.getCombo_total(), game.getCombo_num());
    report.combo_master_times = game.getCombo_master_times();
    report.inspiretips1_num = game.getInspiretips1_num();
    report.inspiretips2_num = game.getInspiretips2_num();
    report.inspiretips3_num = game.getInspiretips3_num();
    report.inspiretips4_num = game.getInspiretips4_num();
    report.inspiretips5_num = game.getInspiretips5_num();
}

void describeWhatIsLeft(GameModel& game, TAData::GameFinish& report) {
    const int cells = game.getRowCfg() * game.getColCfg();
    report.failProgress = ratio(cells - game.getMergeCount(), cells);
    if (!game.isCollectCards() || game.getIsGameWin()) return;

    int uncollected = 0;
    for (const CollectItemData& item : game.getCollectItemDatas()) uncollected += item.targetNum - item.collectedNum;
    report.failCollectProgress = uncollected;
}

void describeEvents(const GameModel& game, TAData::GameFinish& report) {
    auto* leaderboard = MatchGameManager::getInstance();
    if (game.isMatchGameActivity()) {
        report.rank_now_high = leaderboard->getSelfCurMatchGameOrder(MatchSortType::BestScore);
        report.rank_now_total = leaderboard->getSelfCurMatchGameOrder(MatchSortType::TotalScore);
    }
    report.rank_best_high = leaderboard->getSelfBestMatchGameOrder(MatchSortType::BestScore);
    report.rank_best_total = leaderboard->getSelfBestMatchGameOrder(MatchSortType::TotalScore);

    if (game.isPostCardActivity()) report.activity_now_cards = ActivityManager::instance()->getCurrentRewardCount();
    report.activity_total_cards = ActivityManager::instance()->getTotalRewardCount() +
                                  (QHUtilities::IsABTestV3_B() ? MatchManager::instance()->getTotalRewardCount() : 0);

    auto* contest = CollectActConfigManager::instance();
    if (!contest->isInCollectActMode()) return;
    report.vk_collect_type = contest->getCurCollectActResId();
    report.vk_collect_number = game.getCollectActResNum();
    report.vk_collect_number_total = int(contest->getCurCollectActSelfScore());
    report.vk_collect_times = contest->getJoinedCollectActCount();
    report.vk_collect_robot = contest->getCurCollectActRobotTableId();
}

void describeSettings(TAData::GameFinish& report) {
    report.shake_switch = analytics::onOff(player().IsVibrate());
    report.bg_switch = analytics::onOff(!QHUtilities::isBgMusicMute());
    report.voice_switch = analytics::onOff(player().getComboVoiceOpen());
    report.using_bg = int(QHUtilities::getGameThemeType());
    report.using_items = player().getBlockMatID();
}

}  // namespace

GameEventBaseData GameModel::TaGetGameBaseEventData() const {
    const bool eventOpen = player().getActiveGameOpen() && ActivityManager::instance()->getIsOpen();
    return {
        .stageId = player().getPlayTimes() + !m_ShouldGuide,
        .commonId = player().getCommonGameTotalCount() + isNormalGameMode(),
        .challengeId = player().getChallengeTimes() + m_IsChallenge,
        .activityId = player().getActivityGameTotalCount() + (!m_ShouldGuide && isPostCardActivity()),
        .gameMode = TaGetGameMode(),
        .activityIsOpen = eventOpen,
        .activityOrderId = eventOpen ? ActivityManager::instance()->getID() : 0,
        .activityIdOpening = m_ActivityLevelId,
    };
}

std::string GameModel::TaGetGameMode() const {
    if (m_ShouldGuide) return TAData::GameModeGuide;
    if (m_IsChallenge) return TAData::GameModeChallenge;
    return isPostCardActivity() ? TAData::GameModeActivity : TAData::GameModeCommon;
}

// The host counts the tutorial as level 1.
int GameModel::hostLevel(int gamesPlayed) const { return m_ShouldGuide ? 1 : gamesPlayed + 2; }

void GameModel::reportGameStart() {
    if (countsForBestScores()) handleLevelStartStatistics();
    TAData::SendEventGameStart(TaGetGameBaseEventData(), m_GameStartType, m_GameCollectTypeStr, m_GamePlayModel + 1);
    QHUtilities::SendGameEvent("game_start", m_ShouldGuide ? 0 : player().getPlayTimes() + 1);
    ZPUnityGame::onPlayLevel(hostLevel(m_PlayRound), hostLevel(m_PlayRound) - 1, "");
}

void GameModel::handleLevelStartStatistics() const {
    plinvo::ZembraSta::getInstance()->onPlayLevel(hostLevel(player().getPlayTimes()));
}

void GameModel::TaEventGuide(int state) const { TAData::SendEventGuide(m_GuideStep + 1, state); }

void GameModel::TaRoundGameStart() {
    if (m_ShouldGuide) return;
    if (isNormalGameMode()) countRoundStart(m_StageLevel > 1);
    TAData::SendEventRoundStart(TaGetGameBaseEventData(), m_StageLevel, m_InitTableId, m_MapLibId, m_GamePlayModel + 1);

    m_RoundStartUseTipCnt = m_UseTipsCnt;
    m_RoundOperatorTimes = m_OperateTimes;
    m_RoundRebornTimes = m_ResueCnt;
    m_RoundCostTime = m_PlayTime;
    m_RoundLeftCubeNum = m_RoundMatchError = m_RoundPathError = m_RoundUseTips = 0;
    m_RoundClickTimes = m_RoundMoveTimes = m_Error_move_times = 0;
    m_Inspiretips1_cnt = m_Inspiretips2_cnt = m_Inspiretips3_cnt = m_Inspiretips4_cnt = m_Inspiretips5_cnt = 0;
    m_IsStartUseAdd = false;
    if (QHUtilities::IsTestAutoMerge()) m_AutoMergeTimes = {};
}

void GameModel::TaRoundGameFinish(bool gameEnded) {
    if (m_ShouldGuide) return;
    // At a level-up the stage has already been raised.
    const int round = gameEnded ? m_StageLevel : m_StageLevel - 1;

    TAData::RoundFinish report;
    report.round_id = round;
    report.gameplay_id = m_InitTableId;
    report.gamehouse_id = m_MapLibId;
    report.difficulty_type = m_GamePlayModel + 1;
    report.is_round_clear = m_IsGameWin || !gameEnded;
    report.last_num = m_LeftNumberNum;
    report.last_tool = player().getGamePropTipsNum();
    report.use_tool = m_UseTipsCnt - m_RoundStartUseTipCnt;
    report.round_time_cost = m_PlayTime - m_RoundCostTime;
    report.round_reborn_times = m_ResueCnt - m_RoundRebornTimes;
    report.round_operation_times = m_RoundClickTimes + m_RoundMoveTimes;
    report.round_click_times = m_RoundClickTimes;
    report.round_move_times = m_RoundMoveTimes;
    report.error_move_times = m_Error_move_times;
    report.inspiretips1_cnt = m_Inspiretips1_cnt;
    report.inspiretips2_cnt = m_Inspiretips2_cnt;
    report.inspiretips3_cnt = m_Inspiretips3_cnt;
    report.inspiretips4_cnt = m_Inspiretips4_cnt;
    report.inspiretips5_cnt = m_Inspiretips5_cnt;
    report.inspire_cnt =
        m_Inspiretips1_cnt + m_Inspiretips2_cnt + m_Inspiretips3_cnt + m_Inspiretips4_cnt + m_Inspiretips5_cnt;
    if (m_PlayRound == 0 && round == 1) {
        report.firstRound_matchTips_times = player().getAutoTipsTimes();
        report.firstRound_matchErrorTips_times = player().getErrorAutoTipsTimes();
    }
    report.expert_debuff_type = int(m_NewGamePlayType);
    report.expert_debuff_effect_times = std::exchange(m_RoundDebuffTipsTimes, 0);
    report.vk_round_stay_times = m_StayTimes - std::exchange(m_RoundStayTimes, m_StayTimes);
    TAData::SendEventRoundFinish(TaGetGameBaseEventData(), report);
}

std::string GameModel::endText(GameEndType endType) const {
    if (endType == GameEndType::Home) return "home";
    if (endType == GameEndType::Replay) return "retry";
    if (m_IsChallenge) return m_IsGameWin ? "daily_win" : "daily_lose";
    if (isPostCardActivity()) return m_IsGameWin ? "card_win" : "card_lose";
    return "complete";
}

void GameModel::TAEventGameFinish(GameEndType endType) {
    TAData::GameFinish report;
    report.is_clear = endType == GameEndType::OnBoard;
    report.end_type = endText(endType);
    describePlay(*this, report);
    describeScores(*this, report);
    describeHelp(*this, report);
    describeCombos(*this, report);
    describeWhatIsLeft(*this, report);
    describeEvents(*this, report);
    describeSettings(report);
    TAData::SendEventGameFinish(TaGetGameBaseEventData(), report);
}

void GameModel::reportGameOver() {
    ZPUnityGame::onLevelEnd(hostLevel(m_PlayRound), true, hostLevel(m_PlayRound), "");
    if (!m_IsGameWin) TaRoundGameFinish(true);
    TAEventGameFinish(GameEndType::OnBoard);
}

void GameModel::reportFinishedGameCount() const {
    auto& common = TAData::getInstance()->common;
    if (isPostCardActivity()) {
        common.activity_stage.setValue(player().getActivityGameTotalCount());
    } else {
        common.normal_stage.setValue(player().getCommonGameTotalCount());
    }
}

void GameModel::handleLevelEndStatistics() const {
    const int level = hostLevel(player().getPlayTimes());
    const std::string details =
        m_ShouldGuide ? "" : fmt::format(R"({{"remain_life":{},"big_block_num":{}}})", int(m_PlayTime), m_StageLevel);
    plinvo::ZembraSta::getInstance()->onLevelEnd(level, true, 0, details.c_str());
    StaMgr::onEventLevelPassed(level);
    StaMgr::onEventLevelEnd();
}
