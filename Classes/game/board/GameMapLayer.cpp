#include "game/board/GameMapLayer.h"

#include "data/GameConstants.h"
#include "data/GameDataService.h"
#include "game/model/CurrentGame.h"
#include "rules/QHUtilities.h"

namespace {

constexpr float kTipShakeIdleSeconds = 12;
constexpr int kMostTipShakes = 3;

std::string rowLineName(int index) { return fmt::format("line_h_{}", index); }
std::string columnLineName(int index) { return fmt::format("line_v_{}", index); }

// Takes the same picture from the theme that is now in force.
Sprite* rethemed(Sprite* sprite) {
    sprite->setPicture(QHUtilities::getGameThemeResPath(sprite->getPicturePath()));
    return sprite;
}

}  // namespace

GameMapLayer::GameMapLayer() { fillMapNull(); }

void GameMapLayer::fillMapNull() {
    m_rows = model().getRowCfg();
    m_cols = model().getColCfg();
    m_grid.assign(m_rows, std::vector<Ref<NumberCube>>(m_cols));
}

bool GameMapLayer::init() {
    m_cellSize = model().getNumberCubeSize();
    mapSize = model().getMapSize();
    gridSize = {mapSize.width, m_cellSize.height * m_rows};
    preX = model().getMapPreX();
    preY = model().getMapPreY();
    setContentSize(mapSize);
    // The board stands still most of the time while the rest of the screen moves.
    setKeptAsPicture(true);

    gridNode = add(Node::create(), {.at = centre(), .anchor = anchor::kCentre, .name = "gridNode"});
    gridNode->setContentSize(gridSize);

    bgMask = gridNode->add(Sprite::create(kAssetRoot + "bgMask.png"), {.at = gridSize.centre() + Vec2{0, 5}, .z = 500});
    bgMask->setContentSize(gridSize + (model().getGamePlayModel() == kPlayModelEasy ? Size{-48, 16} : Size{-58, 20}));
    bgMask->setOpacity(160);
    bgMask->setVisible(false);

    initTopLabels();
    addGridLines();
    boardBorder = add(Sprite::create(kAssetRoot + "mapBoarder.png"), {.at = centre(), .z = -1, .name = "boardBorder"});
    boardBorder->setContentSize(mapSize);
    addTouchEvents();
    return true;
}

void GameMapLayer::addGridLines() {
    const bool tutorial = model().getShouldGuide();
    for (int i = 1; i < m_rows && !(tutorial && i > kTutorialRows); ++i) {
        layOutRowLine(gridNode->add(Sprite::create(kAssetRoot + "mapline_h.png"), {.name = rowLineName(i)}), i);
    }
    const float length = tutorial ? kTutorialRows * (mapSize.height / m_rows) - 40 : gridSize.height;
    for (int i = 1; i < m_cols; ++i) {
        auto* line = gridNode->add(Sprite::create(kAssetRoot + "mapline_v.png"), {.name = columnLineName(i)});
        layOutColumnLine(line, i, length);
    }
}

void GameMapLayer::layOutRowLine(Sprite* line, int index) const {
    line->setAnchor(anchor::kLeft);
    line->setPosition(preX, cellCentre({index - 1, 0}).y - mapSize.height / m_rows / 2);
    line->setContentSize({gridSize.width - 2 * preX, line->height()});
}

void GameMapLayer::layOutColumnLine(Sprite* line, int index, float length) const {
    line->setAnchor(anchor::kTop);
    line->setPosition(cellCentre({0, index - 1}).x + mapSize.width / m_cols / 2, gridSize.height - preY);
    line->setContentSize({line->width(), length - 2 * preY});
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
    // Off stage, the end of the touch will not arrive.
    if (isTouching) clearMapSelect();
    isTouching = false;
}

void GameMapLayer::update(float dt) {
    m_animations.endCancelled();
    if (m_animations.hasQueued()) doMapAnimates();
    updateGuideIdle(dt);
    updateTipShake(dt);
}

void GameMapLayer::updateTipShake(float dt) {
    if (model().getIsTiping() || model().getShouldGuide() || (m_tipShakeHeld && m_tipShakeHeld())) {
        tipShakeTimer = 0;
        return;
    }
    tipShakeTimer += dt;
    if (tipShakeTimer < kTipShakeIdleSeconds) return;
    tipShakeTimer = 0;
    if (tipShakePosted || GameDataService::getGameInstance()->getBtnTipsShakeTimes() >= kMostTipShakes) return;
    tipShakePosted = true;
    Notifications::post(kNoticeShakeTips, true);
}

Vec2 GameMapLayer::cellCentre(IntVec2 cell) const {
    return {preX + (cell.col + 0.5f) * m_cellSize.width,
            gridSize.height - (cell.row + 0.5f) * m_cellSize.height - preY};
}

IntVec2 GameMapLayer::getRowColByPos(Vec2 point) const {
    const float across = (point.x - preX) / m_cellSize.width;
    const float down = (gridSize.height - preY - point.y) / m_cellSize.height;
    if (!(across >= 0 && across <= m_cols && down >= 0 && down <= m_rows)) return kNoCell;
    const auto index = [](float cells) { return std::max(static_cast<int>(std::ceil(cells)) - 1, 0); };
    return {index(down), index(across)};
}

void GameMapLayer::restoreZ(NumberCube* cube) const { cube->setZ(kCardZ + cellIndex(cube->getCell())); }

void GameMapLayer::putCube(NumberCube* cube, IntVec2 cell) {
    m_grid[cell.row][cell.col] = cube;
    cube->setRowCol(cell.row, cell.col);
}

void GameMapLayer::emptyCell(IntVec2 cell) {
    if (contains(cell)) m_grid[cell.row][cell.col] = nullptr;
}

NumberCube* GameMapLayer::addCube(int row, int col, int number, bool countCreated) {
    const IntVec2 cell{row, col};
    auto* cube = NumberCube::create(number, NumberCube::kPlayerMaterial, row, col);
    putCube(cube, cell);
    cube->setClipToBoard(true);
    if (countCreated) model().setCreateCubeCount(model().getCreateCubeCount() + 1);
    return gridNode->add(cube, {.at = cellCentre(cell), .z = kCardZ + cellIndex(cell)});
}

Cubes GameMapLayer::getAllCubes(bool withEmpty) const {
    Cubes cubes;
    cubes.reserve(m_rows * m_cols);
    for (const auto& row : m_grid) {
        for (NumberCube* cube : row) {
            if (cube || withEmpty) cubes.push_back(cube);
        }
    }
    return cubes;
}

void GameMapLayer::clearAllCubes() {
    clearMapSelect();
    for (NumberCube* cube : getAllCubes()) {
        cube->setVisible(false);
        cube->run(sequence(delay(10), removeSelf()));
        emptyCell(cube->getCell());
    }
}

void GameMapLayer::addMapAnimate(Node* node, const Action& action) { m_animations.add(node, action); }
void GameMapLayer::doMapAnimates() { m_animations.start(); }

bool GameMapLayer::acceptsTouches() const { return model().getBreakTouchCount() <= 0 && !m_animations.hasQueued(); }

void GameMapLayer::updateGameTheme() {
    for (int i = 1; i < m_rows; ++i) {
        if (auto* line = gridNode->getChildByName<Sprite>(rowLineName(i))) layOutRowLine(rethemed(line), i);
    }
    for (int i = 1; i < m_cols; ++i) {
        auto* line = gridNode->getChildByName<Sprite>(columnLineName(i));
        if (line) layOutColumnLine(rethemed(line), i, gridSize.height);
    }
    rethemed(boardBorder)->setContentSize(mapSize);
    updateAllCubeMat();
}

void GameMapLayer::updateAllCubeMat() {
    for (NumberCube* cube : getAllCubes()) {
        cube->setEnabled(cube->isEnabled(), false, true);
        cube->updateCollectCardMask();
    }
    m_collectBar.redrawSlots();
}

void GameMapLayer::testAllSetOne() {
    for (NumberCube* cube : getAllCubes()) {
        cube->setNumber(1);
        cube->setEnabled(cube->isEnabled(), false, true);
        cube->showShadow(false);
    }
}

void GameMapLayer::testLeft2() {
    clearMapSelect();
    int kept = 0;
    for (NumberCube* cube : getAllCubes()) {
        if (kept++ < 2) {
            cube->setNumber(1);
            cube->setEnabled(true, false, false);
        } else {
            cube->removeFromParent();
            emptyCell(cube->getCell());
        }
    }
}
