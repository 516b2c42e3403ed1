// How the rest of the game talks to a running game, and the start parameters of the next one.
#pragma once

#include <string>

#include "Prelude.h"

class GameDelegate {
public:
    virtual ~GameDelegate() = default;

    virtual void SaveGameData() = 0;
    // A revive is settled, and saved with what paid for it, as soon as it is paid for; DoReborn then shows it.
    virtual void BookReborn() = 0;
    virtual void DoReborn() = 0;
    virtual void DoNotReborn() = 0;
    virtual void DoGameOver() = 0;
    virtual void HideBonus() = 0;
    virtual void AddWatchVideoNum() {}
    virtual void SetVanishedBox(bool) {}

    // World positions
    virtual Vec2 GetTopGemIconPos() = 0;
    virtual Vec2 GetBonusIconPos() = 0;
    virtual Vec2 getBagWorldPos() = 0;
    virtual Vec2 getPropTipsPos() = 0;

    // Written by whoever starts a game; GameModel::initGameData takes and clears them.
    static inline int gamePlayModel = 0;
    static inline std::string gameStartType;
    static inline int challengeYear = 0;
    static inline int challengeMonth = 0;
    static inline int challengeDay = 0;
    static inline bool isActivityGameMode = false;
    static inline int activityLevelId = 0;

    // Seconds until the timed gift box; runs on across games.
    static inline float countBoxRemainTime = 600.0f;
};
