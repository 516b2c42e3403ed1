// The game in progress: what kind of game it is, which board comes next, the score, the counters and the input lock.
// Most properties are listed in GameState.h.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/board/rules/BoardGrid.h"
#include "game/model/GameState.h"

class GameModel : public GameState {
    // These outlive a game.
    GAME_PROPERTY(int, MapLibId);
    GAME_PROPERTY(NewGameTableType, NewGamePlayType);
    GAME_PROPERTY(bool, NeedGuideFlower);
    GAME_PROPERTY(bool, NeedGuideSeason);
    GAME_PROPERTY(bool, IsChallengeGuide);
    GAME_PROPERTY(bool, ShowChallengeGuideAni);
    GAME_READ_ONLY(bool, DayHaveCrow);  // the challenge's day had been won before this game
    GAME_PROPERTY(int, GameStageTargetNum);
    GAME_PROPERTY(bool, IsChallengeActivityNewGamePlay);
    GAME_PROPERTY(bool, IsChallengeActivityEasy);

public:
    static GameModel* getInstance();

    // Set-up. initGameData consumes the start parameters left in GameDelegate.
    void initGameData();
    void initCollectData();
    void initNewGamePlayModel();
    void initNewGamePlayType(bool = false);
    void initChallengeAndActivityNewGamePlay();  // chooseEventBoard, when that feature is switched on
    void chooseEventBoard();
    void updateActivityNewGamePlay();

    // Kinds of game
    bool isPostCardActivity() const;
    // Unlike the above, this still holds when another kind of event has taken over since.
    bool beganAsPostCardLevel() const { return m_IsActivityMode && m_ActivityLevelId > 0; }
    bool isMatchGameActivity() const;
    bool isMatchMode() const;
    bool isNormalGameMode() const;
    bool getIsCommonStage() const { return isNormalGameMode(); }
    bool getNeedTaCommonData() const { return isNormalGameMode(); }
    bool isNewGamePlayHammer() const;
    bool isValidNumber(int number) const;
    BoardMode getBoardMode() const;
    int getActivityShowLevel() const;

    // The game's own chance, from which everything draws that decides what lies on its boards: seeded anew by
    // initGameData, and saved and restored with the game.
    engine::Random& chance() { return m_Chance; }
    const engine::Random& chance() const { return m_Chance; }

    // Geometry
    int getRowCfg();
    int getColCfg();
    Size getNumberCubeSize() const;
    Size getMapSize();
    float getMapPreX() const;
    float getMapPreY() const;

    // Difficulty library and the table of the next board
    void initMapTables(bool = false);
    void updateMapLib();
    void updateMapLibOffset();
    std::vector<int> getInitTables();
    std::vector<int> getTableByTableId(int tableId) const;
    int getLibIdByTableId(int tableId) const;

    // Tile faces
    void initMahjongResTypes();
    void initMahjongData() { initMahjongResTypes(); }
    int getMahjongResType(int number) { return mahjongResTypes[number]; }
    void setMahjongResType(int number, int face) { mahjongResTypes[number] = face; }

    // Score and best scores
    void addScore(float points);
    void initBestScoreType();
    bool updateBestScore();
    std::string getBreakBestShowString() const;
    std::string getBreakBestImgPath() const;

    // Praise and automatic merges
    std::vector<int> getComboShow() const { return m_ComboShow; }
    void setComboShow(int tier, int value);
    bool getIsComboShowed(int tier) const;
    int getAutoMergeTimes(int kind) const;
    void setAutoMergeTimes(int kind, int times);

    // Collect goals
    bool isCollectMode() const { return m_CollectType != GameCollectType::None; }
    bool isCollectTargetScore() const { return m_CollectType == GameCollectType::TargetScore; }
    bool isCollectCards() const { return m_CollectType == GameCollectType::Cards; }
    bool isCollectPuzzle() const { return m_CollectType == GameCollectType::Puzzle; }
    bool isModeHaveAddProp() const { return m_CollectType < GameCollectType::Cards; }
    std::vector<CollectItemData> getCollectItemDatas() const { return m_CollectItemDatas; }
    void updateCollectDatas(std::vector<CollectItemData> items) { m_CollectItemDatas = std::move(items); }
    bool addCollectCardNum(int number, int count);
    bool checkCollectGameWin(bool puzzleDone) const;
    int getCollectTargetScore() const;
    int getCollectActResCfgNum(bool first, int stage) const;

    // Merges, pauses and the input lock
    void addOperateTimes() { ++m_OperateTimes; }
    void recordOperatorTimeSpace();
    void addBreakTouchCount();
    void subBreakTouchCount();
    bool canOperator() const { return m_BreakTouchCount < 1 && !m_IsGameOver; }

    // The game takes no ad breaks.
    bool getNeedCheckAdBreak() const { return false; }
    void initAdBreakData() {}
    void resetAbBreakTime() {}

    void gameStart();
    void gameOver();

    // Analytics. A round is one board of a game.
    GameEventBaseData TaGetGameBaseEventData() const;
    std::string TaGetGameMode() const;
    void TaRoundGameStart();
    void TaRoundGameFinish(bool gameEnded);
    void TAEventGameFinish(GameEndType endType);
    void TaEventGuide(int state) const;
    void handleLevelStartStatistics() const;
    void handleLevelEndStatistics() const;

    std::map<int, int> mahjongResTypes;  // card number to tile face
    bool wallBlocksSight = false;
    bool matchBreaksWall = true;
    int testMergeEffect = 0;
    int testMergeSoundIndex = 2;

private:
    static constexpr int kPostCardFailures = 2;  // the kind under which failed postcard levels are stored

    void takeStartParameters();
    void takeChallengeDate();
    void chooseOwnChallengeTable();
    void chooseOwnActivityTable();
    int activityLibId() const;
    int activityFailures() const;

    // Special-card boards take the size and the pacing of the hard (easy variant) or the expert model.
    int effectivePlayModel() const;
    int nextPostCardLib();
    int drawLib();
    void easeAfterShortGames(int playModel, int streak);
    void hardenPastRecord();
    bool isFirstBoardOfPlayModel() const;
    int firstGameIndex() const;
    std::vector<int> takeFirstGameTable();
    const InitMapTableData* findTable(int tableId) const;

    bool countsForBestScores() const;
    float bestScore(GameBestScoreType period) const;
    GameBestScoreType nearestBestAbove(float score) const;
    void raceBestScores();

    void recordFinishedGame();
    void recordStreaks();
    void recordOwnTablesResult();
    void unlockEventsWhenDue();

    int hostLevel(int gamesPlayed) const;
    std::string endText(GameEndType endType) const;
    void reportGameStart();
    void reportGameOver();
    void reportFinishedGameCount() const;

    std::vector<CollectItemData> m_CollectItemDatas;
    std::vector<int> m_ComboShow = std::vector<int>(4);
    std::array<int, 3> m_AutoMergeTimes{};
    engine::Random m_Chance{0};

    std::map<std::string, std::vector<InitMapTableData>> m_tableFiles;  // read once, by file name
    std::vector<InitMapTableData> m_currentTables;
    std::map<int, std::vector<InitMapTableData>> m_libTables;
};
