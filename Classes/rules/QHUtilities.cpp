// The toolbox object, and the rules too small for a file of their own.
#include "rules/QHUtilities.h"
#include "app/UITaskPromotionBuy.h"
#include "data/GameConstants.h"
#include "data/GameDataMgr.h"
#include "data/SaGameConfig.h"
#include "game/board/rules/BoardTypes.h"
#include "platform/ZPSpread.h"
#include "rules/Player.h"

using namespace rules;

namespace {

// Holds the shared toolbox object and a handful of unrelated checks on saved progress, the shop,
// the app version and board cells. Apart from the two list helpers, which reorder the caller's
// vectors, the checks only read.
constexpr int kGamesBeforeBundle = 8;
constexpr int kSignedThemes = 4;

}  // namespace

QHUtilities* QHUtilities::getInstance() {
    // Built on the first call and kept until the program ends, so callers must not delete the
    // pointer.
    static QHUtilities instance;
    return &instance;
}

bool QHUtilities::CanContinueGame() { return !Store::shared().getString(kGameDataKey).empty(); }

bool QHUtilities::canShowNewBundle(bool force) {
    if (!IsGameVer_11() || !SaGameConfig::IsSaCanShowNewBundle()) return false;
    if (player().getPlayTimes() < kGamesBeforeBundle || player().getNewBundleIsBuyDone()) return false;
    // Force skips only the wait for the promotion task; the conditions above still hold.
    return force || UITaskPromotionBuy::GetTaskLastTime() >= 1;
}

bool QHUtilities::isShowShopSign() {
    for (int theme = 0; theme < kSignedThemes; ++theme) {
        if (player().getShopBgPurchased(theme) && player().getShopBgSign(theme)) return true;
    }
    return false;
}

bool QHUtilities::bUpdateUser() {
    const std::string last = player().GetLastVersion();
    // A noted version of "0" stands for none, so it is not an update. Any difference in number
    // counts, a lower one too.
    return last != "0" && ConvertVersionStringToNumber(ZPSpread::getAppVersion()) != ConvertVersionStringToNumber(last);
}

void QHUtilities::sortIntVec2Vector(std::vector<IntVec2>& cells) {
    // Orders by row, then by column: (1, 5) comes before (2, 0).
    std::ranges::sort(cells, {}, [](IntVec2 cell) { return std::pair(cell.row, cell.col); });
}

bool QHUtilities::isIntVec2VectorSame(std::vector<IntVec2>& first, std::vector<IntVec2>& second) {
    // Lists of different length return here unsorted, with their order unchanged.
    if (first.size() != second.size()) return false;
    sortIntVec2Vector(first);
    sortIntVec2Vector(second);
    return first == second;
}

int QHUtilities::GetCollectPuzzleNumInLevels(int firstLevel, int lastLevel) {
    int count = 0;
    // Both ends are included; a first level above the last gives 0.
    for (int level = firstLevel; level <= lastLevel; ++level) {
        if (GameDataMgr::getGameInstance()->bCollectPuzzleInLevel(level)) ++count;
    }
    return count;
}
