// What a frame costs: a full board of different tiles over a background, against the background alone.
#include <chrono>

#include "tools/bench/Bench.h"

namespace {

constexpr int kColumns = 10, kRows = 12;

// A rounded, shaded tile with a face that no other has.
TexturePtr tilePicture(int number) {
    constexpr float kRadius = 20;
    Image image(140, 150);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Vec2 nearestInner{std::clamp<float>(x, kRadius, image.width() - kRadius),
                                    std::clamp<float>(y, kRadius, image.height() - kRadius)};
            if (nearestInner.distanceTo({x, y}) < kRadius) image.at(x, y) = {250 - y / 2, number * 2, x * y % 256};
        }
    }
    return std::make_shared<Texture>(std::move(image));
}

Scene* sceneWithBackground() {
    Renderer::shared().releaseContext();
    Scene* scene = bench::freshScene();
    scene->add(Sprite::create("bg/bg0.jpg"), {.at = winCentre()})->setContentSize(winSize());
    return scene;
}

Node* addBoard(Scene* scene) {
    constexpr Size kCell{70, 75};
    Node* board = scene->add(Node::create(), {.at = Vec2(60, 250)});
    for (int i = 0; i < kColumns * kRows; ++i) {
        board->add(Sprite::create(tilePicture(i)), {.at = kCell.point(i % kColumns, i / kColumns), .scale = 0.5f});
    }
    return board;
}

double drawAndWait() {
    const auto start = std::chrono::steady_clock::now();
    bench::host().draw(true);
    bench::host().window().finish();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The two kinds of frame take turns, so that the machine's other work weighs on both alike.
void boardFrame(benchmark::State& state) {
    Node* board = addBoard(sceneWithBackground());
    drawAndWait();
    state.counters["draw_calls"] = Renderer::shared().drawCalls();

    double boardSeconds = 0, quadSeconds = 0;
    for (auto _ : state) {
        board->setVisible(false);
        quadSeconds += drawAndWait();
        board->setVisible(true);
        const double seconds = drawAndWait();
        state.SetIterationTime(seconds);
        boardSeconds += seconds;
    }
    state.counters["quad_us"] = quadSeconds * 1e6 / static_cast<double>(state.iterations());
    state.counters["times_quad"] = boardSeconds / quadSeconds;
}
BENCHMARK(boardFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

// An unchanged frame does all the work of one that is drawn, up to the GL calls.
void boardFrameBeforeGl(benchmark::State& state) {
    addBoard(sceneWithBackground());
    drawAndWait();
    for (auto _ : state) {
        bench::host().step();
        if (bench::host().draw()) state.SkipWithError("an unchanged frame was drawn");
    }
}
BENCHMARK(boardFrameBeforeGl)->Unit(benchmark::kMicrosecond);

void labelWithNewText(benchmark::State& state) {
    const Ref<Label> label = Label::create("", {.font = "fonts/PoetsenOne.ttf", .size = 36});
    int score = 0;
    for (auto _ : state) label->setText(fmt::format("Score {}", ++score));
}
BENCHMARK(labelWithNewText)->Unit(benchmark::kMicrosecond);

}  // namespace
