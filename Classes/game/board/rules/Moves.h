// What a move does to the board: the slide that brings a card to its partner, then the match that takes the pair off
// with all that goes with it among special cards. The board changes in place, and the answer says what happened, for
// the screen to show. The game and the level tool both play by these, each drawing from a stream of its own: two
// streams seeded alike take a board alike.
#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "game/board/rules/BoardGrid.h"

namespace board_rules {

// Vines creep on the third, sixth, ninth... merge of a round.
constexpr int kMergesPerVineStep = 3;

// The merge about to be made, counted within its round from 1: the merges of the game so far, less those that had been
// made when the round began, plus this one.
constexpr int mergeOfRound(int mergesSoFar, int mergesBeforeRound) { return mergesSoFar - mergesBeforeRound + 1; }
constexpr bool isVineStep(int merge) { return merge % kMergesPerVineStep == 0; }

struct CellMove {
    IntVec2 from;
    IntVec2 to;

    constexpr bool operator==(const CellMove&) const = default;
};

// The glue that the cards wear: each card glued on some side, or a glue card, row by row from the top-left.
struct GlueWorn {
    struct Card {
        IntVec2 cell;
        uint8_t sides = 0;
        bool glueCard = false;

        bool hasGlue(CubeGlueDirection side) const { return sides & (1 << int(side)); }
    };
    std::vector<Card> cards;

    // Null for a card that wears none, and for an empty cell.
    const Card* at(IntVec2 cell) const;
};

GlueWorn glueOn(const BoardGrid& grid);

// What a match did, each list in the order in which it happened.
struct MatchOutcome {
    // The pair, which has left.
    IntVec2 first = kNoCell;
    IntVec2 second = kNoCell;
    // A firework pair's rockets, at most two: the first flies from `first`. A target that stays is ordinary now; any
    // other has left.
    struct RocketHit {
        IntVec2 cell;
        bool stays = false;
    };
    std::vector<RocketHit> rocketTargets;
    // From the card that each vine left to the card it took. After the rockets, when there are any.
    std::vector<CellMove> vines;
    // Each blow of the pair on a box or box stack beside it, with the layers left: 0 when it has gone. A stack
    // beside both cards is hit twice.
    struct BoxHit {
        IntVec2 cell;
        int layersLeft = 0;
    };
    std::vector<BoxHit> boxes;
    std::vector<BoardInfo> wallsBroken;
    // Cards that lost a glued side when the card they were glued to left.
    std::vector<IntVec2> unglued;
    // The glue as the rockets leave it, or as the match found it when none flies, with the pair still wearing its
    // own: what the board shows until the pair has gone.
    GlueWorn glueAfterRockets;
};

struct MoveOutcome {
    // The dragged card first; empty for a tap.
    std::vector<CellMove> slid;
    MatchOutcome match;
};

// A card that slides from `from` to `to`, the same cell for a tap, and is matched with `partner` there.
struct Move {
    IntVec2 from;
    IntVec2 to;
    IntVec2 partner;
};

// Moves the card on `from` to `to`, with everything it pushes or drags along.
std::vector<CellMove> slide(BoardGrid& grid, IntVec2 from, IntVec2 to);

// Takes off the pair on `first` and `second`, the selected card first. `merge` is the pair's count within its round.
MatchOutcome match(BoardGrid& grid, IntVec2 first, IntVec2 second, int merge, engine::Random& chance);

MoveOutcome play(BoardGrid& grid, const Move& move, int merge, engine::Random& chance);

// The cells beside `cell` that hold a box or a box stack, in the order up, down, left, right.
std::vector<IntVec2> boxesBeside(const BoardGrid& grid, IntVec2 cell);

// The card on `cell` loses its glue, and its neighbours the sides that it was glued to. Answers those neighbours.
std::vector<IntVec2> loosen(BoardGrid& grid, IntVec2 cell);

// What the hammer's blow did to a card.
struct HammerBlow {
    // What it broke: Normal when the card had nothing that the hammer breaks, and nothing changed.
    CubeSpecialType broken = CubeSpecialType::Normal;
    // A box stack leaves whole; anything else that the hammer breaks stays, ordinary.
    bool cardLeft = false;
    // Cards that lost a glued side with it.
    std::vector<IntVec2> unglued;
};

HammerBlow strike(BoardGrid& grid, IntVec2 cell);

// The hammer's blow on a wall: it stops nothing from the moment it is struck, though its picture breaks later. Its
// edge stays walled while another wall stands on it.
void strikeWall(BoardGrid& grid, const BoardInfo& wall);

// Where a firework pair's rockets go: an obstacle, else a pair that blocks itself, else any two twins. None when
// nothing fits.
std::vector<IntVec2> fireworkTargets(const BoardGrid& grid, engine::Random& chance);

}  // namespace board_rules
