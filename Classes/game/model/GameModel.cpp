// Setting a game up, the kinds of game and the board's geometry.
#include "game/model/GameModel.h"

#include <utility>

#include "data/GameConstants.h"
#include "data/GameDataService.h"
#include "data/SaGameConfig.h"
#include "data/StatisticsMgr.h"
#include "game/events/ActivityManager.h"
#include "game/events/CollectActConfigManager.h"
#include "game/events/MatchManager.h"
#include "game/model/NewGamePlayManager.h"
#include "game/scene/GameDelegate.h"
#include "game/scene/SavedGame.h"
#include "rules/QHUtilities.h"

namespace {

// Sets up the one GameModel for a new game and answers what kind of game it is and how large its
// board is. initGameData resets the state, takes the start parameters out of GameDelegate and
// settles the play model and the special cards before it prepares the board's tables. The order
// matters: the guide flag decides whether a challenge counts, a challenge fixes the play model,
// and the geometry follows from that model.
constexpr int kTargetIndexDone = 2;
constexpr int kGamesBeforePrizeBox = 3;
constexpr int kBoardsPerLoopType = 2;
constexpr float kCellSize = 140;

bool isMatchEventOpen(const EventCalendar* calendar) {
    return calendar->getIsOpen() && calendar->getType() == kMatchEvent;
}

int rowsOf(int playModel) { return playModel == kPlayModelEasy ? 8 : playModel == kPlayModelHard ? 10 : 12; }

int colsOf(int playModel, bool narrowExpert) {
    return playModel == kPlayModelEasy ? 6 : playModel == kPlayModelHard ? 8 : narrowExpert ? 9 : 10;
}

}  // namespace

GameModel* GameModel::getInstance() {
    static GameModel instance;
    return &instance;
}

void GameModel::initGameData() {
    auto* player = GameDataService::getGameInstance();
    if (player->getScoreTargetIndex() < kTargetIndexDone) player->setScoreTargetIndex(kTargetIndexDone);
    if (player->getStageTargetIndex() < kTargetIndexDone) player->setStageTargetIndex(kTargetIndexDone);

    // Only the GameState part goes back to its declared first values. GameModel's own members
    // survive this, so those that start afresh are set one by one below.
    static_cast<GameState&>(*this) = {};
    m_Chance = engine::Random(engine::drawSeed());
    m_ComboShow.assign(QHUtilities::IsTestNewComboEffert() ? 5 : 4, 0);
    m_AutoMergeTimes = {};
    testMergeEffect = 0;
    testMergeSoundIndex = 2;

    // Has to be known before takeStartParameters, which keeps a guided game out of challenges and
    // match events.
    m_ShouldGuide = player->ShouldGuide();
    m_PlayRound = player->getPlayTimes();
    m_RemindCD = static_cast<float>(SaGameConfig::GetGameRemindCD());
    m_StarRound = randomInt(35, 45);
    // In earlier games it keeps the -1 from the reset above.
    if (m_PlayRound >= kGamesBeforePrizeBox) m_PrizeShowRound = randomInt(10, 15);

    takeStartParameters();
    initCollectData();

    m_LastHistoryBestScore = static_cast<float>(player->getBestScore());
    m_LastDailyBestScore = static_cast<float>(player->getDailyBestScore());
    m_LastMaxStageLevel = player->getMaxStageLevel(m_GamePlayModel);
    initBestScoreType();

    initNewGamePlayModel();
    m_IsGameAutoMerge = QHUtilities::IsTestAutoMerge() && !m_ShouldGuide;
    initMapTables();
    updateMapLib();
    initChallengeAndActivityNewGamePlay();

    auto* contest = CollectActConfigManager::instance();
    if (contest->isInCollectActMode()) m_CollectActResId = contest->getCurCollectActResId();
    initMahjongResTypes();
}

void GameModel::takeStartParameters() {
    // Each start parameter is taken once and replaced by a default, so a later game started
    // without parameters does not inherit this one's challenge, level or play model.
    m_GameStartType = std::exchange(GameDelegate::gameStartType, {});
    if (m_GameStartType.empty()) m_GameStartType = "NewDeal";

    takeChallengeDate();

    m_IsActivityMode = std::exchange(GameDelegate::isActivityGameMode, false);
    m_ActivityLevelId = std::exchange(GameDelegate::activityLevelId, 0);
    m_ActivityId = ActivityManager::instance()->getID();
    // While a match event is open, every ordinary game takes part in it.
    if (!m_ShouldGuide && !m_IsChallenge) {
        // isMatchMode requires m_ActivityLevelId to be 0, so the level has to be taken first: in
        // that group, postcard level 7 does not become a match game. The |= keeps a mode asked for
        // at the start.
        m_IsActivityMode |= QHUtilities::IsABTestV3_B() ? isMatchMode() : isMatchEventOpen(ActivityManager::instance());
    }

    m_GamePlayModel = std::exchange(GameDelegate::gamePlayModel, kPlayModelEasy);
    // A challenge is played on the hard model whatever was asked for, yet the request is still
    // consumed above.
    if (m_IsChallenge) m_GamePlayModel = kPlayModelHard;
}

void GameModel::takeChallengeDate() {
    m_ChallengeYear = std::exchange(GameDelegate::challengeYear, 0);
    m_ChallengeMonth = std::exchange(GameDelegate::challengeMonth, 0);
    m_ChallengeDay = std::exchange(GameDelegate::challengeDay, 0);
    // The zeros left in GameDelegate fail these ranges, so a start without a date is no challenge.
    m_IsChallenge = !m_ShouldGuide && m_ChallengeDay >= 1 && m_ChallengeDay <= 31 && m_ChallengeMonth >= 1 &&
                    m_ChallengeMonth <= 12;
    if (m_IsChallenge) m_DayHaveCrow = StatisticsMgr::getIsChallenge(m_ChallengeYear, m_ChallengeMonth, m_ChallengeDay);
}

void GameModel::initNewGamePlayModel() {
    const bool offered = QHUtilities::IsTestNewGamePlayMode();
    m_IsNewSpecialGamePlay = offered && m_GamePlayModel == kPlayModelSpecial && isNormalGameMode();
    m_IsEasyNewGamePlayModel = offered && QHUtilities::IsTestEasyNewGamePlay();

    // A stored game brings its own play type, and must not move the rotation on.
    if (m_IsNewSpecialGamePlay && saved_game::loadWithBoard().IsNull()) initNewGamePlayType();
}

void GameModel::initNewGamePlayType(bool) {
    auto* rotation = NewGamePlayManager::getInstance();
    // A type still being learned takes precedence and does not count towards the rotation.
    if (rotation->isCurrentLearnGamePlay()) {
        m_NewGamePlayType = rotation->getCurrentNewPlayLearnType();
        return;
    }
    int boards = rotation->getNewGamePlayLoopTimes();
    // The stored count is of boards already given to the current type: 0 and 1 keep the type and
    // store 1 and 2. At 2 the rotation moves on first, and the new type starts with 1.
    if (boards >= kBoardsPerLoopType) {
        rotation->setNewGamePlayLoopNext();
        boards = 0;
    }
    m_NewGamePlayType = rotation->getNewGamePlayLoopType();
    rotation->setNewGamePlayLoopTimes(boards + 1);
}

bool GameModel::isPostCardActivity() const {
    // In the V3_B group the level number tells the events apart, above 0 for a postcard level and
    // 0 for a match game, so isPostCardActivity and isMatchGameActivity cannot both hold there.
    return m_IsActivityMode && ActivityManager::instance()->getType() == kPostCardEvent &&
           (!QHUtilities::IsABTestV3_B() || m_ActivityLevelId > 0);
}

bool GameModel::isMatchGameActivity() const {
    if (!m_IsActivityMode) return false;
    if (!QHUtilities::IsABTestV3_B()) return ActivityManager::instance()->getType() == kMatchEvent;
    return MatchManager::instance()->getType() == kMatchEvent && m_ActivityLevelId == 0;
}

// Does not look at m_IsActivityMode, since takeStartParameters uses this answer to set it.
bool GameModel::isMatchMode() const { return isMatchEventOpen(MatchManager::instance()) && m_ActivityLevelId == 0; }

bool GameModel::isNormalGameMode() const { return !m_ShouldGuide && !m_IsChallenge && !isPostCardActivity(); }

bool GameModel::isNewGamePlayHammer() const { return m_IsNewSpecialGamePlay && QHUtilities::IsTestGameHammer(); }

bool GameModel::isValidNumber(int number) const { return getBoardMode().isValidNumber(number); }

BoardMode GameModel::getBoardMode() const {
    return {.special = m_IsNewSpecialGamePlay,
            .autoMerge = m_IsGameAutoMerge,
            .wallBlocksSight = wallBlocksSight,
            .matchBreaksWall = matchBreaksWall};
}

int GameModel::getActivityShowLevel() const {
    return ActivityManager::instance()->getType() == kPostCardEvent ? m_ActivityLevelId : 0;
}

int GameModel::effectivePlayModel() const {
    if (!m_IsNewSpecialGamePlay) return m_GamePlayModel;
    return m_IsEasyNewGamePlayModel ? kPlayModelHard : kPlayModelExpert;
}

// A saved game may have set the size to anything: one that no board has counts as undecided.
int GameModel::getRowCfg() {
    if (m_ShouldGuide) return 7;
    if (m_IsNewSpecialGamePlay) return rowsOf(effectivePlayModel());
    // The size decided here is stored for later calls, until a new game resets it to -1. Guided
    // and special boards return earlier and leave the stored value alone.
    if (m_MapRowCfg < 1 || m_MapRowCfg > kMaxRows) m_MapRowCfg = rowsOf(m_GamePlayModel);
    return m_MapRowCfg;
}

int GameModel::getColCfg() {
    if (m_ShouldGuide) return 5;
    // Expert-sized special boards are 12 by 9 whatever the column test says; the easy variant is
    // 10 by 8.
    if (m_IsNewSpecialGamePlay) return colsOf(effectivePlayModel(), true);
    if (m_MapColCfg < 1 || m_MapColCfg > kMaxCols)
        m_MapColCfg = colsOf(m_GamePlayModel, QHUtilities::IsTestExpertCfgG());
    return m_MapColCfg;
}

Size GameModel::getNumberCubeSize() const { return {kCellSize, kCellSize}; }

// Larger boards are drawn smaller, so their frame is made thicker.
Size GameModel::getMapSize() {
    const auto model = static_cast<float>(effectivePlayModel());
    // On the easy model, 6 columns give 840 plus 48 of frame, 888 wide, and 8 rows give 1120 plus
    // 66, 1186 high. An expert board with 9 columns is 1336 by 1766.
    return {kCellSize * getColCfg() + 2 * getMapPreX(), kCellSize * getRowCfg() + 10 * model + 66};
}

float GameModel::getMapPreX() const { return 7 * static_cast<float>(effectivePlayModel()) + 24; }

float GameModel::getMapPreY() const { return -3.3f * static_cast<float>(effectivePlayModel()); }
