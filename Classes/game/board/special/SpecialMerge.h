// A match in the special game, from the rules' answer to the effects on screen: boxes hit, walls broken, vines moved,
// rockets, and the praise for each obstacle gone. It may empty cells of the card grid, play effects on the grid node
// and the board's node, and ask `Board` to undo glue and take walls; it reads the value's kinds and walls and the glue
// links.
#pragma once

#include "game/board/PairMerge.h"
#include "game/board/rules/Moves.h"
#include "game/board/special/GlueLink.h"

class WallPicture;

// What the board does to its glue and its walls when a match or the hammer breaks them.
struct GlueAndWalls {
    // The card's glue comes off, and its neighbours keep what the rules left them on the board given.
    std::function<void(NumberCube*, float, const BoardGrid&)> removeGlueConnections;
    std::function<void()> updateAllMapGlues;
    // The wall no longer counts; its picture, if it has one, is the caller's to break.
    std::function<WallPicture*(size_t)> takeWall;
};

class SpecialMerge {
public:
    // What the merge asks of the rest of the board, and all that it asks.
    struct Board : GlueAndWalls {
        std::function<int()> getMapAllDebuffCount;
    };

    // What it works on: the cards and the value that the rules' answer was drawn from, the glue links, where the
    // cells lie, the board's node and its grid node.
    struct Field {
        CardGrid& cards;
        const BoardGrid& value;
        const std::vector<GlueLink>& glueLinks;
        const BoardGeometry& geometry;
        Node& board;
        Node& grid;
    };

    // `pairKinds` are those that the pair had before the match.
    SpecialMerge(PairMerge pair, board_rules::MatchOutcome outcome, std::array<CubeSpecialType, 2> pairKinds,
                 bool ownSounds, const Field& field, Board board)
        : outcome(std::move(outcome)),
          pair(std::move(pair)),
          pairKinds(pairKinds),
          ownSounds(ownSounds),
          field(field),
          board(std::move(board)) {}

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
    Field field;
    Board board;
};

// A box that leaves the board, broken by a match or the hammer.
void smashBox(Node& grid, const BoardGeometry& at, NumberCube* box);
