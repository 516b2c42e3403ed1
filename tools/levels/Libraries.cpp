/*
 * Fills a row of libraries by trial: it deals a board for a library that has room, estimates its
 * clear rate by random play, and files it under an open library whose target is close, not
 * necessarily the one it was dealt for. The loop ends only when every library is full, so the
 * plan's rates must be within reach of the dealer.
 */
#include "Libraries.h"

#include <algorithm>
#include <cmath>

#include "Solver.h"

namespace levels {
namespace {

constexpr double kTolerance = 0.02;
constexpr double kLowestRate = 0.02;

class Sorter {
public:
    Sorter(const LibraryPlan& plan, engine::Random& dice)
        : m_plan(plan), m_dice(dice), m_libraries(size_t(plan.libraries)) {}

    std::vector<Library> fill() {
        for (auto open = openLibraries(); !open.empty(); open = openLibraries()) {
            const size_t wanted = open[m_dice.below(open.size())];
            consider(deal(m_plan.shape, position(wanted), m_dice));
        }
        // Stable, so tables with equal rates stay in the order they were found.
        for (Library& library : m_libraries) std::ranges::stable_sort(library, std::greater{}, &Layout::clearRate);
        return m_libraries;
    }

private:
    // Runs from 0 to 1, and serves both as harshness and as the place between the two rates; a
    // single library gets 0.
    double position(size_t library) const { return double(library) / std::max(1, m_plan.libraries - 1); }

    std::vector<size_t> openLibraries() const {
        std::vector<size_t> open;
        for (size_t i = 0; i < m_libraries.size(); ++i) {
            if (std::ssize(m_libraries[i]) < m_plan.tablesEach) open.push_back(i);
        }
        return open;
    }

    std::optional<size_t> openLibraryNear(double rate, double tolerance) const {
        for (size_t library : openLibraries()) {
            // From 0.90 to 0.15 over ten libraries, library 3 aims at 0.65.
            const double target = std::lerp(m_plan.firstRate, m_plan.lastRate, position(library));
            if (std::abs(rate - target) <= tolerance) return library;
        }
        return std::nullopt;
    }

    // Plays more and more games, and gives up as soon as the board is plainly of no use.
    void consider(Layout layout) {
        const BoardGrid grid = layout.grid();
        int played = 0;
        int clears = 0;
        for (int games : {20, 60, 180, 500}) {
            // The totals are cumulative: the second round adds 40 games to the first 20.
            clears += countClears(grid, games - played, m_dice);
            played = games;
            layout.clearRate = double(clears) / played;
            // Without smoothing, 0 clears in 20 games would give an error of 0; this way it is
            // about 0.047.
            const double smoothed = (clears + 1.0) / (played + 2.0);
            const double error = std::sqrt(smoothed * (1 - smoothed) / played);
            if (!openLibraryNear(layout.clearRate, kTolerance + error)) return;
        }
        const auto library = openLibraryNear(layout.clearRate, kTolerance);
        // The solver comes last, so it runs only for boards whose rate already fits.
        if (library && layout.clearRate >= kLowestRate && isProven(grid)) m_libraries[*library].push_back(layout);
    }

    static bool isProven(const BoardGrid& grid) {
        for (uint32_t vineSeed = 0; vineSeed < kVineTrials; ++vineSeed) {
            if (!solve(grid, vineSeed)) return false;
        }
        return true;
    }

    const LibraryPlan& m_plan;
    engine::Random& m_dice;
    std::vector<Library> m_libraries;
};

}  // namespace

std::vector<Library> makeLibraries(const LibraryPlan& plan, engine::Random& dice) { return Sorter(plan, dice).fill(); }

}  // namespace levels
