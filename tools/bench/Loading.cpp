// How long a returning player waits for the hall, and the slowest frame on the way.
#include <chrono>

#include "common/GameLanguages.h"
#include "data/GameDataService.h"
#include "game/UI/hall/UI_HallScene.h"
#include "game/UI/hall/UI_LoadingScene.h"
#include "rules/QHUtilities.h"
#include "tools/bench/Bench.h"

namespace {

void loadingToHall(benchmark::State& state) {
    setUpLanguages();
    GameDataService::getGameInstance()->SetGuided(true);
    GameDataService::getGameInstance()->SetDiffVersion(16);
    for (auto _ : state) {
        Director::shared().replaceScene(UI_LoadingScene::createScene());
        // The first frame is the window's first too: nothing moves before it.
        bench::host().step();
        bench::host().draw();
        int frames = 1;
        double slowest = 0, last = 0;
        for (; !UI_HallScene::instance; ++frames) {
            slowest = std::max(slowest, last);
            const auto start = std::chrono::steady_clock::now();
            bench::host().step();
            bench::host().draw();
            bench::host().window().finish();
            last = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        }
        state.counters["secondsOfFrames"] = double(frames) / shell::Host::kFramesPerSecond;
        state.counters["slowestLoadingFrameMs"] = slowest;
        state.counters["hallBuildingFrameMs"] = last;
    }
    bench::freshScene();
}

BENCHMARK(loadingToHall)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
