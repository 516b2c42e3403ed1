/*
 * Builds the play field and keeps the board's value, the card nodes and the geometry in step. The
 * constructor fixes the rows and columns, init adds the sizes, the grid node and the parts that
 * work on it, and update starts queued animations while the board is on stage. Changes to the
 * cards go to the value first, through the rules, and the nodes then follow it, as in addCube,
 * clearAllCubes and the two test methods.
 */
#include "game/board/GameMapLayer.h"

#include "data/GameConstants.h"
#include "game/board/Touches.h"
#include "game/board/TutorialSteps.h"
#include "game/board/rules/Edits.h"
#include "game/model/CurrentGame.h"
#include "rules/QHUtilities.h"

namespace {

// updateGameTheme finds the lines again by these names.
std::string rowLineName(int index) { return fmt::format("line_h_{}", index); }
std::string columnLineName(int index) { return fmt::format("line_v_{}", index); }

// Takes the same picture from the theme that is now in force.
Sprite* rethemed(Sprite* sprite) {
    sprite->setPicture(QHUtilities::getGameThemeResPath(sprite->getPicturePath()));
    return sprite;
}

void layOutRowLine(Sprite* line, const BoardGeometry& at, int index) {
    line->setAnchor(anchor::kLeft);
    line->setPosition(at.preX, at.cellCentre({index - 1, 0}).y - at.mapSize.height / at.rows / 2);
    line->setContentSize({at.gridSize.width - 2 * at.preX, line->height()});
}

void layOutColumnLine(Sprite* line, const BoardGeometry& at, int index, float length) {
    line->setAnchor(anchor::kTop);
    line->setPosition(at.cellCentre({0, index - 1}).x + at.mapSize.width / at.cols / 2, at.gridSize.height - at.preY);
    line->setContentSize({line->width(), length - 2 * at.preY});
}

void addGridLines(Node* grid, const BoardGeometry& at) {
    const bool tutorial = model().getShouldGuide();
    // Lines go only between rows, so nine rows get eight; a tutorial stops after the line under
    // its own last row.
    for (int i = 1; i < at.rows && !(tutorial && i > kTutorialRows); ++i) {
        layOutRowLine(grid->add(Sprite::create(kAssetRoot + "mapline_h.png"), {.name = rowLineName(i)}), at, i);
    }
    const float length = tutorial ? kTutorialRows * (at.mapSize.height / at.rows) - 40 : at.gridSize.height;
    for (int i = 1; i < at.cols; ++i) {
        auto* line = grid->add(Sprite::create(kAssetRoot + "mapline_v.png"), {.name = columnLineName(i)});
        layOutColumnLine(line, at, i, length);
    }
}

}  // namespace

// The value and the card grid need the same size, so fillMapNull reads the same two settings as
// this initialiser.
GameMapLayer::GameMapLayer() : m_board(model().getRowCfg(), model().getColCfg(), rulesInForce()) { fillMapNull(); }

// Defined here, where Touches is a complete type, as std::unique_ptr needs in order to delete it;
// the header only declares the class.
GameMapLayer::~GameMapLayer() = default;

void GameMapLayer::fillMapNull() {
    m_geometry.rows = model().getRowCfg();
    m_geometry.cols = model().getColCfg();
    m_cards.reset(m_geometry.rows, m_geometry.cols);
}

bool GameMapLayer::init() {
    BoardGeometry& at = m_geometry;
    at.cellSize = model().getNumberCubeSize();
    at.mapSize = model().getMapSize();
    // The cells set the grid's height, which may differ from the map's: nine rows of 100 give 900
    // whatever the map measures.
    at.gridSize = {at.mapSize.width, at.cellSize.height * at.rows};
    at.preX = model().getMapPreX();
    at.preY = model().getMapPreY();
    setContentSize(at.mapSize);
    // The board stands still most of the time while the rest of the screen moves.
    setKeptAsPicture(true);

    gridNode = add(Node::create(), {.at = centre(), .anchor = anchor::kCentre, .name = "gridNode"});
    gridNode->setContentSize(at.gridSize);

    bgMask =
        gridNode->add(Sprite::create(kAssetRoot + "bgMask.png"), {.at = at.gridSize.centre() + Vec2{0, 5}, .z = 500});
    bgMask->setContentSize(at.gridSize +
                           (model().getGamePlayModel() == kPlayModelEasy ? Size{-48, 16} : Size{-58, 20}));
    bgMask->setOpacity(160);
    bgMask->setVisible(false);

    // Needs the grid node made above and holds references to the board's members, which have to
    // outlive it. As it is declared after them, it is destroyed before them.
    m_touches = std::make_unique<Touches>(
        Touches::Field{m_board, m_cards, m_queries, m_geometry, m_animations, m_overlay, guideCubes, m_wallPictures,
                       *this, *gridNode},
        Touches::Board{
            .clearHintAnimate = [this] { clearHintAnimate(); },
            .resetBtnTipShake = [this] { resetBtnTipShake(); },
            .removeFinger = [this] { removeFinger(); },
            .showFingerClickAnim = [this](bool show) { showFingerClickAnim(show); },
            .checkTouchMapBoard = [this](Vec2 point) { return checkTouchMapBoard(point); },
            .checkTouchGlue = [this](Vec2 world) { return checkTouchGlue(world); },
            .strikeCell = [this](IntVec2 cell) { strikeCell(cell); },
            .checkSelectedMerge = [this] { checkSelectedMerge(); },
            .showMergeTips = [this](IntVec2 from, IntVec2 to, bool blink) { return showMergeTips(from, to, blink); },
            .checkCubeMoveBackBoaed = [this](Vec2 position, IntVec2 cell) { checkCubeMoveBackBoaed(position, cell); }});
    // Comes after the touches, whose drag state it takes, and before initTopLabels, which calls
    // into it.
    m_hud.emplace(*this, *gridNode, m_cards, m_geometry, m_queries, m_animations, m_touches->drag());
    initTopLabels();
    addGridLines(gridNode, m_geometry);
    boardBorder = add(Sprite::create(kAssetRoot + "mapBoarder.png"), {.at = centre(), .z = -1, .name = "boardBorder"});
    boardBorder->setContentSize(at.mapSize);
    addTouchEvents();
    return true;
}

void GameMapLayer::addTouchEvents() {
    listen({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
            .moved = [this](const Touch& touch) { onTouchMoved(touch); },
            .ended = [this](const Touch& touch) { onTouchEnded(touch); },
            .cancelled = [this](const Touch& touch) { onTouchCancelled(touch); }});
}

void GameMapLayer::onEnter() { scheduleUpdate(); }

void GameMapLayer::onExit() {
    unscheduleUpdate();
    m_touches->leaveStage();
}

void GameMapLayer::update(float dt) {
    // Queued animations wait until no earlier one runs, so cancelled ones are ended before the
    // queue is looked at.
    m_animations.endCancelled();
    if (m_animations.hasQueued()) doMapAnimates();
    updateGuideIdle(dt);
    m_tipShake.update(dt);
}

BoardGrid& GameMapLayer::value() { return underRulesInForce(m_board); }

NumberCube* GameMapLayer::addCube(int row, int col, int number, bool countCreated) {
    // The value takes the card first, because showCard reads the number from it and needs a card
    // to be there.
    board_rules::placeCard(m_board, {row, col}, number);
    return showCard({row, col}, countCreated);
}

NumberCube* GameMapLayer::showCard(IntVec2 cell, bool countCreated) {
    auto* cube = NumberCube::create(m_board.at(cell)->number, NumberCube::kPlayerMaterial, cell.row, cell.col);
    m_cards.place(cube, cell);
    cube->setClipToBoard(true);
    if (countCreated) model().setCreateCubeCount(model().getCreateCubeCount() + 1);
    return gridNode->add(cube, {.at = cellCentre(cell), .z = kCardZ + m_geometry.cellIndex(cell)});
}

void GameMapLayer::clearAllCubes() {
    // The selection goes first, since its cards are about to leave the grid.
    clearMapSelect();
    m_awaitsFlight = false;
    for (IntVec2 cell : board_rules::removeCards(m_board)) {
        const Ref<NumberCube> cube = m_cards.lift(cell);
        if (!cube) continue;
        cube->setVisible(false);
        // The card is hidden at once but stays a child of the grid node for ten more seconds, so a
        // pointer that a running animation still holds remains valid until then.
        cube->run(sequence(delay(10), removeSelf()));
    }
}

void GameMapLayer::addMapAnimate(Node* node, const Action& action) { m_animations.add(node, action); }
void GameMapLayer::doMapAnimates() { m_animations.start(); }

bool GameMapLayer::acceptsTouches() const { return m_animations.acceptsTouches(); }

void GameMapLayer::updateGameTheme() {
    for (int i = 1; i < m_geometry.rows; ++i) {
        // A tutorial board has fewer row lines, so a name may find none. The new picture goes in
        // before the layout, which takes the line's thickness from the sprite.
        if (auto* line = gridNode->getChildByName<Sprite>(rowLineName(i))) layOutRowLine(rethemed(line), m_geometry, i);
    }
    for (int i = 1; i < m_geometry.cols; ++i) {
        auto* line = gridNode->getChildByName<Sprite>(columnLineName(i));
        if (line) layOutColumnLine(rethemed(line), m_geometry, i, m_geometry.gridSize.height);
    }
    rethemed(boardBorder)->setContentSize(m_geometry.mapSize);
    updateAllCubeMat();
}

void GameMapLayer::updateAllCubeMat() {
    for (NumberCube* cube : getAllCubes()) {
        // Each card is handed the enabled state that it already has, so a disabled card stays
        // disabled under the new look.
        cube->setEnabled(cube->isEnabled(), false, true);
        cube->updateCollectCardMask();
    }
    m_hud->collectBar().redrawSlots();
}

void GameMapLayer::testAllSetOne() {
    board_rules::renumber(m_board, 1);
    for (NumberCube* cube : getAllCubes()) {
        cube->setNumber(m_board.at(cube->getCell())->number);
        cube->setEnabled(cube->isEnabled(), false, true);
        cube->showShadow(false);
    }
}

void GameMapLayer::testLeft2() {
    clearMapSelect();
    for (IntVec2 cell : board_rules::keepFirst(m_board, 2, 1)) {
        // The Ref keeps the card alive after it has left the grid, until it has left its parent
        // too.
        if (const Ref<NumberCube> cube = m_cards.lift(cell)) cube->removeFromParent();
    }
    for (NumberCube* cube : getAllCubes()) {
        cube->setNumber(m_board.at(cube->getCell())->number);
        // Unlike testAllSetOne, this enables the remaining cards whatever their state was.
        cube->setEnabled(true, false, false);
    }
}
