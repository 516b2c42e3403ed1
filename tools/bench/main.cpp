// Runs the benchmarks of this folder. The last line is one JSON object: NAME_us for each time, NAME_COUNTER for each
// counter.
#include <fmt/format.h>

#include <filesystem>

#include "tools/bench/Bench.h"

namespace {

shell::Host* theHost = nullptr;

class Reporter : public benchmark::ConsoleReporter {
public:
    Reporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            m_failed = m_failed || run.error_occurred;
            if (run.error_occurred) continue;
            const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            const std::string name = run.run_name.function_name + (run.run_name.args.empty() ? "" : "_") +
                                     run.run_name.args + (run.aggregate_name.empty() ? "" : "_") + run.aggregate_name;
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
    std::map<std::string, double> m_figures;
    bool m_failed = false;
};

bool runAll(const std::string& home) {
    try {
        shell::Host host({.home = home, .driven = true});
        theHost = &host;
        Files::setSearchPaths({"ipad"});
        Reporter reporter;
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
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const std::string home = shell::Home::makeTemporaryFolder();
    const bool passed = runAll(home);
    std::filesystem::remove_all(home);
    shell::endProcess(passed ? 0 : 1);
}
