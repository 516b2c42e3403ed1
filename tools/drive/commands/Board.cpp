// Commands that read the board and play on it with real taps and drags.
#include "game/board/GameMapLayer.h"
#include "tools/drive/Command.h"
#include "tools/drive/Player.h"
#include "tools/drive/Session.h"
#include "tools/drive/Targets.h"

namespace drive {
namespace {

GameMapLayer* findBoard(Session& session) {
    // The first board in draw order wins, even one beneath a dialog, since visibleNodes keeps what
    // is merely covered.
    for (Node* node : visibleNodes(session.host)) {
        if (auto* board = dynamic_cast<GameMapLayer*>(node)) return board;
    }
    return nullptr;
}

GameMapLayer& requireBoard(Session& session) {
    if (auto* board = findBoard(session)) return *board;
    throw Failure("no board is showing");
}

void play(Session& session, Arguments& arguments, Answer& answer) {
    const int wanted = arguments.count();
    // The word is only looked at here and taken just when it is "lose", so any other stays among
    // the arguments.
    const bool toLose = arguments.peek() == "lose";
    if (toLose) arguments.text();
    answer.add("matches", playMatches(session, wanted, toLose ? Aim::Lose : Aim::Clear));
}

void describeBoard(Session& session, Arguments&, Answer& answer) {
    const GameMapLayer& board = requireBoard(session);
    std::vector<std::vector<int>> numbers(board.rows());
    std::vector<std::vector<std::array<float, 2>>> centres(board.rows());
    for (int row = 0; row < board.rows(); ++row) {
        for (int col = 0; col < board.cols(); ++col) {
            const NumberCube* cube = board.cubeAt({row, col});
            const Vec2 centre = board.getGridWorldPos(row, col);
            // An empty cell still gets an entry, so that numbers[row][col] and centres[row][col]
            // speak of the same cell.
            numbers[row].push_back(cube ? cube->getNumber() : 0);
            centres[row].push_back({std::round(centre.x), std::round(centre.y)});
        }
    }
    answer.add("cells", numbers);
    answer.add("centres", centres);
    answer.add("cards", int(board.getAllCubes().size()));
    answer.add("stuck", !board.isMapCanMerge());
}

void touchCell(Session& session, Arguments& arguments, Answer&) {
    using enum shell::TouchPhase;
    const std::map<std::string, shell::TouchPhase> phases{{"press", Began}, {"move", Moved}, {"release", Ended}};
    const GameMapLayer& board = requireBoard(session);
    const std::string how = arguments.text();
    // The cell diagonal to the first gives both distances at once: x from one column to the next,
    // y from one row to the next. With centres at (100, 500) and (180, 420) the pitch is (80,
    // -80), and row 0, column 1.5 lies at (220, 500). This relies on evenly spaced cells.
    const Vec2 origin = board.getGridWorldPos(0, 0), pitch = board.getGridWorldPos(1, 1) - origin;
    // The script gives the row first, and declarators are evaluated from left to right.
    const double row = arguments.number(), col = arguments.number();
    const Vec2 point = origin + Vec2{pitch.x * col, pitch.y * row};
    // A tap is a whole gesture, not a phase, so it leaves before the lookup.
    if (how == "tap") return session.host.tap(point);
    // Checked first, because at() would throw std::out_of_range instead of a Failure.
    if (!phases.contains(how)) throw Failure("expected tap, press, move or release");
    session.host.touch(phases.at(how), point);
    // After "press" the finger is still down, and later commands move or release it.
    session.host.step();
}

const Commands kCommands = {
    {"board", "", "answers the board's cells (0 for empty), their centres, the count of cards, and stuck",
     describeBoard},
    {"play", "N [lose]",
     "makes up to N matches, aiming to clear the board or to get stuck; stops at game over or a dialog", play},
    {"cell", "tap|press|move|release ROW COL", "touches the board; fractions lie between cells", touchCell},
};

}  // namespace
}  // namespace drive
