// The play field: the grid of cards, the touches on it and its effects. Score, stages and game over are the game
// scene's, which it tells through BoardNotices.h. Each section below names the file that holds it. The board keeps the
// state; its parts (the touches, the merges, the hammer, the HUD and the rules' answers) hold references to the pieces
// of it that they work on, and reach the board's other operations only through the few that each lists.
// Positions are in the space of `gridNode`, unless they are called world positions.
#pragma once

#include "Prelude.h"
#include "common/UI_RateDelegate.h"
#include "game/board/AnimationQueue.h"
#include "game/board/BoardGeometry.h"
#include "game/board/BoardNotices.h"
#include "game/board/CardGrid.h"
#include "game/board/DragState.h"
#include "game/board/GuideOverlay.h"
#include "game/board/NumberCube.h"
#include "game/board/Queries.h"
#include "game/board/SlideHint.h"
#include "game/board/TipShake.h"
#include "game/board/rules/BoardGrid.h"
#include "game/board/special/GlueLink.h"
#include "game/board/special/SpecialMerge.h"
#include "game/board/special/WallPictures.h"
#include "game/board/top/BoardHud.h"
#include "game/model/GameTypes.h"

class Hammer;
class Touches;

class GameMapLayer : public Layer, public UI_RateDelegate {
public:
    // What `initMap` deals. A daily challenge is dealt like any other board.
    static constexpr int kDealNormal = 0, kDealTutorial = 1, kDealChallenge = 2;
    // Among the children of `gridNode`. A card adds the index of its cell to kCardZ.
    static constexpr int kCardZ = BoardGeometry::kCardZ, kAboveCardsZ = BoardGeometry::kAboveCardsZ,
                         kEffectZ = BoardGeometry::kEffectZ;

    // ---- Grid, geometry and the animation queue (GameMapLayer.cpp) ----

    static GameMapLayer* create() { return make<GameMapLayer>(); }
    GameMapLayer();
    ~GameMapLayer() override;
    bool init();
    void update(float dt) override;
    void setGameSceneAniLayer(Node* layer) { aniLayer = layer; }
    void onGameStart() {}
    void onGameOver() {}
    void onRefreshBg() {}

    int rows() const { return m_geometry.rows; }
    int cols() const { return m_geometry.cols; }
    bool contains(IntVec2 cell) const { return m_geometry.contains(cell); }
    // Null for an empty cell and off the board.
    NumberCube* cubeAt(IntVec2 cell) const { return m_cards.at(cell); }
    // The kind that the rules hold of the card on the cell; Normal for an empty cell.
    CubeSpecialType kindAt(IntVec2 cell) const { return ::kindAt(m_board, cell); }
    Vec2 cellCentre(IntVec2 cell) const { return m_geometry.cellCentre(cell); }
    Vec2 getGridWorldPos(int row, int col) const { return gridNode->toWorld(cellCentre({row, col})); }
    // kNoCell outside the grid. A border belongs to the upper or left cell.
    IntVec2 getRowColByPos(Vec2 point) const { return m_geometry.cellAt(point); }
    // The scale at which something on the board keeps its size on screen.
    float counterScale() const { return counterScaleOf(*this); }

    NumberCube* addCube(int row, int col, int number, bool countCreated);
    // A new card node, in its cell, for the card that the value holds there.
    NumberCube* showCard(IntVec2 cell, bool countCreated);
    // Row by row from the top-left; `withEmpty` puts in a null for each empty cell.
    Cubes getAllCubes(bool withEmpty = false) const { return m_cards.all(withEmpty); }
    void clearAllCubes();

    // Queued animations start together once no earlier one runs, and hold off touches until the last has ended.
    void addMapAnimate(Node* node, const Action& action);
    void doMapAnimates();
    bool acceptsTouches() const;

    void updateGameTheme();
    void updateAllCubeMat();
    void testAllSetOne();
    void testLeft2();

    // ---- What the rules say of the board as it stands (Queries.h) ----

    BoardGrid snapshot() const { return m_queries.snapshot(); }
    Cubes getAllCanMergeCubes(int row, int col, int number, const Cells& blockCells, const Cubes& passCubes,
                              CubeSpecialType type) const {
        return m_queries.getAllCanMergeCubes(row, col, number, blockCells, passCubes, type);
    }
    Cubes getAllMoveDirectionCubes(NumberCube* cube, CubeMoveDirection direction, Cubes& visited) const {
        return m_queries.getAllMoveDirectionCubes(cube, direction, visited);
    }
    Cubes getAllMoveDirectionCubes(NumberCube* cube, CubeMoveDirection direction) const {
        return m_queries.getAllMoveDirectionCubes(cube, direction);
    }
    Cubes getAllLinkCubes(NumberCube* cube) const { return m_queries.getAllLinkCubes(cube); }
    Cubes getAllLinkCubesNewPlay(NumberCube* cube) const { return m_queries.getAllLinkCubesNewPlay(cube); }
    CubeMovePosRect getCubeMoveRect(NumberCube* cube, bool ignoreSpecial, const Cubes& movers) const {
        return m_queries.getCubeMoveRect(cube, ignoreSpecial, movers);
    }
    CubeMoveRowColRect getCubeMoveRowColRect(NumberCube* cube, const Cubes& movers) const {
        return m_queries.getCubeMoveRowColRect(cube, movers);
    }
    Cells getCubeMoveRcs(NumberCube* cube) const { return m_queries.getCubeMoveRcs(cube); }
    bool canCubeMerge(IntVec2 cell, Cells& targets, Cells& partnerCells, bool findAll) const {
        return m_queries.canCubeMerge(cell, targets, partnerCells, findAll);
    }
    bool isMapCanMerge() const { return m_queries.isMapCanMerge(); }
    int getMapCanMergeCount(int maxCount) const { return m_queries.getMapCanMergeCount(maxCount); }

    // ---- What the board shows above its grid (top/BoardHud.h) ----

    void updateTopStageLevel() { m_hud->updateTopStageLevel(); }
    void updateTopGameModel() { m_hud->updateTopGameModel(); }
    void updateTargetStageTop() { m_hud->updateTargetStageTop(); }
    void updateTargetScorePos() { m_hud->updateTargetScorePos(); }
    void updateTargetProgress() { m_hud->updateTargetProgress(); }
    void refreshLanguage() { m_hud->refreshLanguage(); }
    void showTopStageLevel(bool visible) { m_hud->showTopStageLevel(visible); }
    void showTargetScore(bool visible) { m_hud->showTargetScore(visible); }
    TopBar& topBar() { return m_hud->topBar(); }
    Vec2 getTopStageLevelPos() const { return m_hud->getTopStageLevelPos(); }
    Vec2 getTargetScoreWorldPos() const { return m_hud->getTargetScoreWorldPos(); }
    bool showComboAni(Vec2 world) { return m_hud->showComboAni(world); }
    bool showComboAni_V10(Vec2 world) { return m_hud->showComboAni_V10(world); }
    void showComboAni_V14(Vec2 world, float mergeValue) { m_hud->showComboAni_V14(world, mergeValue); }
    void updateComboValue(bool animate) { m_hud->updateComboValue(animate); }
    void recordComboTaData() { m_hud->recordComboTaData(); }
    Cubes getAllCubesByNumber(int number) const { return m_hud->getAllCubesByNumber(number); }
    Cubes getAllCubesByType(int face) const { return m_hud->getAllCubesByType(face); }
    void showTargetCards() { m_hud->showTargetCards(); }
    void updateTopCollectCards() { m_hud->updateTopCollectCards(); }
    void updateTopCollectBgScale() { m_hud->updateTopCollectBgScale(); }
    void getCollectCardPosAndScale(int index, Vec2& world, float& scale) const {
        m_hud->getCollectCardPosAndScale(index, world, scale);
    }
    void showCollectCardsAllDone(Callback done) { m_hud->showCollectCardsAllDone(std::move(done)); }

    // ---- Dealing (Deal.cpp) ----

    // The cards of a table stay hidden until `showInitAni`; the tutorial's come in by themselves.
    void initMap(int mode);
    void showInitAni(const Cubes& cubes, float wait, bool checkRate);
    bool checkMapEmpty() const;
    void UI_RateCloseCall() override;

    // ---- The board's part of the saved game (Saving.cpp) ----

    void saveMapData(json::Value& document, json::Allocator& allocator) const;
    void restoreGame(const json::Value& document);
    // The special cards and the walls make their entrance: after a restore, and at the end of a deal's opening.
    void showAllSpecialTypeAni();

    // ---- The revive (Revive.cpp) ----

    // Deals the same cards to new cells at once; rebornGame then gathers them and sends them there, and `done` runs
    // when they are nearly there.
    void dealAnew();
    void rebornGame(Callback done);
    bool CalcNewCubePos();
    // From that new deal until rebornGame: the cards stand where they were, not in the cells that they now hold.
    bool awaitsFlight() const { return m_awaitsFlight; }

    // ---- Effects (Effects.cpp) ----

    void showMergeAni(IntVec2 cell, int number);
    void showMergeLineAni(IntVec2 first, IntVec2 second);
    // The shine over the cards of a lost game. `done` may be null.
    void showGameEndLineAni(const Action& done);
    void showCopyAni(const std::vector<int>& shiningRows, const Cells& skipped, const Action& done);

    // ---- Touches (Touches.h) and the merge (Merge.cpp) ----

    bool isHoldingCard() const;
    bool isForcingMerge() const;
    void clearHintAnimate();
    void clearMapSelect();
    void resetBtnTipShake() { m_tipShake.reset(); }
    void setTouingDelayTime(int64_t milliseconds);
    void holdTipShakeWhile(std::function<bool()> held) { m_tipShake.holdWhile(std::move(held)); }

    // ---- Hints (Hints.cpp) ----

    // Shows the first move found or, given both cells, how to bring those two together. False when nothing is shown.
    bool showMergeTips(IntVec2 from = kNoCell, IntVec2 to = kNoCell, bool blink = true);
    void clearMoveMergeTips();
    // Cards never drop.
    void showCubeDropDown(const Callback& done) { done(); }

    // ---- The first game's tutorial (Tutorial.cpp) ----

    void updateGuideCubes();
    void onGuideNext(int guideIndex, int step);
    // Not over a board that has no move where it points, which would then take none.
    void showGuideFlowerOrSeason();
    void showFingerClickAnim(bool show);
    // While that guide's veil shows, the only cells that take a touch.
    Cells veiledCells() const;

    // ---- Special cards, walls and glue (special/) ----

    Cells getAllGlueCubes() const;
    Cells getAllCubesBySpecialType(CubeSpecialType type) const;
    Cells getRoundCubes(int row, int col) const;
    std::vector<BoardInfo> getMapBoardInfo() const { return m_board.walls(); }
    // Where a firework pair's rockets would go now. Asking leaves the game's chance as it was.
    Cells getFireDestroyCubes() const;
    // Appends the world corners of everything that the hammer can break.
    void getAllSpecialItemRects(std::vector<Vec2>& topLefts, std::vector<Vec2>& bottomRights) const;
    // The hammer's blow on a cell, which may be empty or kNoCell.
    void strikeCell(IntVec2 cell);
    int getMapAllDebuffCount() const;
    void removeMapAllDebuff();
    bool checkShowNewGamePlayDisDialog(float wait);

    // ---- Automatic merges (AutoMerge.cpp) ----

    void initAutoMergeCards();
    void checkAndAutoMerge(IntVec2 firstCell, IntVec2 secondCell, int number, bool masterShown);

protected:
    void onEnter() override;
    void onExit() override;

private:
    // GameMapLayer.cpp
    void fillMapNull();
    // The board's value under the rules in force, for the rules to change.
    BoardGrid& value();
    void addTouchEvents();
    Vec2 homeOf(const NumberCube* cube) const { return ::homeOf(m_geometry, cube); }
    void restoreZ(NumberCube* cube) const { ::restoreZ(m_geometry, cube); }

    // Revive.cpp
    void spreadToHomes(const Callback& done);
    bool m_awaitsFlight = false;

    // Touch.cpp and Drag.cpp hand each touch to `m_touches` (Touches.h), whose drag meets special/BlockedPush.h.
    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    void onTouchCancelled(const Touch& touch) { onTouchEnded(touch); }

    // Merge.cpp; the stages of every kind of merge are PairMerge.h's.
    void checkSelectedMerge();
    // The selection ends, and its two cards leave the grid.
    PairMerge takePair();

    // Hints.cpp
    void showMoveMergeTips(const Cubes& run, IntVec2 from, IntVec2 to);

    // Tutorial.cpp
    // The finger goes, the choice's or the tutorial's, and the tutorial waits anew before it shows one.
    void removeFinger();
    void updateGuideIdle(float dt);
    void onShowGuideMoveMergeTips();
    void showFingerClickAnim_B(bool show);

    // special/Glue.cpp
    // From the board's value, or from the glue that the cards wear at another moment.
    void updateAllMapGlues();
    void rebuildGlueLinks(const board_rules::GlueWorn& glue);
    // The card's glue comes off, and its neighbours keep what the rules left them in `after`, the board's value
    // unless said otherwise.
    void removeGlueConnections(NumberCube* cube, float delay);
    void removeGlueConnections(NumberCube* cube, float delay, const board_rules::GlueWorn& after);
    bool checkTouchGlue(Vec2 world);

    // special/Walls.cpp
    void initGameMapBoard();
    bool checkTouchMapBoard(Vec2 point);
    void checkCubeMoveBackBoaed(Vec2 position, IntVec2 cell);
    // The picture of the wall on those two cells, if it has one, leaves the list for the caller to break.
    WallPicture* takeWall(const BoardInfo& wall);

    // special/SpecialMerge.cpp; the merge's effects are special/SpecialMerge.h's.
    bool checkSelectedMerge_2();
    SpecialMerge::Board specialMergeHooks();
    GlueAndWalls glueAndWalls();
    // The boxes and box stacks beside a cell, up, down, left, right.
    Cells getAllRoundBox(int row, int col) const;

    // special/Hammer.h
    Hammer hammer();

    // AutoMerge.cpp
    void mergeAutomatically(IntVec2 firstCell, IntVec2 secondCell, int kind);

    // top/BoardHud.h
    void initTopLabels() { m_hud->initTopLabels(); }
    const ComboTier* getComboAnisCFG_V14(float mergeValue) { return m_hud->getComboAnisCFG_V14(mergeValue); }
    void initMapCollectCardTypes() { m_hud->initMapCollectCardTypes(); }
    void updateMapCollectCardColor() { m_hud->updateMapCollectCardColor(); }
    void showCollectCardParticles(Vec2 fromWorld, Vec2 toWorld, Callback arrived) {
        m_hud->showCollectCardParticles(fromWorld, toWorld, std::move(arrived));
    }

    BoardGeometry m_geometry;
    // The board as the rules see it, which they and the saved game read, and which the cards show.
    BoardGrid m_board{0, 0};
    CardGrid m_cards;
    BoardQueries m_queries{m_board, m_cards, m_geometry};
    Node* gridNode = nullptr;
    Sprite* boardBorder = nullptr;
    Sprite* bgMask = nullptr;
    WeakRef<Node> aniLayer;

    AnimationQueue m_animations;
    TipShake m_tipShake;

    GuideOverlay m_overlay{*this, [this](IntVec2 cell) { return gridNode->toWorld(cellCentre(cell) + Vec2{10, -40}); }};

    SlideHint m_slideHint{m_geometry, [this](const Cells& cells) { return m_cards.onCells(cells); }};

    Cells guideCubes;
    bool guideActive = false;
    float guideIdleTimer = 0;

    WallPictures m_wallPictures;
    std::vector<GlueLink> m_glueLinks;

    // The parts that work on the members above, made in `init` once the grid node is there.
    std::unique_ptr<Touches> m_touches;
    std::optional<BoardHud> m_hud;
};
