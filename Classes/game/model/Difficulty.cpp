// Which of the ten difficulty libraries the next board comes from.
#include <algorithm>
#include <array>
#include <utility>

#include "data/GameDataService.h"
#include "game/events/ActivityManager.h"
#include "game/model/GameModel.h"
#include "game/model/WeightedDraw.h"
#include "rules/QHUtilities.h"

namespace {

constexpr int kEasiestLib = 1;
constexpr int kHardestLib = 10;

// Looked up by day of the month minus one, with 31 entries for the longest month: day 10 reads
// index 9 and gets library 8.
constexpr std::array kChallengeLibByDay{6, 6, 6, 7, 6, 6, 7, 6, 7, 8, 6, 7, 7, 6, 8, 6,
                                        6, 7, 6, 7, 8, 6, 6, 7, 6, 7, 6, 7, 6, 7, 8};

// A row for each stage, the last one for stage 10 and above; a column for each library.
using LibWeights = std::array<std::array<int, kHardestLib>, 10>;

// Stage 1 weighs libraries 1 to 4 equally; from stage 10 on, libraries 1 to 3 have no weight at
// all.
constexpr LibWeights kEasyWeights{{
    {25, 25, 25, 25, 0, 0, 0, 0, 0, 0},
    {20, 20, 20, 20, 20, 0, 0, 0, 0, 0},
    {15, 20, 20, 15, 15, 15, 0, 0, 0, 0},
    {10, 15, 15, 15, 15, 15, 10, 5, 0, 0},
    {10, 10, 15, 15, 15, 15, 10, 5, 5, 0},
    {0, 5, 10, 10, 15, 15, 15, 15, 10, 5},
    {0, 5, 5, 10, 10, 15, 15, 15, 15, 10},
    {0, 0, 5, 10, 10, 15, 20, 15, 15, 10},
    {0, 0, 5, 5, 10, 15, 15, 20, 15, 15},
    {0, 0, 0, 5, 10, 10, 15, 20, 20, 20},
}};

constexpr LibWeights kHardWeights{{
    {15, 20, 25, 25, 15, 0, 0, 0, 0, 0},
    {10, 15, 20, 20, 20, 15, 0, 0, 0, 0},
    {10, 15, 15, 15, 15, 15, 15, 0, 0, 0},
    {10, 10, 15, 15, 15, 15, 10, 10, 0, 0},
    {5, 10, 10, 10, 15, 15, 15, 10, 10, 0},
    {0, 5, 10, 10, 15, 15, 15, 15, 10, 5},
    {0, 5, 5, 10, 10, 15, 15, 15, 15, 10},
    {0, 0, 5, 10, 10, 15, 20, 15, 15, 10},
    {0, 0, 5, 5, 10, 15, 15, 20, 15, 15},
    {0, 0, 0, 5, 10, 10, 15, 20, 20, 20},
}};

// Differs from kHardWeights only in the rows for stages 1, 2 and 4, where weight moves towards the
// easier libraries.
constexpr LibWeights kGentleHardWeights{{
    {30, 30, 20, 20, 0, 0, 0, 0, 0, 0},
    {25, 20, 25, 15, 15, 0, 0, 0, 0, 0},
    {10, 15, 15, 15, 15, 15, 15, 0, 0, 0},
    {10, 15, 15, 15, 15, 15, 10, 5, 0, 0},
    {5, 10, 10, 10, 15, 15, 15, 10, 10, 0},
    {0, 5, 10, 10, 15, 15, 15, 15, 10, 5},
    {0, 5, 5, 10, 10, 15, 15, 15, 15, 10},
    {0, 0, 5, 10, 10, 15, 20, 15, 15, 10},
    {0, 0, 5, 5, 10, 15, 15, 20, 15, 15},
    {0, 0, 0, 5, 10, 10, 15, 20, 20, 20},
}};

constexpr LibWeights kExpertWeights{{
    {30, 30, 20, 20, 0, 0, 0, 0, 0, 0},
    {20, 20, 25, 20, 15, 0, 0, 0, 0, 0},
    {15, 20, 20, 20, 15, 10, 0, 0, 0, 0},
    {15, 15, 15, 15, 15, 15, 10, 0, 0, 0},
    {10, 10, 15, 15, 15, 15, 10, 10, 0, 0},
    {10, 10, 10, 15, 15, 10, 10, 10, 10, 0},
    {10, 10, 10, 10, 10, 10, 10, 10, 10, 10},
    {5, 10, 10, 10, 15, 10, 10, 10, 10, 10},
    {5, 5, 10, 10, 15, 15, 10, 10, 10, 10},
    {0, 5, 5, 10, 15, 20, 15, 15, 10, 10},
}};

// Stage 1 has only libraries 1 and 2, at 65 to 35, where kExpertWeights spreads over four. The
// rows for stages 4 to 9 are the same in both tables.
constexpr LibWeights kGentleExpertWeights{{
    {65, 35, 0, 0, 0, 0, 0, 0, 0, 0},
    {35, 30, 25, 10, 0, 0, 0, 0, 0, 0},
    {15, 25, 20, 20, 15, 5, 0, 0, 0, 0},
    {15, 15, 15, 15, 15, 15, 10, 0, 0, 0},
    {10, 10, 15, 15, 15, 15, 10, 10, 0, 0},
    {10, 10, 10, 15, 15, 10, 10, 10, 10, 0},
    {10, 10, 10, 10, 10, 10, 10, 10, 10, 10},
    {5, 10, 10, 10, 15, 10, 10, 10, 10, 10},
    {5, 5, 10, 10, 15, 15, 10, 10, 10, 10},
    {0, 5, 5, 5, 15, 20, 15, 15, 10, 10},
}};

// The gentle flag has no effect on the easy model, nor on any model other than hard and expert, as
// these all share one table.
const LibWeights& weightsOf(int playModel, bool gentle) {
    if (playModel == kPlayModelHard) return gentle ? kGentleHardWeights : kHardWeights;
    if (playModel == kPlayModelExpert) return gentle ? kGentleExpertWeights : kExpertWeights;
    return kEasyWeights;
}

// In percent, after so many short games in a row.
int easingChance(int playModel, int stage, int streak) {
    if (streak < 1) return 0;
    stage = std::max(stage, 1);
    // The cap keeps the chance below certainty: the easy model on stage 1 reaches 20 * 4 = 80
    // percent and stays there for longer streaks.
    streak = std::min(streak, 4);
    switch (playModel) {
        // On stage 2 a streak of 3 gives (25 - 10) * 3 = 45 percent. Each stage lowers the chance,
        // and after the third there is none.
        case kPlayModelEasy: return stage <= 3 ? (25 - 5 * stage) * streak : 0;
        case kPlayModelHard: return stage <= 2 ? (20 - 5 * stage) * streak : 0;
        case kPlayModelExpert: return stage == 1 ? 20 + 10 * streak : 0;
        default: return 0;
    }
}

int shortGameStreak(int playModel) {
    const auto* player = GameDataService::getGameInstance();
    switch (playModel) {
        case kPlayModelEasy: return player->getEasyModelUnBreakLevelThreeTimes();
        case kPlayModelHard: return player->getNormalModelUnBreakLevelTwoTimes();
        case kPlayModelExpert: return player->getHardModelUnBreakLevelOneTimes();
        default: return 0;
    }
}

}  // namespace

void GameModel::updateMapLib() {
    const auto* player = GameDataService::getGameInstance();
    if (m_ShouldGuide) return;

    if (m_IsChallenge) {
        // recordChallenge() leaves this mark on a loss and deletes it on a win, so a date lost
        // before is dealt from the easiest library.
        const bool lostBefore = player->getChallengeOffset(m_ChallengeYear, m_ChallengeMonth, m_ChallengeDay) > 0;
        m_MapLibId = lostBefore ? kEasiestLib : kChallengeLibByDay[m_ChallengeDay - 1];
    } else if (isPostCardActivity()) {
        // A level with a library of its own already got it in chooseEventBoard() when the test is
        // on, and must not climb away from it.
        if (!QHUtilities::IsTestCANewGamePlay() || activityLibId() < 1) m_MapLibId = nextPostCardLib();
    } else {
        // Each later step may replace the library chosen before it, so the order sets the
        // priority: hardening past the record comes last and beats both easings.
        m_MapLibId = drawLib();
        easeAfterShortGames(m_GamePlayModel, shortGameStreak(m_GamePlayModel));
        // Special play gets a second roll, with the chances of its effective model but its own
        // streak.
        if (m_IsNewSpecialGamePlay) easeAfterShortGames(effectivePlayModel(), player->getTrikyModelUnBreakLevelTimes());
        if (m_IsBreakMaxStageLevel) hardenPastRecord();
    }
}

int GameModel::activityLibId() const {
    auto* events = ActivityManager::instance();
    return events->getActivityLibId(events->getID(), m_ActivityLevelId);
}

int GameModel::activityFailures() const {
    return GameDataService::getGameInstance()->getCollectGameFaildTimes(
        kPostCardFailures, ActivityManager::instance()->getID(), m_ActivityLevelId);
}

// A postcard level climbs from board to board, and more slowly for every failed attempt at it.
int GameModel::nextPostCardLib() {
    // The exchange comes first in the condition so that the flag is used up even on stage 1; it
    // buys one easiest board and the next one climbs again.
    if (std::exchange(m_IsLastStageReborn, false) || m_StageLevel == 1) return kEasiestLib;

    const int failures = activityFailures();
    if (isCollectPuzzle()) {
        // A puzzle level does not climb: one failure is enough to put its later boards in the
        // easiest library as well.
        if (failures > 0) return kEasiestLib;
        return m_GamePlayModel == kPlayModelEasy || m_GamePlayModel == kPlayModelHard ? 5 : 2;
    }
    int climb = 0;
    if (isCollectTargetScore()) climb = m_GamePlayModel == kPlayModelEasy ? 2 : 1;
    if (isCollectCards()) climb = 1;
    // An easy score level at library 3 goes to 5 without failures, to 4 after one, and stays at 3
    // after two or more. Failures slow the climb but do not turn it into a descent, and 10 is the
    // ceiling.
    return std::min(std::min(m_MapLibId, kHardestLib) + std::max(0, climb - failures), kHardestLib);
}

int GameModel::drawLib() {
    const LibWeights& weights = weightsOf(effectivePlayModel(), m_IsNewSpecialGamePlay || QHUtilities::IsABTestV3_D());
    // Stage 14 uses the tenth row. The draw gives a column counted from 0, so the easiest
    // library's number is added.
    return kEasiestLib + int(weightedDraw(weights[std::clamp(m_StageLevel, 1, int(weights.size())) - 1], m_Chance));
}

void GameModel::easeAfterShortGames(int playModel, int streak) {
    if (m_Chance.between(1, 100) < easingChance(playModel, m_StageLevel, streak)) m_MapLibId = kEasiestLib;
}

// Beyond the player's record the hardest boards are dealt, less surely the longer that record has stood.
void GameModel::hardenPastRecord() {
    const int model = effectivePlayModel();
    const int safeStages = model == kPlayModelHard ? 3 : model == kPlayModelExpert ? 2 : 5;
    // The stage must be beyond both limits. In the hard model a record of 5 brings the first
    // hardest boards on stage 6, and a record of 2 on stage 4, after the three safe stages.
    if (m_StageLevel <= safeStages || m_StageLevel <= m_LastMaxStageLevel) return;

    // The count is stored under m_GamePlayModel, as recordStreaks() writes it, although the safe
    // stages follow the effective model.
    const int gamesSinceRecord = GameDataService::getGameInstance()->getUnBreakMaxStageleLevelTimes(m_GamePlayModel);
    // A record set in the previous game gives 100 percent, three games without a new one 70, and
    // five or more 50.
    if (m_Chance.between(1, 100) <= 100 - 10 * std::min(gamesSinceRecord, 5)) m_MapLibId = kHardestLib;
}

// The offset only describes the player to analytics; no draw reads it.
void GameModel::updateMapLibOffset() {
    if (!isNormalGameMode() || isCollectMode()) return;
    auto* player = GameDataService::getGameInstance();
    // Games ending below stage 4 pull the offset down and those beyond stage 8 push it up; 4 to 8
    // leave it alone.
    const int change = m_StageLevel < 4 ? -1 : m_StageLevel > 8 ? 1 : 0;
    player->setGameNormalMapLibOffset(std::clamp(player->getGameNormalMapLibOffset() + change, -9, 9));
}
