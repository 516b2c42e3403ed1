// A player who has finished the tutorial, and a game model fresh from a launch.
#pragma once

#include <filesystem>

#include "data/CodeMixUtil.h"
#include "data/GameDataService.h"
#include "data/StatisticsMgr.h"
#include "game/model/GameModel.h"
#include "game/model/NewGamePlayManager.h"
#include "game/scene/GameDelegate.h"
#include "sdk/ResourceKey.h"

// Base is the fixture that sets up the surroundings. It is built first, so the constructor below
// can already write player data.
template <class Base>
class ModelTest : public Base {
protected:
    ModelTest() {
        player.SetDiffVersion(16);
        player.SetGuided(true);
        StatisticsMgr::cleanData();
        relaunch();
    }
    ~ModelTest() override { model = {}; }

    void relaunch() {
        // Both objects are singletons that outlive a test. Assigning a fresh value clears them in
        // place and keeps the references below valid.
        model = {};
        special = {};
    }

    void joinTestGroup(int group) {
        player.SetDiffVersion(14);
        // The group is stored before the relaunch so that the fresh objects start with it.
        Store::shared().setInt("FIREBASE_AB_INDEX", group);
        relaunch();
    }

    // Shadows a table file of the package.
    void replaceTables(const std::string& name, const std::string& text) {
        const auto path =
            std::filesystem::path(Files::writableFolder()) / CodeMixUtil::getInstance()->getJsonCfgPath(name);
        std::filesystem::create_directories(path.parent_path());
        // Tables are stored XORed with the resource key, so plain text would not be readable as a
        // table.
        Files::write(path.string(), plinvo::StringUtil::xorstr(text, plinvo::resourceKey()));
        Files::setSearchPaths({Files::writableFolder()});
        relaunch();
    }

    void startGame(int playModel) {
        // A start parameter serves one game, so it is set anew before each initGameData.
        GameDelegate::gamePlayModel = playModel;
        model.initGameData();
    }

    void startChallenge(int month, int day) {
        GameDelegate::challengeYear = 2026;
        GameDelegate::challengeMonth = month;
        GameDelegate::challengeDay = day;
        // Expert is what remains if the date is refused.
        startGame(kPlayModelExpert);
    }

    void startPostCardLevel(int level) {
        GameDelegate::isActivityGameMode = true;
        GameDelegate::activityLevelId = level;
        model.initGameData();
    }

    void endGame(int stage, bool won = false) {
        // Stage and outcome must be in place before gameOver, which books the game from them.
        model.setStageLevel(stage);
        model.setIsGameWin(won);
        model.gameOver();
    }

    GameDataService& player = *GameDataService::getGameInstance();
    GameModel& model = *GameModel::getInstance();
    NewGamePlayManager& special = *NewGamePlayManager::getInstance();
};
