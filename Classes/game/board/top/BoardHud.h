// What the board shows of the game above its grid, and the praise it plays over it: the strip of labels, the combo
// words with their counter and their records, and in a game that collects cards the numbers that carry the targets,
// the masks on those cards and the bar of slots. It owns the strip and the bar; the combo counts and the targets are
// the game model's. It may touch the board's node, on which the strip and the bar stand, the grid node, on which the
// praise plays, and the animation queue; it reads the cards, what the rules say of them, the geometry and the drag.
#pragma once

#include "Prelude.h"
#include "game/board/top/CollectBar.h"
#include "game/board/top/TopBar.h"

class AnimationQueue;
class BoardQueries;
class CardGrid;
struct BoardGeometry;
struct ComboTier;
struct DragState;

class BoardHud {
public:
    // The board makes it once its grid node is there.
    BoardHud(Node& board, Node& grid, const CardGrid& cards, const BoardGeometry& geometry, const BoardQueries& queries,
             AnimationQueue& animations, const DragState& drag);

    // ---- The top bar (top/TopBar.cpp) ----

    void updateTopStageLevel();
    void updateTopGameModel();
    void updateTargetStageTop();
    void updateTargetScorePos();
    void updateTargetProgress();
    void refreshLanguage();
    void showTopStageLevel(bool visible);
    void showTargetScore(bool visible);
    TopBar& topBar() { return m_topBar; }
    // World positions; (0, 0) without the label.
    Vec2 getTopStageLevelPos() const;
    Vec2 getTargetScoreWorldPos() const;

    // ---- Combo words (top/Combo.cpp) ----

    // These two answer whether the combo master overlay has started.
    bool showComboAni(Vec2 world);
    bool showComboAni_V10(Vec2 world);
    void showComboAni_V14(Vec2 world, float mergeValue);
    const ComboTier* getComboAnisCFG_V14(float mergeValue);
    void updateComboValue(bool animate);
    void recordComboTaData();

    // ---- Collect cards (top/CollectCards.cpp, top/CollectBar.cpp) ----

    std::vector<NumberCube*> getAllCubesByNumber(int number) const;
    std::vector<NumberCube*> getAllCubesByType(int face) const;
    void showTargetCards();
    void updateTopCollectCards();
    void updateTopCollectBgScale();
    // Leaves both as they are when there is no such slot.
    void getCollectCardPosAndScale(int index, Vec2& world, float& scale) const;
    void showCollectCardsAllDone(Callback done);

    // top/TopBar.cpp. Once, when the board is set up.
    void initTopLabels();

    // top/CollectCards.cpp and top/CollectBar.cpp
    void initMapCollectCardTypes();
    void updateMapCollectCardColor();
    void showCollectCardParticles(Vec2 fromWorld, Vec2 toWorld, Callback arrived);
    CollectBar& collectBar() { return m_collectBar; }

private:
    Node& m_board;
    Node& m_grid;
    const CardGrid& m_cards;
    const BoardGeometry& m_geometry;
    const BoardQueries& m_queries;
    AnimationQueue& m_animations;
    const DragState& m_drag;
    TopBar m_topBar;
    CollectBar m_collectBar;
};
