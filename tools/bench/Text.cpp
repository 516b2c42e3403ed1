// What it costs to lay out a text that has not been shown before, as scores and clocks do.
#include "tools/bench/Bench.h"

namespace {

void newLabelText(benchmark::State& state) {
    const Ref<Label> label = Label::create("", {.font = "fonts/PoetsenOne.ttf", .size = 36});
    int score = 0;
    for (auto _ : state) label->setText(fmt::format("Score {}", ++score));
}

BENCHMARK(newLabelText)->Unit(benchmark::kMicrosecond);

}  // namespace
