// What a tap that matches costs in a real game, with its score, save and analytics.
#include <chrono>

#include "common/GameLanguages.h"
#include "common/Kit.h"
#include "game/board/GameMapLayer.h"
#include "game/model/GameModel.h"
#include "game/scene/GameInterface.h"
#include "tools/bench/Bench.h"

namespace {

// A new board is dealt after this many matches, so the 200 rounds of the benchmark use at least
// ten boards.
constexpr int kMatchesOnABoard = 20;

GameMapLayer* dealExpertBoard() {
    GameInterface::ClearGameData(true);
    GameDelegate::gamePlayModel = kPlayModelExpert;
    GameInterface::GetInstance()->GotoGame();
    bench::host().run(3);
    for (const auto& child : runningScene()->getChildren()) {
        if (auto* board = dynamic_cast<GameMapLayer*>(child.get())) return board;
    }
    return nullptr;
}

// A card that sees exactly one partner, or null.
NumberCube* cardToTap(const GameMapLayer& board) {
    for (NumberCube* card : board.getAllCubes()) {
        const Cubes partners = board.getAllCanMergeCubes(card->getRow(), card->getCol(), card->getNumber(), {}, {},
                                                         card->getSpecialType());
        if (partners.size() == 1) return card;
    }
    return nullptr;
}

// From the press to the end of the frame in which the match is scored and saved.
double timeMatch(const NumberCube& card) {
    const Vec2 point = card.worldPosition();
    const int before = GameModel::getInstance()->getOperateTimes();
    // The position and the old count are read before the clock starts, so the time covers just the
    // two touches and the steps that follow.
    const auto start = std::chrono::steady_clock::now();
    bench::host().touch(shell::TouchPhase::Began, point);
    bench::host().touch(shell::TouchPhase::Ended, point);
    // A change in the operation count is the sign that the match was scored. After
    // kFramesPerSecond steps, one second of game time, without a change, -1 reports that the tap
    // matched nothing. The frames are stepped but not drawn.
    for (int frames = 0; GameModel::getInstance()->getOperateTimes() == before; ++frames) {
        if (frames == shell::Host::kFramesPerSecond) return -1;
        bench::host().step();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void match(benchmark::State& state) {
    setUpLanguages();
    auto* player = GameDataService::getGameInstance();
    player->SetDiffVersion(16);
    player->SetGuided(true);
    player->setRateUsTipDone(true);
    player->setComboMasterShowed(true);

    GameMapLayer* board = dealExpertBoard();
    int matches = 0;
    double total = 0;
    for (auto _ : state) {
        // A new board that has no suitable card is dealt again. Nothing touches the board between
        // this check and the tap below, so the second call of cardToTap() finds a card too.
        while (matches == kMatchesOnABoard || !cardToTap(*board)) {
            board = dealExpertBoard();
            matches = 0;
        }
        const double seconds = timeMatch(*cardToTap(*board));
        if (seconds < 0) return state.SkipWithError("a tap did not match");
        // Only this value counts as the round's time, so dealing, searching and the frames run
        // after the match stay out of it.
        state.SetIterationTime(seconds);
        total += seconds;
        ++matches;
        bench::host().run(1);
    }
    // The sum is divided by the number of rounds: 0.5 s over 200 rounds gives 500 / 200 = 2.5 ms.
    state.counters["ms"] = benchmark::Counter(total * 1000, benchmark::Counter::kAvgIterations);
    bench::freshScene();
}

BENCHMARK(match)->Iterations(200)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
