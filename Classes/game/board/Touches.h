// What the finger does to the cards up to a merge: the card it selected and that card's partner, whether it still
// holds a card, the drag under way with its markers, the choice among several partners, and what a tap that finds no
// partner shows. The board hands it every touch. It may slide the value and its cards, move and shake cards, queue
// their way home, and put the choice's veil and finger on the overlay; it reads what the rules say, the geometry and
// the tutorial's cells, and asks `Board` for the rest.
#pragma once

#include "game/board/AnimationQueue.h"
#include "game/board/DragState.h"
#include "game/board/GuideOverlay.h"
#include "game/board/Queries.h"
#include "game/board/RowColTips.h"
#include "game/board/special/BlockedPush.h"

class Touches {
public:
    // The board's operations that a touch sets off, and all that it asks of the board.
    struct Board {
        std::function<void()> clearHintAnimate, resetBtnTipShake, removeFinger;
        std::function<void(bool)> showFingerClickAnim;
        // Special play: whether a wall or a glue joint takes a touch, given in the grid node's space and in the world;
        // and the hammer's blow on a cell.
        std::function<bool(Vec2)> checkTouchMapBoard, checkTouchGlue;
        std::function<void(IntVec2)> strikeCell;
        std::function<void()> checkSelectedMerge;
        std::function<bool(IntVec2, IntVec2, bool)> showMergeTips;
        std::function<void(Vec2, IntVec2)> checkCubeMoveBackBoaed;
    };

    // What it works on.
    struct Field {
        BoardGrid& value;
        CardGrid& cards;
        const BoardQueries& queries;
        const BoardGeometry& geometry;
        AnimationQueue& animations;
        GuideOverlay& overlay;
        // The only cells that take a touch while the tutorial runs.
        const Cells& guideCubes;
        const WallPictures& walls;
        // The board's node, which the touches reach, and the grid node, which holds the cards.
        Node& board;
        Node& grid;
    };

    Touches(const Field& field, Board board)
        : field(field),
          board(std::move(board)),
          blockedPush({field.value, field.cards, field.queries, field.geometry, field.walls, field.board, field.grid}) {
    }

    // Touch.cpp. True when the touch selected a card: only then do its moves and its end arrive.
    bool began(const Touch& touch);
    void ended(const Touch& touch);
    // Drag.cpp
    void moved(const Touch& touch);

    bool isHolding() const { return isTouching; }
    // Off stage, the end of the touch will not arrive.
    void leaveStage();
    NumberCube* selected() const { return selectedCube; }
    NumberCube* partner() const { return partnerCube; }
    // The selection ends, and its cards go to the merge that asked.
    std::pair<Ref<NumberCube>, Ref<NumberCube>> takePair();
    void clearSelection();
    const DragState& drag() const { return m_drag; }
    void setTouchDelayTime(int64_t milliseconds) { m_touchDelayTime = milliseconds; }

    // Choice.cpp. While a choice is open, only its partners' cells take a touch.
    bool isChoosing() const { return !forcedMergeCells.empty(); }
    void closeChoice();

private:
    // Touch.cpp
    // Those that the card could be matched with where it stands.
    Cubes partnersOf(const NumberCube* cube) const;
    bool obstacleTakesTouch(const Touch& touch, IntVec2 cell);
    bool touchCube(NumberCube* cube);
    void releaseTap(NumberCube* cube);
    void failTap(NumberCube* cube);
    void mergeOrOfferChoice(NumberCube* cube, const Cubes& partners);
    void shakeAllSameCubes(int number, const NumberCube* tapped);
    void revertAllFlipCard(const Cells& keep);

    // Drag.cpp
    void prepareMoveRange();
    bool resistsDrag(Vec2 start, Vec2 finger);
    void releaseDrag(Vec2 finger);
    void commitMove(IntVec2 cell);
    void slideBack();
    void abandonDrag();
    void sendHome(const Cubes& cubes);

    // Choice.cpp
    Vec2 worldCentre(IntVec2 cell) const { return field.grid.toWorld(field.geometry.cellCentre(cell)); }
    void showGuideMultipleSelectLayer(const Cells& cells, bool showTip);
    void showForceMergeFinger(bool show);

    Field field;
    Board board;
    // A selection outlives a failed tap or drag, unlit.
    Ref<NumberCube> selectedCube, partnerCube;
    bool isTouching = false;
    DragState m_drag;
    RowColTips m_rowColTips;
    BlockedPush blockedPush;
    // When the game last came back to the front, as the game scene tells it; nothing reads it.
    int64_t m_touchDelayTime = 0;
    Cells forcedMergeCells;
    Cells lastErrorCells;
};
