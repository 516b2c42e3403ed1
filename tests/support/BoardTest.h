// A real board on the stage, laid out from a picture (see BoardPicture.h) and played with real touches. After every
// frame, a board at rest must show its value; the first difference fails the test.
#pragma once

#include <fmt/format.h>

#include "game/board/GameMapLayer.h"
#include "game/model/ModelTest.h"
#include "rules/QHUtilities.h"
#include "support/BoardPicture.h"
#include "support/StageTest.h"
#include "tools/shown/ShownBoard.h"

class BoardTest : public ModelTest<StageTest> {
protected:
    BoardTest() {
        QHUtilities::SetResourcePath();
        startGame(kPlayModelHard);
    }

    // An empty board for the game that the model holds, fitted to the window as the game scene fits it.
    void addBoard() {
        if (board) {
            board->clearMapSelect();  // an open choice has a veil outside the board
            board->removeFromParent();
        }
        board = stage()->add(GameMapLayer::create());
        board->setPosition(winCentre() - board->centre());
        board->setScale(std::min(730 / board->width(), 1000 / board->height()));
    }

    // The board takes the picture's size. One with special cards has a size of its own, and is filled from the
    // top-left.
    void lay(const std::string& picture) { lay(pictured(picture)); }
    void lay(const BoardGrid& grid) {
        if (grid.mode().special) model.setIsNewSpecialGamePlay(true);
        model.setMapRowCfg(grid.rows());
        model.setMapColCfg(grid.cols());
        addBoard();
        board->restoreGame(json::parse(savedBoard(grid)));
        frame();
    }

    // The numbers on the board, written like a picture.
    std::string picture() const {
        std::string text;
        for (int i = 0; NumberCube * cube : board->getAllCubes(true)) {
            if (i > 0) text += i % board->cols() == 0 ? " / " : " ";
            text += cube ? std::to_string(cube->getNumber()) : ".";
            ++i;
        }
        return text;
    }

    void frame(float dt = 1.0f / 60) {
        StageTest::frame(dt);
        expectTheCardsShowTheValue();
    }
    void wait(float seconds) {
        for (long frames = std::lround(seconds * 60); frames > 0; --frames) frame();
    }

    Vec2 at(IntVec2 cell) const { return board->getGridWorldPos(cell.row, cell.col); }
    void tapCell(IntVec2 cell) { tap(at(cell)); }
    void dragCell(IntVec2 from, IntVec2 to) { drag(at(from), at(to)); }

    // Waits until the board takes touches again.
    void settle() {
        for (int frames = 0; frames < 600 && !board->acceptsTouches(); ++frames) frame();
        ASSERT_TRUE(board->acceptsTouches());
    }

    void expectCardsInTheirCells() const {
        for (int i = 0; NumberCube * cube : board->getAllCubes(true)) {
            const IntVec2 cell{i / board->cols(), i % board->cols()};
            ++i;
            if (!cube) continue;
            EXPECT_EQ(cube->getCell(), cell);
            EXPECT_LT(cube->getPosition().distanceTo(board->cellCentre(cell)), 0.01f) << cell.row << ", " << cell.col;
        }
    }

    // Each card shows what the board's rules hold of its cell.
    void expectCardsShowTheBoard() const {
        const BoardGrid grid = board->snapshot();
        for (int i = 0; const NumberCube* cube : board->getAllCubes(true)) {
            const IntVec2 cell{i / board->cols(), i % board->cols()};
            ++i;
            const GridCard* card = grid.at(cell);
            ASSERT_EQ(cube != nullptr, card != nullptr) << cell.row << ", " << cell.col;
            if (!cube) continue;
            uint8_t sides = 0;
            for (CubeGlueDirection side : kSearchOrder) sides |= cube->hasGlue(side) ? 1 << int(side) : 0;
            EXPECT_EQ(std::tuple(cube->getNumber(), cube->getSpecialType(), cube->getBoxStackNum(), sides,
                                 cube->getCubeType()),
                      std::tuple(card->number, card->type, int(card->layers), card->glueSides, card->prize))
                << cell.row << ", " << cell.col;
        }
    }

    Ref<GameMapLayer> board;
    std::vector<MergeEndInfo> merges;

private:
    void expectTheCardsShowTheValue() {
        if (!board || m_shownWrongly) return;
        const auto differences = differencesFromValue(*board);
        if (!differences || differences->empty()) return;
        m_shownWrongly = true;
        ADD_FAILURE() << "the cards do not show the board:\n" << fmt::format("{}", fmt::join(*differences, "\n"));
    }

    static std::string savedBoard(const BoardGrid& grid) {
        std::vector<std::string> rows, walls, prizes;
        for (int row = 0; row < grid.rows(); ++row) {
            std::vector<std::string> cells;
            for (int col = 0; col < grid.cols(); ++col) {
                const GridCard card = grid.at({row, col}) ? *grid.at({row, col}) : GridCard{};
                if (card.prize != CubeType::None) {
                    const char* key = card.prize == CubeType::Star ? "starRowCol" : "boxRowCol";
                    prizes.push_back(fmt::format(R"(,"{}":[{},{}])", key, row, col));
                }
                cells.push_back(fmt::format(R"({{"cubeNum":{},"specialTypeNum":{},"specialTypeBoxNum":{}}})",
                                            card.number, int(card.type), card.layers));
                for (auto side : {CubeMoveDirection::Left, CubeMoveDirection::Up}) {
                    if (!grid.hasWall({row, col}, side)) continue;
                    const IntVec2 first = stepped({row, col}, side);
                    walls.push_back(fmt::format(
                        R"({{"BoardInfoRow1":{},"BoardInfoCol1":{},"BoardInfoRow2":{},"BoardInfoCol2":{}}})", first.row,
                        first.col, row, col));
                }
            }
            rows.push_back(fmt::format("[{}]", fmt::join(cells, ",")));
        }
        return fmt::format(R"({{"cubeMap":[{0}],"AllCubeSpecialType":[{0}],"MapBoardInfo":[{1}]{2}}})",
                           fmt::join(rows, ","), fmt::join(walls, ","), fmt::join(prizes, ""));
    }

    bool m_shownWrongly = false;
    Subscription m_onMerge = Notifications::observe(
        kNoticeMergeEnd, [this](const Notice& notice) { merges.push_back(*notice.get<MergeEndInfo>()); });
};
