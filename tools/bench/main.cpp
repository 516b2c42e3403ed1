// Plays the game through, then runs the benchmarks of this folder. The last line is one JSON object: the figures of the
// playthrough, NAME_us for each benchmark's time and NAME_COUNTER for each of its counters.
#include <fmt/format.h>

#include <filesystem>

#include "host/shell/Heap.h"
#include "tools/bench/Bench.h"
#include "tools/bench/Playthrough.h"
#include "tools/drive/Session.h"

namespace {

// Set by runAll() before the first benchmark runs. It points into the session there, so
// bench::host() and bench::freshScene() may be used only while that session lives.
shell::Host* theHost = nullptr;

class Reporter : public benchmark::ConsoleReporter {
public:
    explicit Reporter(bench::Figures figures) : ConsoleReporter(OO_None), m_figures(std::move(figures)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            m_failed = m_failed || run.error_occurred;
            // A failed benchmark leaves no figures, but those of the others are still printed, and
            // failed() turns the exit code to 1.
            if (run.error_occurred) continue;
            // The library reports time in the benchmark's own unit: 3 ms is 3 / 1e3 = 0.003 s,
            // which is stored as 3000 under "_us".
            const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            const std::string name = run.run_name.function_name + (run.run_name.args.empty() ? "" : "_") +
                                     run.run_name.args + (run.aggregate_name.empty() ? "" : "_") + run.aggregate_name;
            // The name leaves out settings such as the iteration count, so match is stored as
            // "match_us". A figure that already has the same name is replaced.
            m_figures[name + "_us"] = seconds * 1e6;
            for (const auto& [counter, value] : run.counters) m_figures[name + "_" + counter] = value;
        }
    }

    void printFigures() const {
        std::vector<std::string> members;
        for (const auto& [name, value] : m_figures) members.push_back(fmt::format("\"{}\":{:.3f}", name, value));
        fmt::print("{{{}}}\n", fmt::join(members, ","));
    }

    bool failed() const { return m_failed; }

private:
    bench::Figures m_figures;
    bool m_failed = false;
};

bool runAll(const std::string& home, bool cpuTime) {
    try {
        // Sounds are decoded and mixed as in play, for a device that plays nothing.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        shell::warmUpHeap();
        drive::Session session({.host = {.home = home, .profile = "regular", .driven = true}}, {});
        Audio::openDevice();
        theHost = &session.host;
        // The playthrough comes first, as it needs a game that has just started. If it throws, no
        // benchmark runs and no JSON is printed.
        Reporter reporter(bench::playThrough(session, cpuTime));
        benchmark::RunSpecifiedBenchmarks(&reporter);
        reporter.printFigures();
        return !reporter.failed();
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return false;
    }
}

}  // namespace

shell::Host& bench::host() { return *theHost; }

Scene* bench::freshScene() {
    Director::shared().replaceScene(Scene::create());
    host().step();
    return runningScene();
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize() has taken its own flags out of argv, so "--benchmark_filter=match --cpu-time"
    // also leaves argc at 2 here.
    const bool cpuTime = argc == 2 && std::string_view(argv[1]) == "--cpu-time";
    if (!cpuTime && benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const std::string home = shell::Home::makeTemporaryFolder();
    const bool passed = runAll(home, cpuTime);
    // The session that has this folder as its home ended with runAll(), so the folder can go.
    std::filesystem::remove_all(home);
    shell::endProcess(passed ? 0 : 1);
}
