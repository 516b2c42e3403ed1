// The score and its race against the bests, the praise counters, pauses and the input lock.
#include <algorithm>
#include <array>
#include <utility>

#include "data/GameConstants.h"
#include "data/GameDataService.h"
#include "game/events/ActivityManager.h"
#include "game/model/GameModel.h"
#include "game/scene/GameInterface.h"
#include "rules/QHUtilities.h"
#include "sdk/Sta.h"

namespace {

using enum GameBestScoreType;

constexpr std::array kLongestFirst{AllTime, Year, Month, Week, Day};
constexpr int64_t kStaySeconds = 60;

}  // namespace

bool GameModel::countsForBestScores() const {
    if (m_IsChallenge) return false;
    if (!m_IsActivityMode) return true;
    return QHUtilities::IsABTestV3_B() ? isMatchMode() : ActivityManager::instance()->getType() == kMatchEvent;
}

float GameModel::bestScore(GameBestScoreType period) const {
    return GameDataService::getGameInstance()->getGameBestScoreByType(m_GamePlayModel, period);
}

// The period with the lowest best above the score, the longer one in a tie; all time when there is none.
GameBestScoreType GameModel::nearestBestAbove(float score) const {
    GameBestScoreType nearest = AllTime;
    for (GameBestScoreType period : kLongestFirst) {
        if (bestScore(period) > score && bestScore(period) < bestScore(nearest)) nearest = period;
    }
    return nearest;
}

void GameModel::initBestScoreType() {
    if (std::ranges::none_of(kLongestFirst, [this](auto period) { return bestScore(period) > 0; })) return;
    m_StageLimBreakType = m_NowBestScoreType = nearestBestAbove(0);
}

void GameModel::addScore(float points) {
    m_Score += points;
    if (countsForBestScores()) raceBestScores();
    if (isCollectTargetScore() && !m_CollectItemDatas.empty()) m_CollectItemDatas[0].collectedNum = int(m_Score);
}

void GameModel::raceBestScores() {
    bool targetBeaten = false;
    for (GameBestScoreType period : kLongestFirst) {
        const bool beaten = m_Score > bestScore(period);
        GameDataService::getGameInstance()->setGameBestScoreByType(m_GamePlayModel, period, m_Score);
        if (!beaten) continue;
        targetBeaten |= period == m_NowBestScoreType;
        if (targetBeaten && m_StageLimBreakType != None && m_StageLimBreakType <= period) m_IsBreakBestScore = true;
    }
    if (targetBeaten) m_NowBestScoreType = nearestBestAbove(m_Score);
}

bool GameModel::updateBestScore() {
    if (!std::exchange(m_IsBreakBestScore, false)) return false;
    m_BreakBestScoreType = m_StageLimBreakType;
    m_StageLimBreakType = m_StageLimBreakType == AllTime ? None : m_NowBestScoreType;
    return true;
}

std::string GameModel::getBreakBestShowString() const {
    switch (m_BreakBestScoreType) {
        case Day: return "new_besttoday";
        case Week: return "new_bestweek";
        case Month: return "new_bestmonth";
        case Year: return "new_bestyear";
        case AllTime: return "new_bestall";
        default: return {};
    }
}

std::string GameModel::getBreakBestImgPath() const { return kAssetRoot + "bestTipsBg.png"; }

// The newer praise effect counts how often a tier was shown; the older one only notes that it was.
void GameModel::setComboShow(int tier, int value) {
    const bool allowed = value >= 0 && (value <= 1 || QHUtilities::IsTestNewComboEffert());
    if (allowed && tier >= 0 && tier < std::ssize(m_ComboShow)) m_ComboShow[tier] = value;
}

bool GameModel::getIsComboShowed(int tier) const {
    return tier >= 0 && tier < std::ssize(m_ComboShow) && m_ComboShow[tier] > 0;
}

int GameModel::getAutoMergeTimes(int kind) const {
    return kind >= 0 && kind < std::ssize(m_AutoMergeTimes) ? m_AutoMergeTimes[kind] : 0;
}

void GameModel::setAutoMergeTimes(int kind, int times) {
    if (kind >= 0 && kind < std::ssize(m_AutoMergeTimes)) m_AutoMergeTimes[kind] = times;
}

void GameModel::recordOperatorTimeSpace() {
    const auto now = static_cast<int64_t>(plinvo::Sta::getTimeSinceEpoch());
    const int64_t last = std::exchange(m_LastOpraterTime, now);
    if (last == 0 || now - last < kStaySeconds) return;
    ++m_StayTimes;
    GameInterface::GetInstance()->SaveGameData();
}

void GameModel::addBreakTouchCount() {
    ++m_BreakTouchCount;
    m_BreakTouchTimer = plinvo::Sta::getTimeSinceEpoch();
}

void GameModel::subBreakTouchCount() {
    m_BreakTouchCount = std::max(m_BreakTouchCount - 1, 0);
    if (m_BreakTouchCount == 0) m_BreakTouchTimer = 0;
}
