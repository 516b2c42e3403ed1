// The board's vocabulary: cells, directions, special cards, walls and glue.
#pragma once

#include <array>
#include <cstdint>

// A cell of the grid. Row 0 is the top row.
struct IntVec2 {
    int row = 0;
    int col = 0;

    static const IntVec2 ZERO;

    constexpr bool operator==(const IntVec2&) const = default;
};
inline constexpr IntVec2 IntVec2::ZERO{};

constexpr IntVec2 kNoCell{-1, -1};

enum class CubeMoveDirection { None, Up, Right, Down, Left };
using CubeGlueDirection = CubeMoveDirection;

// The order in which partners and slides are looked for, and therefore listed.
inline constexpr std::array kSearchOrder{CubeMoveDirection::Left, CubeMoveDirection::Right, CubeMoveDirection::Up,
                                         CubeMoveDirection::Down};

constexpr IntVec2 stepped(IntVec2 cell, CubeMoveDirection direction, int distance = 1) {
    switch (direction) {
        case CubeMoveDirection::Up: return {cell.row - distance, cell.col};
        case CubeMoveDirection::Right: return {cell.row, cell.col + distance};
        case CubeMoveDirection::Down: return {cell.row + distance, cell.col};
        case CubeMoveDirection::Left: return {cell.row, cell.col - distance};
        default: return cell;
    }
}

constexpr CubeMoveDirection opposite(CubeMoveDirection direction) {
    switch (direction) {
        case CubeMoveDirection::Up: return CubeMoveDirection::Down;
        case CubeMoveDirection::Right: return CubeMoveDirection::Left;
        case CubeMoveDirection::Down: return CubeMoveDirection::Up;
        case CubeMoveDirection::Left: return CubeMoveDirection::Right;
        default: return direction;
    }
}

// For two cells of one row or one column.
constexpr CubeMoveDirection directionBetween(IntVec2 from, IntVec2 to) {
    if (from.col != to.col) return to.col < from.col ? CubeMoveDirection::Left : CubeMoveDirection::Right;
    if (from.row != to.row) return to.row < from.row ? CubeMoveDirection::Up : CubeMoveDirection::Down;
    return CubeMoveDirection::None;
}

constexpr int distanceBetween(IntVec2 from, IntVec2 to) {
    return (from.row < to.row ? to.row - from.row : from.row - to.row) +
           (from.col < to.col ? to.col - from.col : from.col - to.col);
}

// The values are those of the level tables and the saved game.
enum class CubeSpecialType {
    Normal = 10,
    Ice = 11,
    Vine = 12,
    BoxStack = 13,
    GlueLeft = 18,
    GlueRight = 19,
    GlueUp = 20,
    GlueDown = 21,
    Firework = 22,
    Flip = 23,
    FlipLock = 24,
    Stone = 25,
    Box = 26,
    BoxLock = 27,
};

enum class CubeSpecialAniType { Appear = 1, Idle, Trigger, Break, VineMove };

// A prize that a card carries. The values are those of the saved game.
enum class CubeType : uint8_t { None, Star, Box };

constexpr int kMaxCardNumber = 30;
constexpr int kFireworkNumber = 31;
constexpr int kAutoMergeNumber = 130;
constexpr int kBoxStackLayers = 2;

// Cell kinds of the level tables that put up a wall beside an ordinary card.
constexpr int kCellKindWallLeft = 14;
constexpr int kCellKindWallTop = 16;

// The side on which a card of this type is glued; None for every other card.
constexpr CubeGlueDirection glueSideOf(CubeSpecialType type) {
    switch (type) {
        case CubeSpecialType::GlueLeft: return CubeGlueDirection::Left;
        case CubeSpecialType::GlueRight: return CubeGlueDirection::Right;
        case CubeSpecialType::GlueUp: return CubeGlueDirection::Up;
        case CubeSpecialType::GlueDown: return CubeGlueDirection::Down;
        default: return CubeGlueDirection::None;
    }
}

constexpr bool isGlueType(CubeSpecialType type) { return glueSideOf(type) != CubeGlueDirection::None; }

// A special card that is an obstacle of its own: every kind but the ordinary and glue, whose obstacle is the joint
// between two cards rather than either card.
constexpr bool isObstacle(CubeSpecialType type) { return type != CubeSpecialType::Normal && !isGlueType(type); }

// Ice and vines pin a card where it lies until a rocket or the hammer frees it.
constexpr bool isPinned(CubeSpecialType type) { return type == CubeSpecialType::Ice || type == CubeSpecialType::Vine; }

// Neither dragged nor pushed.
constexpr bool isAnchored(CubeSpecialType type) { return isPinned(type) || type == CubeSpecialType::Stone; }

// Matched with nothing, in special-card play: a box stack hides its number and a stone has none.
constexpr bool seeksNoPartner(CubeSpecialType type) {
    return type == CubeSpecialType::BoxStack || type == CubeSpecialType::Stone;
}

// Never dragged, though boxes are pushed.
constexpr bool isImmovable(CubeSpecialType type) {
    return isAnchored(type) || type == CubeSpecialType::Box || type == CubeSpecialType::BoxLock;
}

// What the hammer breaks off a card; such a card stands still while its twins shake.
constexpr bool isBreakable(CubeSpecialType type) {
    return isPinned(type) || isGlueType(type) || type == CubeSpecialType::BoxStack;
}

// A rocket frees such a card, which stays; any other it blows away.
constexpr bool staysWhenHit(CubeSpecialType type) { return isPinned(type) || isGlueType(type); }

// Such a card lies face up or face down.
constexpr bool turnsOver(CubeSpecialType type) {
    return type == CubeSpecialType::Flip || type == CubeSpecialType::FlipLock;
}

// May be left behind on a board that counts as cleared.
constexpr bool isDebris(CubeSpecialType type) {
    return type == CubeSpecialType::BoxStack || type == CubeSpecialType::Stone || type == CubeSpecialType::Box ||
           type == CubeSpecialType::BoxLock;
}

// A wall on the edge between two neighbouring cells, the left or upper one first.
struct BoardInfo {
    int row1 = 0;
    int col1 = 0;
    int row2 = 0;
    int col2 = 0;

    constexpr bool isHorizontal() const { return row1 != row2 && col1 == col2; }
    constexpr bool operator==(const BoardInfo&) const = default;
};

// The cells that a card can be dragged to, along its own row and column.
struct CubeMoveRowColRect {
    int minRow = 0;
    int maxRow = 0;
    int minCol = 0;
    int maxCol = 0;

    constexpr bool operator==(const CubeMoveRowColRect&) const = default;
};
