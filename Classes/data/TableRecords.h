// The records of the packaged data tables that GameDataMgr reads.
#pragma once

#include <array>
#include <string>
#include <vector>

struct BrLevelData {
    static BrLevelData createBrLevel(int levelId, int stage, std::string guanka, int jigsaw);
    void initBrLevel(int newLevelId, int newStage, std::string newGuanka, int newJigsaw);

    int levelId = 0;
    int jigsaw = 0;  ///< The puzzle group.
    int stage = 0;
    std::string guanka;  ///< The level's name.
};

struct DailyLevelData {
    DailyLevelData() = default;
    DailyLevelData(int puzzleIndex, std::string puzzleName, std::string puzzleCategory, const std::string& listText,
                   const std::string& cellText);

    int index = 0;
    std::string name;
    std::string category;
    std::vector<std::string> list;
    std::vector<std::string> cells;
};

using WeightData = std::array<int, 16>;

/// The endless mode's parameters for one level, named as in the table.
struct DifficultyData {
    std::array<float, 3> random{}, random1{};
    int Min = 0, initmax = 0;
    int link_2 = 0, link_3 = 0, link_33 = 0, link_4 = 0;
    std::array<float, 4> random_2{};
    std::array<float, 3> random_3{}, random_33{}, random_4{};
    float time_1 = 0, time_2 = 0, time_3 = 0, time_33 = 0, time_4 = 0;
    int Relink_2 = 0, Relink_3 = 0, Relink_33 = 0, Relink_4 = 0;
    std::array<float, 4> Rerandom_2{};
    std::array<float, 3> Rerandom_3{}, Rerandom_33{}, Rerandom_4{};
    float Retime_2 = 0, Retime_3 = 0, Retime_33 = 0, Retime_4 = 0;
    float Ntime_1 = 0, Ntime_2 = 0, Ntime_3 = 0, Ntime_4 = 0;
};
