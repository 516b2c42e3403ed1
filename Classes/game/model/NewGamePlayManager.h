// Special-card play: which obstacle comes next (first taught in turn, then looped) and which table deals it.
// Every position in the rotation lives in the store, so it carries on across games and launches.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/core/Random.h"
#include "game/board/rules/BoardTypes.h"
#include "game/model/GameTypes.h"
#include "game/model/LevelTables.h"

class NewGamePlayManager {
public:
    NewGamePlayManager();
    static NewGamePlayManager* getInstance();

    // Learning
    bool isCurrentLearnGamePlay() const;
    NewGameTableType getCurrentNewPlayLearnType() const;
    void setLearnGamePlayNext();
    void changeNewGamePlayLearnType();  // a board was cleared
    void precessNewGamePlayOver();      // a game ended

    // The loop that follows
    NewGameTableType getNewGamePlayLoopType() const;
    void setNewGamePlayLoopType(NewGameTableType type);
    void setNewGamePlayLoopNext();
    int getNewGamePlayLoopTimes() const;
    void setNewGamePlayLoopTimes(int times);

    // Whether a type's explanation dialog has been shown
    bool getNewGamePlayDisShowed(NewGameTableType type) const;
    void setNewGamePlayDisShowed(NewGameTableType type, bool showed);

    void playTypeAniSound(CubeSpecialType card, CubeSpecialAniType animation, int layersLeft) const;

    // Level tables. The "tables" give each cell's number, the "types" its kind.
    void InitGameTables();
    void InitGameTables_Learn();
    std::vector<InitMapTableData> getTablesByType(NewGameTableType type) const;
    std::vector<InitMapTableData> getLearnTablesByType(NewGameTableType type) const;
    std::vector<int> getTableTypesById(NewGameTableType type, int tableId) const;
    std::vector<int> getLearnTableTypesById(NewGameTableType type, int tableId) const;
    // 0 when none fits. A group of tables is drawn from `chance`.
    int getInitTableId(NewGameTableType type, int libId, bool learning, int stageLevel, engine::Random& chance);
    void setNewGamePlayLearnIndex(NewGameTableType type, int libId, int index);
    void setNewGamePlayLoopIndex(NewGameTableType type, int libId, int index);

    // Special-card tables of daily challenges
    void initChallengeCfg();
    void initChallengeTables();
    int getChallengeTableId(int times, NewGameTableType type, int playModel);
    int getChallengeLoopIndex(int libId, NewGameTableType type, int playModel) const;
    void setChallengeLoopIndex(int libId, int index, NewGameTableType type, int playModel);
    ChallengeNewGamePlayTable getChallengeTableData(int tableId) const;
    std::vector<int> getChallengeTable(int tableId, bool easy) const;
    std::vector<int> getChallengeTypes(int tableId, bool easy) const;
    bool getChallegeLastFailed() const;
    void setChallegeLastFailed(bool failed);
    NewGameTableType getChallengeOneGameType() const;
    void setChallengeOneGameType(NewGameTableType type);
    int getChallengeOneGameTimes() const;
    void setChallengeOneGameTimes(int times);
    std::vector<int> getLast30GamesDiff() const;  // play models, oldest first
    void setLast30GamesDiff(const std::vector<int>& playModels);
    void addLast30GamesDiff(int playModel);

    // Special-card tables of postcard levels
    void initActivityTables();
    int getActivityTableId(int libId);
    void setActivityLoopIndex(int libId, int index);
    std::vector<int> getActivityTable(int tableId, bool easy) const;
    std::vector<int> getActivityTypes(int tableId, bool easy) const;

    // Challenges and postcard levels won, by type
    int getNewGamePlayMeetTimes(NewGameTableType type) const;
    void setNewGamePlayMeetTimes(NewGameTableType type, int times);

private:
    NewGameTableType typeAfter(NewGameTableType type) const;
    void countLessonBoard(int boardsInLesson);

    std::array<NewGameTableType, 6> m_learnOrder;
    std::map<NewGameTableType, std::vector<LevelTable>> m_tables;
    std::map<NewGameTableType, std::vector<LevelTable>> m_learnTables;
    std::map<int, int> m_challengeLibByTimes;
    std::map<int, std::vector<ChallengeNewGamePlayTable>> m_challengeTables;
    std::map<int, std::vector<ActivityNewGamePlayTable>> m_activityTables;
};
