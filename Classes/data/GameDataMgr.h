// The game's read-only data: the store's products, the language list and the packaged tables.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "data/TableRecords.h"

class GameDataMgr {
public:
    static constexpr int kLastStage = 13;

    static GameDataMgr* getGameInstance();

    std::vector<std::string> GetAllProductIDs() const;
    /// Asks the store for prices, unless a request is already out. IapMgr gets the answer.
    void ValidateIAPIds();
    void OnIabValidateFinished(bool ok);

    /// Language codes and their display names, in the chooser's order.
    rapidjson::Document GetLanguageJson() const;

    // Tables are read afresh on every call. One that is missing, damaged or no array has a null root.
    rapidjson::Document GetArrayDataJson(const std::string& path) const;
    rapidjson::Document GetDiffInfoJson() const;
    rapidjson::Document GetEndlessJson() const;
    rapidjson::Document GetStatisJson() const;
    rapidjson::Document GetLeveBaseDataJson() const;
    rapidjson::Document GetStageBaseDataJson() const;

    // The index counts from 0 and is clamped to the table.
    WeightData GetWeightData(int index) const;
    DifficultyData GetDifficultyData(int index) const;

    // Levels, stages and daily puzzles count from 1.
    BrLevelData GetLevelData(int level) const;
    int GetTotalLevelInStage(int stage, int firstLevel) const;
    int GetStartLevelInStage(int stage) const;
    /// Whether the level is the last of its puzzle group.
    bool bCollectPuzzleInLevel(int level) const;
    void GetJigsawProgress(int level, int& progress, int& total) const;
    int getTotalLevelNum() const;
    int GetStagePuzzleNum(int stage) const;
    DailyLevelData GetDailyLevelData(int index) const;
    int GetDailyLevelsNum() const;

    /// The word box being filled. True when the one before it is full and still unopened.
    bool GetBoxProgress(int& box, int& progress, int& size) const;

    static inline bool iapIsValidating = false;

private:
    // Taken once, and kept for the whole run.
    std::function<void(bool)>* priceEventHandle = nullptr;
};
