// A player to whom events are open, with every calendar and leaderboard as at the start of a run.
#pragma once

#include "game/events/ActivityManager.h"
#include "game/events/CollectActConfigManager.h"
#include "game/events/CollectActDataManager.h"
#include "game/events/MatchGameManager.h"
#include "game/events/MatchManager.h"
#include "rules/Player.h"
#include "support/StageTest.h"

class EventFixture : public StageTest {
protected:
    EventFixture() { forgetRun(); }
    ~EventFixture() override { forgetRun(); }

    void forgetRun() {
        activities = {};
        matches = {};
        matchBoard = {};
        contest = {};
        contestBoard = {};
    }

    // Opens events, or starts the game again, and lets a second pass.
    void start(int dataVersion) {
        forgetRun();
        rules::player().SetDiffVersion(dataVersion);
        rules::player().setActiveGameOpen(true);
        tick();
    }

    void tick() {
        activities.update();
        matches.update();
    }

    ActivityManager& activities = *ActivityManager::instance();
    MatchManager& matches = *MatchManager::instance();
    MatchGameManager& matchBoard = *MatchGameManager::getInstance();
    CollectActConfigManager& contest = *CollectActConfigManager::instance();
    CollectActDataManager& contestBoard = *CollectActDataManager::getInstance();
};
