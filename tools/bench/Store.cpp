// What nearly every setter of the game pays.
#include "tools/bench/Bench.h"

namespace {

void storeWriteAndFlush(benchmark::State& state) {
    Store& store = Store::shared();
    for (int key = 0; key < 240; ++key) store.setInt(fmt::format("KEY_{}", key), key);
    int coins = 0;
    for (auto _ : state) {
        // KEY_120 is among the 240 keys set above, so the number of keys stays the same, while its
        // value differs from the last round's.
        store.setInt("KEY_120", ++coins);
        if (!store.flush()) state.SkipWithError("the flush failed");
    }
}

BENCHMARK(storeWriteAndFlush)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
