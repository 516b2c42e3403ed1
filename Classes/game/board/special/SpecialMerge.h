// A match in the special game, from the rules' answer to the effects on screen: boxes hit, walls broken, vines moved,
// rockets, and the praise for each obstacle gone. The value has taken the match already; the cards go from the board
// as it was, which the merge keeps, to the board as it is. It may take cards off the card grid and pictures off the
// walls' list, play effects on the grid node and the board's node, and ask `Board` to undo glue; it reads the value
// and the glue links.
#pragma once

#include "game/board/PairMerge.h"
#include "game/board/Queries.h"
#include "game/board/rules/Moves.h"
#include "game/board/special/GlueLink.h"
#include "game/board/special/WallPictures.h"

class WallPicture;

// What the board does to its glue and its walls when a match or the hammer breaks them.
struct GlueAndWalls {
    // The card's glue comes off, and its neighbours keep what the rules left them in the glue given.
    std::function<void(NumberCube*, float, const board_rules::GlueWorn&)> removeGlueConnections;
    std::function<void()> updateAllMapGlues;
    // The picture of the wall on those two cells, if it has one, leaves the list for the caller to break.
    std::function<WallPicture*(const BoardInfo&)> takeWall;
};

class SpecialMerge {
public:
    // What the merge asks of the rest of the board, and all that it asks.
    struct Board : GlueAndWalls {
        std::function<int()> getMapAllDebuffCount;
    };

    // What it works on: the cards, the value once matched, the walls' pictures, the glue links, where the cells lie,
    // the board's node and its grid node.
    struct Field {
        CardGrid& cards;
        const BoardGrid& value;
        WallPictures& walls;
        const std::vector<GlueLink>& glueLinks;
        const BoardGeometry& geometry;
        Node& board;
        Node& grid;
    };

    // `before` is the board as it was before the match, which `outcome` tells the way from.
    SpecialMerge(PairMerge pair, BoardGrid before, board_rules::MatchOutcome outcome, bool ownSounds,
                 const Field& field, Board board)
        : outcome(std::move(outcome)),
          pair(std::move(pair)),
          before(std::move(before)),
          pairKinds{kindAt(this->before, this->outcome.first), kindAt(this->before, this->outcome.second)},
          ownSounds(ownSounds),
          field(field),
          board(std::move(board)) {}

    // The cards and walls take what the rules decided; the pair's own effects wait for `finishSpecialMerge`.
    // `done` runs once the last rocket has hit, or at once when none flies.
    void launchRockets(const Callback& done);
    void hitNeighbourBoxes();
    void markObstaclesOfPair();
    void breakWallsBetween();
    void finishSpecialMerge() const;

    const board_rules::MatchOutcome& result() const { return outcome; }
    bool firesRockets() const { return pairKinds[0] == CubeSpecialType::Firework; }
    std::array<NumberCube*, 2> cubes() const { return {pair.first(), pair.second()}; }
    // Flip cards that lie face down turn up before they leave.
    bool mustTurnUp(size_t i) const { return turnsOver(pairKinds[i]) && !cubes()[i]->isFaceUp(); }

private:
    // special/Fireworks.cpp
    bool onFirewokMerged(IntVec2 first, IntVec2 second, const Callback& done) const;
    void showFireworks(Vec2 from, Vec2 to, Callback hit, bool isLast) const;
    // special/Debuffs.cpp
    void showMergeDebuffAni(int remaining) const;

    board_rules::MatchOutcome outcome;
    PairMerge pair;
    BoardGrid before;
    // Those that the pair had.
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
