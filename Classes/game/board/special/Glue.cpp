/*
 * Keeps the list of glue links in step with the glue in the board's value, and takes glue off the
 * cards. rebuildGlueLinks writes the whole list anew, while removeGlueConnections only strikes out
 * the links of one card and of neighbours left without glue. A caller that has changed the value
 * therefore finishes with updateAllMapGlues.
 */
#include "game/board/GameMapLayer.h"

using enum CubeMoveDirection;

Cells GameMapLayer::getAllGlueCubes() const {
    Cells cells;
    for (int i = 0; i < rows() * cols(); ++i) {
        const IntVec2 cell{i / cols(), i % cols()};
        const GridCard* card = m_board.at(cell);
        if (card && glueSideOf(card->type) != CubeGlueDirection::None) cells.push_back(cell);
    }
    return cells;
}

void GameMapLayer::updateAllMapGlues() { rebuildGlueLinks(board_rules::glueOn(m_board)); }

void GameMapLayer::rebuildGlueLinks(const board_rules::GlueWorn& glue) {
    m_glueLinks.clear();
    for (const board_rules::GlueWorn::Card& card : glue.cards) {
        const IntVec2 cell = card.cell;
        for (CubeGlueDirection side : {Up, Right, Down, Left}) {
            if (!card.hasGlue(side)) continue;
            const IntVec2 other = stepped(cell, side);
            // Two cards that both wear the glue would list it twice. Cell (2,3) with glue on its
            // right stores 2,3,2,4,Right,Left; when (2,4) comes with glue on its left, its mirror
            // is that same link and it is skipped.
            const GlueLink mirror{other.row, other.col, cell.row, cell.col, opposite(side), side};
            if (std::ranges::count(m_glueLinks, mirror) > 0) continue;
            m_glueLinks.push_back({cell.row, cell.col, other.row, other.col, side, opposite(side)});
        }
    }
}

void GameMapLayer::removeGlueConnections(NumberCube* cube, float delay) {
    removeGlueConnections(cube, delay, board_rules::glueOn(m_board));
}

void GameMapLayer::removeGlueConnections(NumberCube* cube, float delay, const board_rules::GlueWorn& after) {
    if (!cube) return;
    const auto unlink = [this](IntVec2 cell) {
        std::erase_if(m_glueLinks, [cell](const GlueLink& link) { return link.endsAt(cell); });
    };
    unlink(cube->getCell());
    for (NumberCube* neighbour : m_cards.onCells(getRoundCubes(cube->getRow(), cube->getCol()))) {
        // The side that faces the card, and what the rules left of the neighbour.
        const CubeGlueDirection side = directionBetween(neighbour->getCell(), cube->getCell());
        // A neighbour that is missing from `after` has kept nothing, so null counts as glue lost.
        const board_rules::GlueWorn::Card* kept = after.at(neighbour->getCell());
        const bool lostSide = neighbour->hasGlue(side) && !(kept && kept->hasGlue(side));
        // A glue card that loses any side is ordinary; a neighbour without glue keeps the ice or vine it may wear.
        const bool madeOrdinary = neighbour->isGlueType() && !(kept && kept->glueCard);
        if (lostSide || madeOrdinary) neighbour->deleteGlue(side, delay);
        if (neighbour->isEmptyGlue()) unlink(neighbour->getCell());
    }
    cube->deleteAllGlue(delay);
}

bool GameMapLayer::checkTouchGlue(Vec2 world) {
    const Cubes cubes = getAllCubes();
    // The last card is asked first, and the first one to answer true ends the search.
    return std::any_of(cubes.rbegin(), cubes.rend(), [world](NumberCube* cube) { return cube->checkTouchGlue(world); });
}
