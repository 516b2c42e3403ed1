// What levels, star boxes and achievements cost.
#include <algorithm>
#include <numeric>

#include "common/LocalizedMgr.h"
#include "data/GameDataMgr.h"
#include "rules/Player.h"
#include "rules/QHUtilities.h"

using namespace rules;

namespace {

// Computes the price of the next level, star box or achievement, and spends experience on levels.
// aotuoLevelUp is the one method here that changes saved values; it checks with canLevelUp and
// pays with levelUp, both of which take the price from getUpgradeNeedEx. Achievement targets are
// summed from the table of steps. getMaxUnlockStage turns the highest unlocked level into its
// stage.
constexpr int kHighestLevel = 800;
constexpr int kExperiencePerLevel = 5;
constexpr int kMostExperiencePerLevel = 100;
constexpr int kTesterLevelsPerCall = 60;

struct Achievement {
    /// What each stage adds to the target; the last step repeats for ever.
    std::array<int, 7> steps;
    int coins;
};

// The row number is the achievement's index, which the player's combo and completion counts share,
// so rows must keep their places.
constexpr std::array<Achievement, 10> kAchievements{{
    {{60, 60, 70, 70, 80, 80, 90}, 50},
    {{50, 60, 60, 70, 70, 80, 80}, 50},
    {{45, 55, 55, 65, 65, 70, 75}, 50},
    {{30, 30, 45, 45, 55, 55, 65}, 50},
    {{20, 25, 30, 35, 40, 45, 55}, 50},
    {{15, 15, 15, 20, 20, 20, 25}, 50},
    {{10, 10, 10, 15, 15, 15, 20}, 50},
    {{5, 5, 8, 8, 10, 10, 15}, 50},
    {{2, 2, 4, 4, 8, 8, 10}, 50},
    {{5, 5, 10, 10, 15, 15, 20}, 150},
}};

bool isAchievement(int index) { return index >= 0 && index < std::ssize(kAchievements); }

bool canLevelUp() {
    return player().getPlayerLevel() < kHighestLevel &&
           player().getExperUpdateNum() >= QHUtilities::getUpgradeNeedEx(0);
}

void levelUp() {
    // The price depends on the current level, so what is left must be worked out before the level
    // is raised.
    const int left = player().getExperUpdateNum() - QHUtilities::getUpgradeNeedEx(0);
    player().setPlayerLevel(player().getPlayerLevel() + 1);
    player().setExperUpdateNum(left);
}

}  // namespace

int QHUtilities::getUpgradeNeedEx(int level) {
    // Reaching level N is priced by the level before it: level 3 costs 5 * 2 = 10. From level 21
    // on the price stays at 100.
    const int from = level > 0 ? level - 1 : player().getPlayerLevel();
    return kExperiencePerLevel * std::clamp(from, 0, kMostExperiencePerLevel / kExperiencePerLevel);
}

void QHUtilities::aotuoLevelUp() {
    if (!canLevelUp()) return;
    levelUp();
    if (IsTestMode("testButton")) {
        // Counting starts at 1 because one level was already gained above, which makes 60 at most
        // per call.
        for (int gained = 1; gained < kTesterLevelsPerCall && canLevelUp(); ++gained) levelUp();
    } else if (canLevelUp()) {
        // One level at a time: experience that would pay for another is dropped.
        player().setExperUpdateNum(0);
    }
}

// The first box takes 2 stars, each later one 4.
int QHUtilities::getOpenBoxFullStar() { return player().getOpenStarBoxTimes() < 1 ? 2 : 4; }
bool QHUtilities::bStarFull() { return player().getStarPreNum() >= getOpenBoxFullStar(); }

int QHUtilities::getAchievementNum(int index) {
    const int completed = player().getAchievementComplete(index);
    if (!isAchievement(index) || completed < 0) return 0;
    const auto& steps = kAchievements[index].steps;
    // Index of the last step to add from the table; completions past its end are charged below at
    // the last step.
    const int listed = std::min(completed, static_cast<int>(steps.size()) - 1);
    // For the first row, no completions give 60 and two give 60 + 60 + 70 = 190. Eight give the
    // whole row, 510, plus 2 * 90, so 690.
    return std::accumulate(steps.begin(), steps.begin() + listed + 1, 0) + (completed - listed) * steps.back();
}

int QHUtilities::getAchievementCoins(int index) { return isAchievement(index) ? kAchievements[index].coins : 0; }

bool QHUtilities::isShowAchievementSign() {
    for (int index = 0; isAchievement(index); ++index) {
        if (player().getComboNum(index) >= getAchievementNum(index)) return true;
    }
    return false;
}

int QHUtilities::getAchievementFontSize() {
    const std::string code = LocalizedMgr::getLanguageCode();
    if (code == "es") return 22;
    if (code == "pt" || code == "ru") return 24;
    if (code == "de" || code == "fr" || code == "it" || code == "id" || code == "ms") return 26;
    return 32;
}

int QHUtilities::getMaxUnlockStage() {
    const auto* tables = GameDataMgr::getGameInstance();
    const int unlocked = player().getMaxUnlockLevel();
    // With every level unlocked the number lies past the tables, and the search below would not
    // find it.
    if (unlocked > tables->getTotalLevelNum()) return GameDataMgr::kLastStage;
    int levels = 0;
    for (int stage = 1; stage <= GameDataMgr::kLastStage; ++stage) {
        // levels + 1 is the first level of this stage, so the stages must be added in order. If
        // the first two held 10 and 15 levels, level 12 would be in stage 2, as 10 < 12 <= 25.
        levels += tables->GetTotalLevelInStage(stage, levels + 1);
        if (levels >= unlocked) return stage;
    }
    return 1;
}
