// The tester's overlay: the difficulty settings and the history behind the running game.
#pragma once

#include "Prelude.h"

class GameTestInfoLayer : public Layer {
public:
    static GameTestInfoLayer* create() { return make<GameTestInfoLayer>(); }
    bool init();
    void update(float dt) override;

    void updateDiffVer();
    void updateABVer();
    void updateDifficulty() {}
    void updateMapLib();
    void updateTableId();
    void updatePlayTime();
    // How many of the last games were easy, hard and expert, then each in turn: "1,1,1--2,1,3".
    void updateGamePlayTimes(bool keepVisibility);
    void updateGameEasyMode();
    void updateGameNowMergePair(int pairs);
    // Shows or hides the history line.
    void showGamePlayTimes();

protected:
    void onEnter() override { scheduleUpdate(); }
    void onExit() override { unscheduleUpdate(); }

private:
    enum Line { kVersion, kGroup, kDifficulty, kLibrary, kTable, kTime, kHistory, kEasyMode, kPairs, kLineCount };

    static Label* createTestInfoLabel();

    std::array<Label*, kLineCount> m_lines{};
    float m_sinceRefresh = 0;
};
