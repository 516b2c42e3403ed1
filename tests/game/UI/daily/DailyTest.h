// A stage for the daily screens, with a player who has no challenge history.
#pragma once

#include "data/StatisticsMgr.h"
#include "support/KitTest.h"

// The last of its kind on stage, optionally by name.
template <class T = Node>
T* onStage(std::string_view name = {}) {
    T* found = nullptr;
    for (const auto& node : QHUtils::GetAllChildren(runningScene(), true))
        if (auto* match = dynamic_cast<T*>(node.get()); match && (name.empty() || node->getName() == name))
            found = match;
    return found;
}

class DailyTest : public KitTest {
protected:
    DailyTest() { StatisticsMgr::cleanData(); }
    ~DailyTest() override { StatisticsMgr::cleanData(); }

    GameDataService& player = *GameDataService::getGameInstance();
};
