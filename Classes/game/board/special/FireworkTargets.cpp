/*
 * Picks the cells that rockets fly at, at most two. getFireDestroyCubes asks six finders in a
 * fixed order and takes the first answer that is not empty, so a later finder runs only when the
 * earlier ones found nothing. Obstacles and flip cards come first, then pairs of equal numbers by
 * where they lie, and last a pair drawn from anywhere.
 */
#include "game/board/GameMapLayer.h"

namespace {

using enum CubeSpecialType;
using enum CubeMoveDirection;

constexpr int kMostRedraws = 1000;

// The list must not be empty: the range would then run from 0 to -1.
template <class T>
T drawFrom(const std::vector<T>& items) {
    return items[randomInt(0, std::ssize(items) - 1)];
}

Cells obstacle(const GameMapLayer& board) {
    const auto ofType = [&](CubeSpecialType type) { return board.getAllCubesBySpecialType(type); };
    // The order is the priority, so ice is chosen only when none of the other six is on the board.
    // All seven queries run before the loop starts.
    for (const Cells& cells : {ofType(Stone), ofType(Box), ofType(BoxLock), ofType(BoxStack), board.getAllGlueCubes(),
                               ofType(Vine), ofType(Ice)}) {
        if (!cells.empty()) return {drawFrom(cells)};
    }
    return {};
}

Cells flipCardAndTwin(const GameMapLayer& board) {
    for (CubeSpecialType type : {Flip, FlipLock}) {
        const Cells cells = board.getAllCubesBySpecialType(type);
        if (cells.empty()) continue;
        NumberCube* card = board.cubeAt(drawFrom(cells));
        Cubes twins = board.getAllCubesByNumber(card->getNumber());
        // Without this the card could be drawn as its own twin.
        std::erase(twins, card);
        return twins.empty() ? Cells{card->getCell()} : Cells{card->getCell(), drawFrom(twins)->getCell()};
    }
    return {};
}

// Two pairs that lie A B A B along a border block each other.
Cells interlockedOnBorder(const GameMapLayer& board) {
    const std::pair<IntVec2, CubeMoveDirection> borders[] = {
        {{0, 0}, Down}, {{0, board.cols() - 1}, Down}, {{0, 0}, Right}, {{board.rows() - 1, 0}, Right}};
    for (const auto& [corner, along] : borders) {
        for (IntVec2 start = corner; board.contains(start); start = stepped(start, along)) {
            // Along 3 7 3 7 the first number is compared with the third and the second with the
            // fourth; the toss then takes both 3s or both 7s. Starts near the border's end reach
            // past it and count on cubeAt giving null there.
            std::array<const NumberCube*, 4> line{};
            for (int i = 0; i < 4; ++i) line[i] = board.cubeAt(stepped(start, along, i));
            if (std::ranges::count(line, nullptr) > 0 || line[0]->getSpecialType() != Normal) continue;
            if (line[0]->getNumber() != line[2]->getNumber() || line[1]->getNumber() != line[3]->getNumber()) continue;
            const int pair = randomInt(0, 1);
            return {line[pair]->getCell(), line[pair + 2]->getCell()};
        }
    }
    return {};
}

Cells firstTwins(const GameMapLayer& board, const std::function<bool(IntVec2, IntVec2)>& placedSo) {
    const Cubes cubes = board.getAllCubes();
    for (auto one = cubes.begin(); one != cubes.end(); ++one) {
        if ((*one)->getSpecialType() != Normal) continue;
        // Starting behind `one` tries each pair once and never a card with itself.
        for (auto other = one + 1; other != cubes.end(); ++other) {
            const IntVec2 a = (*one)->getCell(), b = (*other)->getCell();
            if ((*one)->getNumber() == (*other)->getNumber() && placedSo(a, b)) return {a, b};
        }
    }
    return {};
}

Cells twinsOnBorder(const GameMapLayer& board) {
    return firstTwins(board, [&](IntVec2 a, IntVec2 b) {
        return (a.row == 0 && b.row == 0 && distanceBetween(a, b) >= 2) ||
               (a.col == b.col && (a.col == 0 || a.col == board.cols() - 1));
    });
}

Cells twinsInLine(const GameMapLayer& board) {
    return firstTwins(
        board, [](IntVec2 a, IntVec2 b) { return (a.row == b.row || a.col == b.col) && distanceBetween(a, b) >= 2; });
}

Cells anyTwins(const GameMapLayer& board) {
    const Cubes cubes = board.getAllCubes();
    if (cubes.empty()) return {};
    const Cubes twins = board.getAllCubesByNumber(drawFrom(cubes)->getNumber());
    // Both draws come from the same list, so they can hit one card twice. A number with a single
    // normal card does so each time, and the limit ends the loop after 1001 tries.
    for (int redraws = 0; redraws <= kMostRedraws; ++redraws) {
        const NumberCube* one = drawFrom(twins);
        const NumberCube* other = drawFrom(twins);
        if (one != other) return {one->getCell(), other->getCell()};
        if (one->getSpecialType() != Normal) break;
    }
    return {};
}

}  // namespace

// Rockets go where they help most.
Cells GameMapLayer::getFireDestroyCubes() const {
    for (auto* find : {obstacle, flipCardAndTwin, interlockedOnBorder, twinsOnBorder, twinsInLine, anyTwins}) {
        if (Cells targets = find(*this); !targets.empty()) return targets;
    }
    return {};
}
