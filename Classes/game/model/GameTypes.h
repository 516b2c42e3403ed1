// The enumerations and plain records that the game model exchanges with the rest of the game.
#pragma once

#include <string>
#include <vector>

// The period over which a best score is kept.
enum class GameBestScoreType { None = -1, Day, Week, Month, Year, AllTime };

// What a game asks of the player beyond lasting as long as possible.
enum class GameCollectType { None, TargetScore, Cards, Puzzle };

enum class GameEndType { OnBoard, Replay, Home };

// The obstacle that a special-card board is about.
enum class NewGameTableType { Unset = 0, Plain = 10, Ice, Vine, BoxStack, Wall, Glue, LearnEnd };

// Play models travel as integers through saves, tables and store keys.
constexpr int kPlayModelEasy = 0;
constexpr int kPlayModelHard = 1;
constexpr int kPlayModelExpert = 2;
constexpr int kPlayModelSpecial = 3;

// The daily-challenge tallies that GameDataService::getChallengeData keeps.
namespace challenge_tally {
constexpr int kDaysWon = 1;
constexpr int kDaysWonOnTheDay = 2;
constexpr int kTrophies = 3;
constexpr int kFullMonthTrophies = 4;
constexpr int kTwentyDayTrophies = 5;
constexpr int kTenDayTrophies = 6;
}  // namespace challenge_tally

// One collect target: a score to reach, or cards of one face to gather.
struct CollectItemData {
    int collectType = 0;
    int cubeNumber = 0;  // the number that carries the face; 0 until the board has chosen it
    int resType = 0;     // tile face
    int targetNum = 0;
    int collectedNum = 0;

    bool operator==(const CollectItemData&) const = default;
};

// One prepared board of a difficulty library.
struct InitMapTableData {
    int tableId = 0;
    int libId = 0;
    std::vector<int> tables;  // one number per cell, row by row from the top
};

// The header that every in-game analytics event carries. The counts include the game in progress.
struct GameEventBaseData {
    int stageId = 0;  // every kind of game
    int commonId = 0;
    int challengeId = 0;
    int activityId = 0;
    std::string gameMode = "Common";
    bool activityIsOpen = false;
    int activityOrderId = 0;  // the running event, while it is open
    std::string activityOrderType;
    int activityIdOpening = 0;  // this game's event level
};
