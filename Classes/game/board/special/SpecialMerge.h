// A match in the special game, from the rules' answer to the effects on screen: boxes hit, walls broken, vines moved,
// rockets, and the praise for each obstacle gone. Only the board's own files make one.
#pragma once

#include "game/board/GameMapLayer.h"
#include "game/board/PairMerge.h"
#include "game/board/rules/Moves.h"

class GameMapLayer::SpecialMerge {
public:
    // Takes the selection off the grid. `pairKinds` are those that the pair had before the match.
    SpecialMerge(GameMapLayer& board, board_rules::MatchOutcome outcome, std::array<CubeSpecialType, 2> pairKinds,
                 bool ownSounds)
        : board(board),
          outcome(std::move(outcome)),
          pair(board.takePair()),
          pairKinds(pairKinds),
          ownSounds(ownSounds) {}

    // The cards and walls take what the rules decided; the pair's own effects wait for `finishSpecialMerge`.
    // `glued` is the board once the rockets have hit, with the pair still on it.
    void launchRockets(const BoardGrid& glued, const Callback& done);
    void hitNeighbourBoxes();
    void markObstaclesOfPair();
    void breakWallsBetween();
    void finishSpecialMerge() const;

    const board_rules::MatchOutcome& result() const { return outcome; }
    std::array<NumberCube*, 2> cubes() const { return {pair.first(), pair.second()}; }
    // Flip cards that lie face down turn up before they leave.
    bool mustTurnUp(size_t i) const { return turnsOver(pairKinds[i]) && !cubes()[i]->isFaceUp(); }

private:
    // special/Fireworks.cpp
    bool onFirewokMerged(IntVec2 first, IntVec2 second, const BoardGrid& glued, const Callback& done) const;
    void showFireworks(Vec2 from, Vec2 to, Callback hit, bool isLast) const;
    // special/Debuffs.cpp
    void showMergeDebuffAni(int remaining) const;

    GameMapLayer& board;
    board_rules::MatchOutcome outcome;
    PairMerge pair;
    std::array<CubeSpecialType, 2> pairKinds;
    bool rocketsLaunched = false;
    // Until the round's first praise an obstacle breaks with its own sound; from then on the praise is heard instead.
    bool ownSounds = false;
    bool stackHit = false;
    std::vector<Ref<NumberCube>> removedBoxes{};
    // One for each obstacle removed.
    std::vector<Vec2> praisePositions{};
    int glueEnds = 0;
};

// A box that leaves the board, broken by a match or the hammer.
void smashBox(GameMapLayer& board, NumberCube* box);
