// The strip of labels above the grid: the round title, the difficulty, the combo counter and a target score with its
// filling icon. Its labels are children of the board, and keep their size on screen whatever the board's scale.
#pragma once

#include "Prelude.h"

class CollectBar;
class ZBImageLabelSpriteFormated;

class TopBar {
public:
    explicit TopBar(Node& board) : m_board(board) {}

    // Which labels there are depends on the game's goal and the player's test group.
    void build(CollectBar& collectBar);
    void updateStageLevel();
    void updateGameModel();
    void updateTargetStage();
    void updateTargetScore();
    void updateTargetProgress();
    void updateComboValue(bool animate);
    void refreshLanguage();
    void showStageLevel(bool visible);
    void showTargetScore(bool visible);
    // Keeps the round title left of this world x, where something stands over the board's top right corner; pass
    // nothing to give the title its place back.
    void keepStageLevelLeftOf(std::optional<float> worldX);
    // World positions; (0, 0) without the label.
    Vec2 stageLevelPos() const;
    Vec2 targetScoreWorldPos() const;

private:
    void addTargetScore();
    void standOnTopEdge(Label* label) const;
    float counterScale() const;

    Node& m_board;
    Label *stageLevelLabel = nullptr, *levelTypeLabel = nullptr;
    std::optional<float> m_stageLevelRightLimit;  // in the world
    ZBImageLabelSpriteFormated *comboTitleLabel = nullptr, *comboValueLabel = nullptr;
    Label *targetStageLabel = nullptr, *targetScoreLabel = nullptr;
    Sprite* targetIconBg = nullptr;
    ProgressBar* targetProgress = nullptr;
};
