/*
 * Plays matches by watching the nodes on screen, choosing a move, sending it as a tap or drag, and
 * running frames until the game reports a merge. Moves come from a plan worked out on a snapshot
 * of the board, by the solver or by random play, unless veiled cells or the tutorial narrow the
 * choice. Looking at the screen also finds the board that the choice of a move then reads, so a
 * move may only follow a look that answered Ready.
 */
#include "tools/drive/Player.h"

#include <deque>

#include "common/QHPopLayer.h"
#include "game/board/GameMapLayer.h"
#include "game/board/rules/MatchRule.h"
#include "game/model/GameModel.h"
#include "tools/drive/Arguments.h"
#include "tools/drive/Session.h"
#include "tools/drive/Targets.h"
#include "tools/levels/Solver.h"

namespace drive {
namespace {

using levels::Move;

// Seconds of frames that awaitTurn lets pass while the board is not ready. After that, play ends
// with the matches it has, without a failure.
constexpr double kPatience = 20;
constexpr int kTriesForDeadEnd = 2000;

// A type of its own, so that tryMatches can forgive a refused move and still let other failures
// through.
struct MoveRefused : Failure {
    using Failure::Failure;
};

Cells cellsShowing(const GameMapLayer& board, std::string_view frame) {
    Cells cells;
    for (const NumberCube* cube : board.getAllCubes()) {
        if (cube->getChildByName(frame)->isVisible()) cells.push_back(cube->getCell());
    }
    return cells;
}

bool haveSameCards(const BoardGrid& one, const BoardGrid& other) {
    for (int i = 0; i < kMaxRows * kMaxCols; ++i) {
        const GridCard *a = one.at({i / kMaxCols, i % kMaxCols}), *b = other.at({i / kMaxCols, i % kMaxCols});
        // If either cell is empty, the pointers differ unless both are null, so a card against a
        // gap counts as a difference.
        if (a && b ? a->number != b->number || a->type != b->type : a != b) return false;
    }
    return true;
}

// The solver takes only what the level tables deal.
bool isSolversKind(const GameMapLayer& board) {
    std::map<int, int> copies;
    for (const NumberCube* cube : board.getAllCubes()) {
        if (cube->getSpecialType() != CubeSpecialType::BoxStack) ++copies[cube->getNumber()];
    }
    // Each number left must occur twice or four times. With three copies of 7 the answer is false,
    // and findClearing plays at random.
    return std::ranges::all_of(copies, [](auto entry) {
        return entry.first >= 1 && entry.first <= kMaxCardNumber && (entry.second == 2 || entry.second == 4);
    });
}

class Player {
public:
    Player(Session& session, Aim aim) : m_session(session), m_aim(aim), m_dice(session.settings.host.seed) {}

    int play(int wanted) {
        int matches = 0;
        // Matches are counted from the game's notices, not from the moves sent, and a merge whose
        // notice has allowAutoMerge false adds nothing.
        const auto counting = Notifications::observe(
            kNoticeMergeEnd, [&](const Notice& notice) { matches += notice.get<MergeEndInfo>()->allowAutoMerge; });
        for (int misses = 0; matches < wanted && awaitTurn();) {
            const int before = matches;
            makeMove();
            // runUntil gives an optional, so a match after 0 seconds still counts as success. Any
            // match resets the misses; the fourth miss in a row throws.
            misses = m_session.runUntil([&] { return matches > before; }, 2) ? 0 : misses + 1;
            if (misses > 3) throw MoveRefused(fmt::format("the board takes no move after {} matches", matches));
        }
        return matches;
    }

    bool isTurn() { return look() == Turn::Ready; }

private:
    enum class Turn { Ready, Waiting, Over };

    bool awaitTurn() {
        Turn turn = Turn::Waiting;
        m_session.runUntil([&] { return (turn = look()) != Turn::Waiting; }, kPatience);
        return turn == Turn::Ready;
    }

    // A modal layer with a button on it is a dialog; one without passes by itself.
    Turn look() {
        if (m_session.host.isCovered()) return Turn::Over;
        // Forgotten at each look, since the scene may have changed and taken the old board away.
        m_board = nullptr;
        bool modal = false;
        for (Node* node : visibleNodes(m_session.host)) {
            if (auto* board = dynamic_cast<GameMapLayer*>(node)) m_board = board;
            // Nodes come in drawing order, so only layers that come after the board count. From
            // the first such layer on, any pressable node means a dialog.
            modal |= m_board && dynamic_cast<QHUI::QHPopLayer*>(node);
            if (modal && node->describe().pressable) return Turn::Over;
        }
        if (!m_board || Director::shared().isChangingScene()) return Turn::Waiting;
        if (GameModel::getInstance()->getIsGameOver()) return Turn::Over;
        // An emptied board is Waiting, and this is asked before isMapCanMerge, so that having
        // nothing left to merge there does not end the play.
        if (modal || !m_board->acceptsTouches() || m_board->checkMapEmpty()) return Turn::Waiting;
        if (!m_board->isMapCanMerge()) return Turn::Over;
        // Ready must not be answered yet: guidedMove takes the first lit cell and needs one to
        // exist.
        if (GameModel::getInstance()->getShouldGuide() && cellsShowing(*m_board, "guideFrame").empty())
            return Turn::Waiting;
        return std::ranges::all_of(m_board->getAllCubes(), &Node::isVisible) ? Turn::Ready : Turn::Waiting;
    }

    void makeMove() {
        shell::Host& host = m_session.host;
        const auto at = [this](IntVec2 cell) { return m_board->getGridWorldPos(cell.row, cell.col); };
        if (m_board->isForcingMerge()) return host.tap(at(cellsShowing(*m_board, "hintFrame").back()));

        const Cells veiled = m_board->veiledCells();
        const std::optional<Move> move = !veiled.empty()                              ? veiledMove(veiled)
                                         : GameModel::getInstance()->getShouldGuide() ? guidedMove()
                                                                                      : plannedMove();
        // Without a move nothing is sent, and play counts a miss once its two seconds have run
        // out.
        if (!move) return;
        move->from == move->to ? host.tap(at(move->from)) : host.drag(at(move->from), at(move->to), 0.15);
        if (m_board->isForcingMerge()) host.tap(at(move->partner));
    }

    // The last of a lit card's moves is the one that the tutorial allows, unless the card matches where it is.
    std::optional<Move> guidedMove() const {
        const IntVec2 cell = cellsShowing(*m_board, "guideFrame").front();
        Cells targets, partners;
        if (!m_board->canCubeMerge(cell, targets, partners, true)) return {};
        return Move{cell, targets.front() == cell ? cell : targets.back(), kNoCell};
    }

    // The guide to flowers and seasons leaves only a few cells uncovered.
    std::optional<Move> veiledMove(const Cells& uncovered) const {
        for (const IntVec2 cell : uncovered) {
            Cells targets, partners;
            if (m_board->canCubeMerge(cell, targets, partners, false)) return Move{cell, targets.front(), kNoCell};
        }
        return {};
    }

    // A plan lasts until the board does something else than it foresaw, as creeping vines do.
    std::optional<Move> plannedMove() {
        const BoardGrid grid = m_board->snapshot();
        // Whenever m_plan holds moves, m_foreseen holds the board as it should be after those
        // already handed out. A move that the board did not take shows up here too: the foreseen
        // game has played it, the real board has not, and a new plan is made.
        if (m_plan.empty() || !haveSameCards(m_foreseen->grid(), grid)) {
            const std::vector<Move> moves = m_aim == Aim::Lose ? findDeadEnd(grid) : findClearing(grid);
            m_plan.assign(moves.begin(), moves.end());
            m_foreseen.emplace(grid, 0);
        }
        if (m_plan.empty()) return {};
        const Move move = m_plan.front();
        m_plan.pop_front();
        m_foreseen->play(move);
        return move;
    }

    std::vector<Move> playAtRandom(levels::Game& game) {
        // The game is left in its final position, which findDeadEnd reads to see whether cards
        // remain.
        std::vector<Move> moves;
        while (const auto move = game.randomMove(m_dice)) game.play(moves.emplace_back(*move));
        return moves;
    }

    std::vector<Move> findClearing(const BoardGrid& grid) {
        // The solver is asked only when the aim is Clear and the cards suit it. If it finds
        // nothing, the plan is random and may leave cards over.
        if (auto moves = m_aim == Aim::Clear && isSolversKind(*m_board) ? levels::solve(grid, 0) : std::nullopt)
            return *moves;
        levels::Game game(grid, 0);
        return playAtRandom(game);
    }

    // A board that will not get stuck is cleared, in the hope of the next.
    std::vector<Move> findDeadEnd(const BoardGrid& grid) {
        // Each try starts again from the same grid while the dice roll on. The first play that
        // leaves cards is returned, and the last try is returned whatever its result.
        for (int tries = 1;; ++tries) {
            levels::Game game(grid, 0);
            std::vector<Move> moves = playAtRandom(game);
            if (!game.grid().isCleared() || tries == kTriesForDeadEnd) return moves;
        }
    }

    Session& m_session;
    Aim m_aim;
    engine::Random m_dice;
    Ref<GameMapLayer> m_board;
    std::deque<Move> m_plan;
    std::optional<levels::Game> m_foreseen;
};

}  // namespace

int playMatches(Session& session, int wanted, Aim aim) { return Player(session, aim).play(wanted); }

int tryMatches(Session& session, int wanted, Aim aim) {
    Player player(session, aim);
    try {
        // isTurn looks once and does not wait, so on a screen without a board the answer is 0 at
        // once.
        return player.isTurn() ? player.play(wanted) : 0;
    } catch (const MoveRefused&) {
        // Also reached when some matches were made before the board refused.
        return 0;
    }
}

}  // namespace drive
