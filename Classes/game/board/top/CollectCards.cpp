/*
 * Chooses the card number that carries each collect target, gives that number the target's face
 * and masks the cards still to be collected. initMapCollectCardTypes() needs a filled grid: it
 * gathers the numbers that can be matched at once, draws from the numbers that occur at least
 * twice, and swaps faces in the model. Only then does it store the targets and redraw cards, slots
 * and masks, since these read the model.
 */
#include "game/board/BoardGeometry.h"
#include "game/board/CardGrid.h"
#include "game/board/Queries.h"
#include "game/board/top/BoardHud.h"
#include "game/model/CurrentGame.h"

namespace {

// Bounds the redraws in take(). If all the numbers left are busy, the last one drawn is used.
constexpr int kMostPicks = 1000;

// The numbers that may still carry a target, and among them those whose twins lie closest and farthest apart.
class TargetNumbers {
public:
    // Compares each pair of cards once, so a number that occurs on a single card enters no list.
    // With pairs at distances 2, 5 and 2, the nearest list ends with the numbers of both 2s and
    // the farthest with that of the 5.
    explicit TargetNumbers(const Cubes& cubes) {
        int least = INT_MAX, most = 0;
        for (auto one = cubes.begin(); one != cubes.end(); ++one) {
            for (auto other = one + 1; other != cubes.end(); ++other) {
                const int number = (*one)->getNumber();
                if (number != (*other)->getNumber()) continue;
                const int distance = distanceBetween((*one)->getCell(), (*other)->getCell());
                // A new record empties its list before the record itself is updated; a tie adds to
                // the list.
                if (distance < least) m_nearest.clear();
                if (distance > most) m_farthest.clear();
                least = std::min(least, distance);
                most = std::max(most, distance);
                if (distance == least) note(m_nearest, number);
                if (distance == most) note(m_farthest, number);
                note(m_all, number);
            }
        }
    }

    // The first stage begins with an easy target and a hard one, later ones with a hard one. 0 when none is left.
    int take(int stage, size_t target, const std::function<bool(int)>& isBusy) {
        // Targets count from 0. In stage 1 target 0 comes from the nearest and target 1 from the
        // farthest; in later stages target 0 comes from the farthest. These picks do not ask
        // isBusy.
        if (stage == 1 && target == 0 && !m_nearest.empty()) return remove(drawFrom(m_nearest));
        if (target == (stage == 1 ? 1 : 0) && !m_farthest.empty()) return remove(drawFrom(m_farthest));
        if (m_all.empty()) return 0;
        int number = drawFrom(m_all);
        for (int picks = 1; picks < kMostPicks && isBusy(number); ++picks) number = drawFrom(m_all);
        return remove(number);
    }

private:
    static void note(std::vector<int>& numbers, int number) {
        // Each number is listed once, so having more pairs does not raise its chance of being
        // drawn.
        if (std::ranges::count(numbers, number) == 0) numbers.push_back(number);
    }
    static int drawFrom(const std::vector<int>& numbers) {
        // The list must not be empty; take() checks that before each draw.
        return numbers[model().chance().between(0, std::ssize(numbers) - 1)];
    }

    int remove(int number) {
        // Leaving all three lists keeps a number from carrying two targets.
        for (auto* numbers : {&m_nearest, &m_farthest, &m_all}) std::erase(*numbers, number);
        return number;
    }

    std::vector<int> m_nearest, m_farthest, m_all;
};

// The up to eight cells round a cell, row by row.
Cells getCubeRoundRC(const BoardGeometry& at, IntVec2 cell) {
    Cells ring;
    for (int i = 0; i < 9 && at.contains(cell); ++i) {
        // i / 3 steps through the rows and i % 3 through the columns: i = 5 is the cell to the
        // right, and i = 4 is the cell itself, which is left out.
        const IntVec2 other{cell.row - 1 + i / 3, cell.col - 1 + i % 3};
        if (other != cell && at.contains(other)) ring.push_back(other);
    }
    return ring;
}

// The numbers of the cards that can be matched at once, and of those round them.
std::set<int> busyNumbers(const CardGrid& cards, const BoardGeometry& at, const BoardQueries& rules) {
    std::set<int> numbers;
    const auto note = [&](IntVec2 cell) { numbers.insert(cards.at(cell)->getNumber()); };
    for (const NumberCube* cube : cards.all()) {
        if (Cells targets, partners; !rules.canCubeMerge(cube->getCell(), targets, partners, false)) continue;
        note(cube->getCell());
        for (IntVec2 cell : getCubeRoundRC(at, cube->getCell())) {
            // An empty cell has no card whose number could be read.
            if (cards.at(cell)) note(cell);
        }
    }
    return numbers;
}

// Each card takes the face that its number now has, and so does each slot of the bar.
void updateAllMapCollectTypes(const CardGrid& cards, CollectBar& bar) {
    for (NumberCube* cube : cards.all()) cube->setNumber(cube->getNumber());
    bar.numberSlots();
}

}  // namespace

Cubes BoardHud::getAllCubesByNumber(int number) const {
    Cubes cubes = m_cards.all();
    std::erase_if(cubes, [number](const NumberCube* cube) { return cube->getNumber() != number; });
    return cubes;
}

Cubes BoardHud::getAllCubesByType(int face) const {
    Cubes cubes = m_cards.all();
    std::erase_if(cubes,
                  [face](const NumberCube* cube) { return model().getMahjongResType(cube->getNumber()) != face; });
    return cubes;
}

void BoardHud::initMapCollectCardTypes() {
    const std::set<int> busy = busyNumbers(m_cards, m_geometry, m_queries);

    TargetNumbers numbers(m_cards.all());
    std::vector<CollectItemData> targets = model().getCollectItemDatas();
    for (size_t i = 0; i < targets.size(); ++i) {
        const int number = numbers.take(model().getStageLevel(), i, [&](int drawn) { return busy.contains(drawn); });
        targets[i].cubeNumber = number;
        // No number is left for this target: it keeps 0 and the faces stay as they are.
        if (number == 0) continue;
        if (const Cubes wearers = getAllCubesByType(targets[i].resType); !wearers.empty()) {
            // The two numbers trade faces, so that the target's face is not worn twice. If number
            // 3 has face 2 and number 9 wears the target's face 7, then 9 gets 2 and 3 gets 7.
            // This must run before the line that overwrites the face of the drawn number.
            model().setMahjongResType(wearers.front()->getNumber(), model().getMahjongResType(number));
        }
        model().setMahjongResType(number, targets[i].resType);
    }
    // The slots and masks below read the targets from the model, so the new numbers must be stored
    // first.
    model().updateCollectDatas(std::move(targets));
    updateAllMapCollectTypes(m_cards, m_collectBar);
    updateMapCollectCardColor();
}

void BoardHud::updateMapCollectCardColor() {
    const std::vector<CollectItemData> targets = model().getCollectItemDatas();
    for (NumberCube* cube : m_cards.all()) {
        const auto target = std::ranges::find(targets, cube->getNumber(), &CollectItemData::cubeNumber);
        // The mask goes once the target is complete. Cards that carry no target are not touched.
        if (target != targets.end()) cube->showCollectCardMask(target->collectedNum < target->targetNum);
    }
}
