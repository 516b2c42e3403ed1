// The collect goal of a game, and the player's progress towards it.
#include <algorithm>

#include "game/events/ActivityManager.h"
#include "game/model/GameModel.h"

namespace {

std::string textOf(GameCollectType type) {
    switch (type) {
        case GameCollectType::TargetScore: return "CollectScore";
        case GameCollectType::Cards: return "CollectCard";
        case GameCollectType::Puzzle: return "Puzzle";
        default: return {};
    }
}

std::vector<CollectItemData> itemsOf(GameCollectType type, const std::vector<int>& parameters) {
    std::vector<CollectItemData> items;
    if (type == GameCollectType::TargetScore && !parameters.empty() && parameters[0] > 0) {
        items.push_back({.collectType = int(type), .targetNum = parameters[0]});
    } else if (type == GameCollectType::Cards) {
        // Parameters come in pairs of resource type and amount: 3, 5, 8, 2 gives five of type 3
        // and two of type 8. An odd value at the end is ignored.
        for (size_t i = 0; i + 1 < parameters.size(); i += 2) {
            items.push_back({.collectType = int(type), .resType = parameters[i], .targetNum = parameters[i + 1]});
        }
    }
    return items;
}

// Contest items on each board of a game; the last entry stands for every later board.
std::vector<int> contestItemsByStage(int playModel, bool first) {
    switch (playModel) {
        case kPlayModelHard: return first ? std::vector{5, 5, 7, 7, 8} : std::vector{2, 2, 3, 3, 4};
        case kPlayModelExpert: return first ? std::vector{10, 15, 15} : std::vector{5, 7, 7};
        default: return first ? std::vector{2, 2, 2, 3, 3, 3} : std::vector{1, 1, 1, 2, 2, 2};
    }
}

bool isDone(const CollectItemData& item) { return item.collectedNum >= item.targetNum; }

}  // namespace

void GameModel::initCollectData() {
    // Type and items are cleared first, so an ordinary game keeps nothing of the level played
    // before it.
    m_CollectType = GameCollectType::None;
    m_CollectItemDatas.clear();

    if (m_IsChallenge) {
        m_CollectType = GameCollectType::Puzzle;
    } else if (isPostCardActivity()) {
        auto* events = ActivityManager::instance();
        const int event = events->getID();
        // The level dictates the play model too, replacing whatever was set before.
        m_GamePlayModel = events->getActivityGamePlayModel(event, m_ActivityLevelId);
        m_CollectType = GameCollectType(events->getActivityCollectType(event, m_ActivityLevelId));
        m_CollectItemDatas = itemsOf(m_CollectType, events->getActivityGameParam(event, m_ActivityLevelId));
        // With no score to aim for, the level is won by clearing the board.
        if (isCollectTargetScore() && m_CollectItemDatas.empty()) m_CollectType = GameCollectType::Puzzle;
    }
    m_GameCollectTypeStr = textOf(m_CollectType);
}

// Credits the first unfinished item with this number and returns false if there is none. The
// surplus is dropped, not passed to another item: 4 of 5 collected plus 3 gives 5. A negative
// count cannot take an item below 0.
bool GameModel::addCollectCardNum(int number, int count) {
    for (CollectItemData& item : m_CollectItemDatas) {
        if (item.cubeNumber != number || isDone(item)) continue;
        item.collectedNum = std::max(0, std::min(item.collectedNum + count, item.targetNum));
        return true;
    }
    return false;
}

bool GameModel::checkCollectGameWin(bool puzzleDone) const {
    // An empty list counts as all done, which is why initCollectData() turns a score goal without
    // items into a puzzle. puzzleDone matters only for puzzle goals, and a game without a goal is
    // not won here.
    if (isCollectTargetScore() || isCollectCards()) return std::ranges::all_of(m_CollectItemDatas, isDone);
    return isCollectPuzzle() && puzzleDone;
}

// Does not check the collect type: a level with a single card item returns that item's amount. No
// items, or several, give 0.
int GameModel::getCollectTargetScore() const {
    return m_CollectItemDatas.size() == 1 ? m_CollectItemDatas[0].targetNum : 0;
}

int GameModel::getCollectActResCfgNum(bool first, int stage) const {
    if (isNormalGameMode()) {
        const std::vector<int> byStage = contestItemsByStage(m_GamePlayModel, first);
        // A stage of 0 or less stands for the current one. Stage 7 of the hard model is clamped to
        // the fifth entry, so it gives 8 items the first time and 4 otherwise.
        return byStage[std::clamp(stage > 0 ? stage : m_StageLevel, 1, int(byStage.size())) - 1];
    }
    if (m_ShouldGuide) return 0;
    // Outside the normal mode the amount does not change with the stage, and a challenge gets the
    // hard model's amounts whatever its own model is.
    if (m_IsChallenge || m_GamePlayModel == kPlayModelHard) return first ? 7 : 3;
    if (m_GamePlayModel == kPlayModelExpert) return first ? 15 : 7;
    return first ? 3 : 2;
}
