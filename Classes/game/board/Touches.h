// What the finger does to the cards up to a merge: the card it selected and that card's partner, whether it still
// holds a card, the drag under way with its markers, the choice among several partners, and what a tap that finds no
// partner shows. The board hands it every touch; only the board's own files make one.
#pragma once

#include "game/board/DragState.h"
#include "game/board/GameMapLayer.h"
#include "game/board/RowColTips.h"
#include "game/board/special/BlockedPush.h"

class GameMapLayer::Touches {
public:
    explicit Touches(GameMapLayer& board)
        : board(board),
          blockedPush({board.m_board, board.m_cards, board.m_queries, board.m_geometry, board.m_wallPictures, board,
                       *board.gridNode}) {}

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
    void showGuideMultipleSelectLayer(const Cells& cells, bool showTip);
    void showForceMergeFinger(bool show);

    GameMapLayer& board;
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
