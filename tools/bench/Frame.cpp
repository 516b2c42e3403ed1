// What a frame costs: 120 different tiles over a background, against one full-screen quad.
#include <chrono>

#include "tools/bench/Bench.h"

namespace {

constexpr int kColumns = 10, kRows = 12;

// Made in memory, so that the figures do not move when the art does.
Sprite* patch(int width, int height, int shade, int clearBorder) {
    Image image(width, height);
    for (int y = clearBorder; y < height - clearBorder; ++y) {
        for (int x = clearBorder; x < width - clearBorder; ++x) image.at(x, y) = {x % 256, y % 256, shade};
    }
    return Sprite::create(std::make_shared<Texture>(std::move(image)));
}

Scene* background() {
    // An empty atlas, so that no earlier benchmark's pictures overflow it in the middle of this one.
    Renderer::shared().releaseContext();
    Scene* scene = bench::freshScene();
    scene->add(patch(750, 1334, 90, 0), {.at = winCentre()});
    return scene;
}

Node* board() {
    Node* tiles = background()->add(Node::create());
    for (int i = 0; i < kColumns * kRows; ++i) {
        tiles->add(patch(120, 150, 2 * i, 3),
                   {.at = Vec2{60 + 70 * (i % kColumns), 190 + 87 * (i / kColumns)}, .scale = 0.58f});
    }
    return tiles;
}

void drawWhole() {
    bench::host().step();
    bench::host().draw(true);
    bench::host().window().finish();
}

void timeWholeFrames(benchmark::State& state) {
    drawWhole();
    for (auto _ : state) drawWhole();
    state.counters["drawCalls"] = Renderer::shared().drawCalls();
}

void quadFrame(benchmark::State& state) {
    background();
    timeWholeFrames(state);
}

void boardFrame(benchmark::State& state) {
    board();
    timeWholeFrames(state);
}

// The two kinds of frame take turns, so that the machine's other work weighs on both alike.
void boardAgainstQuad(benchmark::State& state) {
    Node* tiles = board();
    drawWhole();
    std::chrono::duration<double> withTiles{}, without{};
    for (auto _ : state) {
        tiles->setVisible(!tiles->isVisible());
        const auto start = std::chrono::steady_clock::now();
        drawWhole();
        (tiles->isVisible() ? withTiles : without) += std::chrono::steady_clock::now() - start;
    }
    state.counters["ratio"] = withTiles / without;
}

// An unchanged frame is stepped, recorded and compared, but makes no GL call.
void boardFrameBeforeGl(benchmark::State& state) {
    board();
    drawWhole();
    for (auto _ : state) {
        bench::host().step();
        if (bench::host().draw()) state.SkipWithError("an unchanged frame was drawn");
    }
}

BENCHMARK(quadFrame)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(boardFrame)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(boardAgainstQuad)->Iterations(200)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(boardFrameBeforeGl)->Unit(benchmark::kMicrosecond);

}  // namespace
