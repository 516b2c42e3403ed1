/*
 * Deals a random full board for a shape and a harshness, and turns it into a playable grid or the
 * flat list of a table file. Box stacks claim their cells first, numbers fill the rest, and the
 * other obstacles are then laid over numbered cells. Numbers and kinds are parallel lists, row by
 * row: while dealing, number 0 means a cell still to be filled, and the ordinary kind one still
 * free for an obstacle.
 */
#include "Layout.h"

#include <algorithm>
#include <cmath>

#include "game/board/rules/Deal.h"

namespace levels {
namespace {

constexpr int kCopies = 4;
constexpr int kOrdinary = int(CubeSpecialType::Normal);
constexpr int kBoxFiller = kMaxCardNumber;  // no board with box stacks has that many numbers

class Dealer {
public:
    Dealer(const Shape& shape, engine::Random& dice) : m_dice(dice), m_cells(shape.rows * shape.cols) {
        m_layout = {shape, std::vector<int>(size_t(m_cells), 0), std::vector<int>(size_t(m_cells), kOrdinary)};
    }

    Layout deal(double harshness) {
        // Amounts are percentages of the cells: on 80 cells, scaled(24, 3) gives 19 at harshness 0
        // and 2 at harshness 1.
        const auto scaled = [&](double gentle, double harsh) {
            return int(std::lround(std::lerp(gentle, harsh, harshness) * m_cells / 100));
        };
        // Box stacks come in fours, so that the cards still do.
        if (obstacle() == NewGameTableType::BoxStack) addBoxStacks(kCopies * scaled(1, 3));
        addNumbers(m_dice.between(scaled(10, 2), scaled(24, 3)));
        if (obstacle() == NewGameTableType::Ice) mark(CubeSpecialType::Ice, scaled(4, 12));
        if (obstacle() == NewGameTableType::Vine) mark(CubeSpecialType::Vine, scaled(4, 9));
        if (obstacle() == NewGameTableType::Glue) addGlue(scaled(4, 10));
        return m_layout;
    }

private:
    NewGameTableType obstacle() const { return m_layout.shape.obstacle; }
    int& number(int cell) { return m_layout.numbers[size_t(cell)]; }
    int& kind(int cell) { return m_layout.kinds[size_t(cell)]; }

    // A random cell and the one to its right or below it.
    std::pair<int, int> randomNeighbours() {
        const int cols = m_layout.shape.cols;
        for (;;) {
            const int cell = int(m_dice.below(size_t(m_cells)));
            const bool across = m_dice.below(2) == 0;
            // With 8 columns, cell 7 has no right neighbour; a miss draws both the cell and the
            // direction again.
            if (across ? cell % cols + 1 < cols : cell + cols < m_cells) return {cell, cell + (across ? 1 : cols)};
        }
    }

    // Taken cells are drawn again without counting, so at least `count` ordinary cells must be
    // left, or the loop would not end.
    void mark(CubeSpecialType type, int count) {
        while (count > 0) {
            const int cell = int(m_dice.below(size_t(m_cells)));
            if (kind(cell) != kOrdinary) continue;
            kind(cell) = int(type);
            --count;
        }
    }

    void addBoxStacks(int count) {
        mark(CubeSpecialType::BoxStack, count);
        for (int cell = 0; cell < m_cells; ++cell) {
            // A number other than 0 keeps addNumbers off the cell.
            if (kind(cell) != kOrdinary) number(cell) = kBoxFiller;
        }
    }

    void addNumbers(int pairsSideBySide) {
        std::vector<int> pairs(size_t(std::ranges::count(m_layout.numbers, 0) / 2));
        // 80 free cells make 40 pairs numbered 1, 1, 2, 2 up to 20, 20, which gives four copies of
        // each number.
        for (size_t i = 0; i < pairs.size(); ++i) pairs[i] = int(i) / (kCopies / 2) + 1;
        m_dice.shuffle(pairs);

        while (pairsSideBySide > 0) {
            const auto [first, second] = randomNeighbours();
            if (number(first) != 0 || number(second) != 0) continue;
            number(first) = number(second) = pairs.back();
            pairs.pop_back();
            --pairsSideBySide;
        }

        std::vector<int> cards;
        for (int pair : pairs) cards.insert(cards.end(), 2, pair);
        m_dice.shuffle(cards);
        // The pairs already placed have left `pairs`, so an even count of free cells leaves
        // exactly one card for each gap.
        for (int& cell : m_layout.numbers) {
            if (cell != 0) continue;
            cell = cards.back();
            cards.pop_back();
        }
    }

    void addGlue(int links) {
        while (links > 0) {
            const auto [first, second] = randomNeighbours();
            // Needs the numbers dealt, since twins are not glued to each other; the kind checks
            // keep a cell to one link.
            if (kind(first) != kOrdinary || kind(second) != kOrdinary || number(first) == number(second)) continue;
            const bool across = second == first + 1;
            kind(first) = int(across ? CubeSpecialType::GlueRight : CubeSpecialType::GlueDown);
            kind(second) = int(across ? CubeSpecialType::GlueLeft : CubeSpecialType::GlueUp);
            --links;
        }
    }

    engine::Random& m_dice;
    int m_cells;
    Layout m_layout;
};

}  // namespace

BoardGrid Layout::grid() const {
    BoardGrid grid(shape.rows, shape.cols, {.special = shape.isSpecial()});
    // A layout fills every cell, so that the deal's fillers are drawn and never used.
    engine::Random fillers(0);
    board_rules::deal(grid, {numbers, kinds}, fillers);
    return grid;
}

std::vector<int> Layout::cells() const {
    std::vector<int> cells = numbers;
    if (shape.isSpecial()) {
        // Number 7 on a cell of kind 3 is written as 307.
        for (size_t i = 0; i < cells.size(); ++i) cells[i] += 100 * kinds[i];
    }
    return cells;
}

Layout deal(const Shape& shape, double harshness, engine::Random& dice) { return Dealer(shape, dice).deal(harshness); }

}  // namespace levels
