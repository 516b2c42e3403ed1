// The rules for the end of a game that need no scene.
#pragma once

#include "game/model/GameTypes.h"

constexpr int kExperiencePerGame = 10;
constexpr int kTopPlayerLevel = 800;

struct EndedGame {
    bool won = false;
    int revivesUsed = 0;
    int gamesFinished = 0;  // before this one
    int playModel = kPlayModelEasy;
    int stage = 1;
    int cardsLeft = 0;
    bool isPostcardLevel = false;
    bool hasCollectGoal = false;
    bool isCommonGame = false;
    bool lenient = false;  // newer installs get the offer a game sooner, and on any common board
};

// Whether the player has come far enough for the board to be worth saving.
constexpr bool isWorthReviving(const EndedGame& game) {
    switch (game.playModel) {
        case kPlayModelExpert: return game.cardsLeft < 121;
        case kPlayModelHard: return game.stage >= 2 && game.cardsLeft < 81;
        case kPlayModelEasy: return game.stage >= 4 && game.cardsLeft < 49;
        default: return false;
    }
}

constexpr bool mayRevive(const EndedGame& game) {
    if (game.won || game.revivesUsed >= 1) return false;
    if (game.gamesFinished < (game.lenient ? 1 : 2) && !game.isPostcardLevel) return false;
    return game.hasCollectGoal || (game.lenient && game.isCommonGame) || isWorthReviving(game);
}
