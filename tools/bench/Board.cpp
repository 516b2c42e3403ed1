// The real board at its largest: what a frame costs, and the test for a move that runs after every match.
#include "data/GameDataService.h"
#include "game/board/GameMapLayer.h"
#include "game/model/GameModel.h"
#include "game/scene/GameDelegate.h"
#include "rules/QHUtilities.h"
#include "tools/bench/Bench.h"

namespace {

// Each line of a full board holds no number twice, so that it is stuck.
GameMapLayer* fullBoard() {
    GameDataService::getGameInstance()->SetGuided(true);
    GameDelegate::gamePlayModel = kPlayModelExpert;
    GameModel::getInstance()->initGameData();
    GameModel::getInstance()->setMapRowCfg(kMaxRows);
    GameModel::getInstance()->setMapColCfg(kMaxCols);
    QHUtilities::SetResourcePath();
    Renderer::shared().releaseContext();

    auto* board = bench::freshScene()->add(GameMapLayer::create());
    board->setPosition(winCentre() - board->centre());
    board->setScale(730 / board->width());
    for (int i = 0; i < kMaxRows * kMaxCols; ++i) {
        const int row = i / kMaxCols, col = i % kMaxCols;
        board->addCube(row, col, 1 + (7 * row + col) % kMaxCardNumber, false);
    }
    return board;
}

void fullBoardFrame(benchmark::State& state) {
    fullBoard();
    for (auto _ : state) {
        bench::host().step();
        bench::host().draw(true);
        bench::host().window().finish();
    }
    state.counters["drawCalls"] = Renderer::shared().drawCalls();
}

// A full board, and a sparse one on which every card can slide far but has no twin to find.
void moveLeftOnStuckBoard(benchmark::State& state) {
    GameMapLayer* board = fullBoard();
    const int cards = int(state.range(0));
    if (cards <= kMaxCardNumber) {
        board->clearAllCubes();
        for (int i = 0; i < cards; ++i) board->addCube(i * 37 % 120 / kMaxCols, i * 37 % kMaxCols, i + 1, false);
    }
    for (auto _ : state) {
        if (board->isMapCanMerge()) state.SkipWithError("the board is not stuck");
    }
}

void reviveDeal(benchmark::State& state) {
    GameMapLayer* board = fullBoard();
    for (auto _ : state) benchmark::DoNotOptimize(board->CalcNewCubePos());
}

BENCHMARK(fullBoardFrame)->Iterations(100)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(moveLeftOnStuckBoard)->Arg(kMaxCardNumber)->Arg(kMaxRows* kMaxCols)->Unit(benchmark::kMicrosecond);
BENCHMARK(reviveDeal)->Unit(benchmark::kMicrosecond);

}  // namespace
