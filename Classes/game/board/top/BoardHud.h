// What the board shows of the game above its grid, and the praise it plays over it: the strip of labels, the combo
// words with their counter and their records, and in a game that collects cards the numbers that carry the targets,
// the masks on those cards and the bar of slots. It owns the strip and the bar; the combo counts and the targets are
// the game model's. The board derives from it, so these are the board's own operations; it reads the board's cards
// and rules through the board's public face, and asks the board the two things that only the board knows.
#pragma once

#include "Prelude.h"
#include "game/board/top/CollectBar.h"
#include "game/board/top/TopBar.h"

class GameMapLayer;
struct ComboTier;

class BoardHud {
public:
    virtual ~BoardHud() = default;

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

protected:
    // The board hands itself in while it is being built, so nothing of it may be read here.
    explicit BoardHud(GameMapLayer& board);

    // top/TopBar.cpp. Once, when the board is set up.
    void initTopLabels();

    // top/CollectCards.cpp and top/CollectBar.cpp
    void initMapCollectCardTypes();
    void updateMapCollectCardColor();
    void showCollectCardParticles(Vec2 fromWorld, Vec2 toWorld, Callback arrived);
    CollectBar& collectBar() { return m_collectBar; }

private:
    // What only the board knows: the node that holds its cards, on which the praise plays, and how many cells the
    // last drag moved its card (0 for a pair made by taps).
    virtual Node* cardsNode() const = 0;
    virtual int lastDragCells() const = 0;

    // top/Combo.cpp
    const ComboTier* getComboAnisCFG_V14(float mergeValue);

    GameMapLayer& m_layer;
    TopBar m_topBar;
    CollectBar m_collectBar;
};
