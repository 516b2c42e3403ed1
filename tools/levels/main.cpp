// Writes every level table of the package: varnisk_levels FOLDER [SEED]. The same seed gives the same files.
#include <fmt/format.h>
#include <fmt/os.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <thread>

#include "Libraries.h"

using namespace levels;
using enum NewGameTableType;

namespace {

constexpr int kThreads = 2;

using Lines = std::vector<std::string>;

// One table file, or several with the same contents.
struct Job {
    std::vector<std::string> names;
    std::function<Lines(engine::Random&)> make;
};

std::string tableLine(int tableId, int libId, const Layout& layout, std::string_view more = {}) {
    return fmt::format(R"({{"table_id":{},"lib_id":{},{}"clear_rate":{:.3f},"tables":[{}]}})", tableId, libId, more,
                       layout.clearRate, fmt::join(layout.cells(), ","));
}

std::string twoLayoutLine(int tableId, int libId, const Layout& easy, const Layout& normal,
                          std::string_view more = {}) {
    return fmt::format(R"({{"table_id":{},"lib_id":{},{}"easy_tables":[{}],"noramal_tables":[{}]}})", tableId, libId,
                       more, fmt::join(easy.cells(), ","), fmt::join(normal.cells(), ","));
}

// A number that the game always draws as a season tile.
constexpr int kSeasonNumber = 27;
// Side by side in the window that the season guide cuts, on the rows and columns of the board's top left.
constexpr std::array<std::array<int, 4>, 4> kGuidePairs{{{1, 2, 1, 3}, {2, 2, 2, 3}, {1, 2, 2, 2}, {1, 3, 2, 3}}};

// The number of a pair of twins that lie side by side under the season guide, or 0.
int twinsUnderTheGuide(const Layout& layout) {
    const auto at = [&](int row, int col) { return layout.numbers[size_t(row * layout.shape.cols + col)]; };
    for (const auto& [row1, col1, row2, col2] : kGuidePairs) {
        if (at(row1, col1) == at(row2, col2)) return at(row1, col1);
    }
    return 0;
}

// A player meets season tiles first in a first game of a board that has them. The guide that explains them frames a
// few cells, so such a game begins with twins there, numbered as seasons: a choice of the gentlest tables, and a
// swap of two numbers, which changes nothing of how the table plays.
void putSeasonsUnderTheGuide(Library& gentlest, size_t firstGames) {
    for (size_t i = 0; i < std::min(firstGames, gentlest.size()); ++i) {
        const auto fit = std::find_if(gentlest.begin() + long(i), gentlest.end(), twinsUnderTheGuide);
        if (fit == gentlest.end()) return;
        std::rotate(gentlest.begin() + long(i), fit, fit + 1);
        const int twins = twinsUnderTheGuide(gentlest[i]);
        for (int& number : gentlest[i].numbers) {
            if (number == twins || number == kSeasonNumber) number = number == twins ? kSeasonNumber : twins;
        }
    }
}

// The gentlest tables take the ids that the game deals for a player's first games.
Lines normalFile(const LibraryPlan& plan, const std::vector<int>& firstGameIds, engine::Random& dice) {
    std::vector<int> ids = firstGameIds;
    for (int id = 1; std::ssize(ids) < plan.libraries * plan.tablesEach; ++id) {
        if (std::ranges::count(firstGameIds, id) == 0) ids.push_back(id);
    }
    std::vector<Library> libraries = makeLibraries(plan, dice);
    if (plan.shape.rows * plan.shape.cols / 4 >= kSeasonNumber)
        putSeasonsUnderTheGuide(libraries[0], firstGameIds.size());
    Lines lines;
    int libId = 0;
    for (const Library& library : libraries) {
        ++libId;
        for (const Layout& layout : library) lines.push_back(tableLine(ids[lines.size()], libId, layout));
    }
    return lines;
}

// A grouped library has two halves, and the gentler one is drawn more often.
Lines specialFile(const LibraryPlan& plan, bool grouped, engine::Random& dice) {
    Lines lines;
    int libId = 0;
    for (const Library& library : makeLibraries(plan, dice)) {
        ++libId;
        for (size_t i = 0; i < library.size(); ++i) {
            const char* group = i < library.size() / 2 ? R"("lib_num":1,"rate":60,)" : R"("lib_num":2,"rate":40,)";
            lines.push_back(tableLine(int(lines.size()) + 1, libId, library[i], grouped ? group : ""));
        }
    }
    return lines;
}

// Adds tables that have a second, easier layout for the attempt after a loss, to libraries from `firstLibId` on.
void addTwoLayoutTables(Lines& lines, const LibraryPlan& plan, int firstLibId, std::string_view more,
                        engine::Random& dice) {
    constexpr double kEasierBy = 0.15;
    LibraryPlan easier = plan;
    easier.firstRate += kEasierBy;
    easier.lastRate += 2 * kEasierBy;
    const auto normal = makeLibraries(plan, dice);
    const auto easy = makeLibraries(easier, dice);
    for (size_t lib = 0; lib < normal.size(); ++lib) {
        for (size_t i = 0; i < normal[lib].size(); ++i) {
            lines.push_back(
                twoLayoutLine(int(lines.size()) + 1, firstLibId + int(lib), easy[lib][i], normal[lib][i], more));
        }
    }
}

// The first ten challenges have a plain library each; every later one draws on libraries that offer obstacles.
constexpr int kPlainChallenges = 10;
constexpr int kObstacleChallenges = 2;

Lines challengeModules(engine::Random&) {
    Lines lines;
    for (int times = 1; times <= kPlainChallenges + kObstacleChallenges; ++times) {
        lines.push_back(fmt::format(R"({{"times":{0},"boardType":2,"lib_id":{0}}})", times));
    }
    return lines;
}

Lines challengeTables(engine::Random& dice) {
    Lines lines;
    const auto add = [&](LibraryPlan plan, int boardType, int firstLibId) {
        const auto more = fmt::format(R"("boardType":{},"debuffType":{},)", boardType, int(plan.shape.obstacle));
        addTwoLayoutTables(lines, plan, firstLibId, more, dice);
    };
    constexpr int kLater = kPlainChallenges + 1;
    add({{10, 8, Plain}, 0.75, 0.35, 2, kPlainChallenges}, 2, 1);
    add({{12, 9, Plain}, 0.45, 0.25, 3, kObstacleChallenges}, 1, kLater);
    for (NewGameTableType obstacle : {Ice, Glue}) {
        add({{10, 8, obstacle}, 0.55, 0.25, 3, kObstacleChallenges}, 2, kLater);
        add({{12, 9, obstacle}, 0.40, 0.10, 3, kObstacleChallenges}, 3, kLater);
    }
    return lines;
}

Lines activityTables(engine::Random& dice) {
    Lines lines;
    addTwoLayoutTables(lines, {{10, 8, Glue}, 0.70, 0.45, 3, 2}, 1, {}, dice);
    addTwoLayoutTables(lines, {{10, 8, Ice}, 0.65, 0.20, 3, 8}, 3, {}, dice);
    return lines;
}

std::vector<Job> allJobs() {
    std::vector<Job> jobs;
    const auto normal = [&](std::string name, LibraryPlan plan, std::vector<int> firstGameIds) {
        jobs.push_back({{name}, std::bind_front(normalFile, plan, firstGameIds)});
    };
    normal("expert", {{12, 10}, 0.66, 0.025, 30}, {2, 4, 7});
    normal("expert_v14_g", {{12, 9}, 0.66, 0.025, 30}, {2, 4, 7});
    normal("hard", {{10, 8}, 0.90, 0.15, 30}, {4, 5, 9});
    normal("easy", {{8, 6}, 0.98, 0.40, 30}, {72, 97, 105});

    for (NewGameTableType obstacle : {Ice, Vine, BoxStack, Glue}) {
        const auto special = [&](char set, std::string_view variants, LibraryPlan plan) {
            Job job{{}, std::bind_front(specialFile, plan, set == 'n')};
            for (char variant : variants)
                job.names.push_back(fmt::format("{}Level_{}_{}", set, int(obstacle), variant));
            jobs.push_back(job);
        };
        special('b', "d", {{10, 8, obstacle}, 0.90, 0.35, 3});
        special('n', "d", {{10, 8, obstacle}, 0.85, 0.15, 6});
        special('b', "ef", {{12, 9, obstacle}, 0.75, 0.20, 3});
        special('n', "ef", {{12, 9, obstacle}, 0.65, 0.05, 6});
    }
    jobs.push_back({{"challenge_moudule_v15_d"}, challengeModules});
    jobs.push_back({{"chanllenge_table_v15_d"}, challengeTables});
    jobs.push_back({{"activity_table_v15_d"}, activityTables});
    return jobs;
}

void run(const Job& job, const std::string& folder, std::uint64_t seed) {
    engine::Random dice(seed);
    const Lines lines = job.make(dice);
    for (const std::string& name : job.names) {
        fmt::output_file(fmt::format("{}/{}.json", folder, name)).print("[\n{}\n]\n", fmt::join(lines, ",\n"));
        fmt::print(stderr, "{}: {} entries\n", name, lines.size());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        fmt::print(stderr, "usage: {} FOLDER [SEED]\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const std::uint64_t seed = engine::Random(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1).next();

    const std::vector<Job> jobs = allJobs();
    std::atomic<uint32_t> next = 0;
    const auto work = [&] {
        for (uint32_t i = next++; i < jobs.size(); i = next++) run(jobs[i], folder, seed + i);
    };
    std::vector<std::jthread> workers;
    for (int i = 0; i < kThreads; ++i) workers.emplace_back(work);
}
