// A game scene on stage, played through real taps.
#pragma once

#include <fmt/format.h>

#include "game/board/GameMapLayer.h"
#include "game/events/ActivityManager.h"
#include "game/model/ModelTest.h"
#include "game/scene/GameInterface.h"
#include "game/scene/GameScene.h"
#include "game/scene/SavedGame.h"
#include "support/KitTest.h"

class RoundTest : public ModelTest<KitTest> {
protected:
    // Two pairs in turn on one row: no slide brings either together.
    static constexpr char kStuck[] = "2 3 2 3";

    RoundTest() {
        player.setPlayTimes(5);
        player.setGamePropTipsUsedTimes(1);
        player.setGameGuideForceMerge(true);
        player.setRateUsTipDone(true);
    }
    ~RoundTest() override { *ActivityManager::instance() = {}; }

    template <class T>
    static T* find() {
        for (const auto& node : QHUtils::GetAllChildren(stage(), true)) {
            if (auto* found = dynamic_cast<T*>(node.get())) return found;
        }
        return nullptr;
    }
    static GameScene* scene() { return find<GameScene>(); }
    static GameMapLayer* board() { return find<GameMapLayer>(); }
    static std::string stored() { return Store::shared().getString(kGameDataKey); }

    // Waits until the board takes touches.
    static void enterGame() {
        GameInterface::GetInstance()->GotoGame();
        wait(2.5f);
    }

    // `picture` gives the board's top rows, parted by "/"; `members` are further members of the saved game.
    static void saveGame(const std::string& picture, const std::string& members = R"("gamePlayModel":1)") {
        std::vector<std::vector<std::string>> rows(1);
        std::istringstream words(picture);
        for (std::string word; words >> word;) {
            if (word == "/") {
                rows.emplace_back();
            } else {
                rows.back().push_back(fmt::format(R"({{"cubeNum":{}}})", std::atoi(word.c_str())));
            }
        }
        std::vector<std::string> lines;
        for (const auto& row : rows) lines.push_back(fmt::format("[{}]", fmt::join(row, ",")));
        Store::shared().setString(kGameDataKey,
                                  fmt::format(R"({{{},"cubeMap":[{}]}})", members, fmt::join(lines, ",")));
    }

    static void match(int row, int col) {
        tap(board()->getGridWorldPos(row, col));
        wait(0.4f);
    }
};
