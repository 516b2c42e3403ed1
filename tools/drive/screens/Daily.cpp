// The daily challenge and the daily rewards.
#include "common/Kit.h"
#include "data/StatisticsMgr.h"
#include "game/UI/daily/UI_ChallengeTableViewLayer.h"
#include "game/UI/daily/UI_DailyBonusReward.h"
#include "game/UI/daily/UI_DailySpinDialog.h"
#include "game/UI/daily/UI_PrizeReward.h"
#include "tools/drive/Screens.h"

namespace {

// Under the dialogs that these screens open.
constexpr int kScreenZ = 197;

// Drops any fraction, so 2.9 gives 2; the fallback serves when the script leaves the number out.
int whole(drive::Arguments& arguments, int fallback) { return static_cast<int>(arguments.number(fallback)); }

// Goes through the hall scene, unlike the other screens here, which are shown directly at
// kScreenZ. Without a day, or with 0, the calendar opens with no win to present.
void openCalendar(drive::Arguments& arguments) {
    const auto today = plinvo::Sta::today();
    const int wonDay = whole(arguments, 0);
    HallEntry entry{.tab = QHUtilities::IsABTestV3_B() ? 1 : 0, .crossFade = false};
    if (wonDay > 0) {
        // The win is recorded before the scene is created, so the calendar is built from data that
        // already holds it.
        StatisticsMgr::setChallengeData(today.year, today.month, wonDay, true);
        // Replaces the whole entry, so the tab chosen above has to be handed on.
        entry = {entry.tab, today.year, today.month, wonDay, true, false};
    }
    UI_Creator::createHallScene(entry);
}

void openBonusReward(drive::Arguments& arguments) {
    // The declarations run left to right, so the first number is the prop and the second the
    // count. A count alone cannot be given.
    const int kind = whole(arguments, kPropCoins), count = whole(arguments, 100);
    drive::show(UI_Creator::createDailyBonusReward(kind, count, 2, {375, 900}, {}, {}), kScreenZ);
}

void openPrizeWheel(drive::Arguments& arguments) {
    // Braces guarantee left-to-right evaluation, so X is read before Y; in a plain call the two
    // could swap.
    const Vec2 from{arguments.number(0), arguments.number(0)};
    drive::show(UI_Creator::createPrizeDrawLayer(AdRequest::PrizeWheelVideo, 1, nullptr, {}, from, false), kScreenZ);
}

void openPrizeReward(drive::Arguments& arguments) {
    const int kind = whole(arguments, kPropCoins), count = whole(arguments, 150);
    drive::show(UI_Creator::createPrizeRewardLayer(kind, count, {}, nullptr), kScreenZ);
}

const drive::Screens kScreens = {
    {"UI_DailyChallengeScene", openCalendar},  // [DAY OF THIS MONTH, JUST WON]
    {"UI_ChallengeTableViewLayer", [] { drive::show(UI_Creator::createChallengeTableViewLayer(), kScreenZ); }},
    {"UI_DailyBonusDialog", [] { drive::show(UI_Creator::createDailyBonusDialog(nullptr, {}), kScreenZ); }},
    {"UI_DailyBonusReward", openBonusReward},  // [PROP] [COUNT]
    {"UI_DailySpinDialog", [] { drive::show(UI_DailySpinDialog::create(false), kScreenZ); }},
    {"UI_PrizeDrawLayer", openPrizeWheel},  // [X Y TO FLY IN FROM]
    {"UI_PrizeReward", openPrizeReward},    // [PROP] [COUNT]
};

}  // namespace
