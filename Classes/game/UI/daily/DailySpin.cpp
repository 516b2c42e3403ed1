/*
 * Draws and pays the turns of the daily spin. A turn is counted and its cell stored by startTurn,
 * then payTurn books and pays it; a turn counted but not booked is found by hasUnpaidTurn. The
 * records of earlier turns and days decide which weights apply.
 */
#include "game/UI/daily/DailySpin.h"

#include "analytics/TAData.h"
#include "common/QHUtils.h"
#include "data/Coins.h"
#include "rules/Player.h"

using rules::player;

namespace daily_spin {

namespace {

constexpr Weights kVeryFirst{0, 0, 0, 0, 1, 0};
constexpr Weights kFirstOfDay{0, 0, 10, 18, 5, 0};
// Weights are relative: here cell 0 wins 2 times in 7 and cell 4 wins 5 times.
constexpr Weights kBigPrizesOnly{2, 0, 0, 0, 5, 0};
constexpr Weights kUsual{2, 32, 10, 18, 5, 33};
constexpr int kUnluckyRun = 3;

bool lastDaysOpenedUnluckily() {
    const int days = player().getPlaySpinDays();
    // With fewer than three days there is no full run, and the loop would ask for days before the
    // first.
    if (days < kUnluckyRun) return false;
    for (int back = 0; back < kUnluckyRun; ++back)
        if (player().getFirstSpinRewardRecord(days - back) == kBigCoins) return false;
    return true;
}

bool todayBeganUnluckily() {
    for (int turn = 1; turn <= kUnluckyRun; ++turn)
        if (isBigPrize(player().getDailyRewardRecord(turn))) return false;
    return true;
}

void recordPayment(int turn, int cell) {
    player().addDailySpinRewardTimes();
    player().setCurSpinRewardGridIdx(cell);
    player().setIsFirstSpin(false);
    if (player().isDailyFirstSpin()) {
        // The day is counted before its record is written, so that the record gets today's number.
        // The daily flag may be cleared only after this test.
        player().addPlaySpinDays();
        player().setFirstSpinRewardRecord(player().getPlaySpinDays(), cell);
    }
    player().setIsDailyFirstSpin(false);
    player().setDailyRewardRecord(turn, cell);
}

}  // namespace

Weights weightsOfTurn() {
    if (player().isFirstSpin()) return kVeryFirst;
    if (player().isDailyFirstSpin()) return lastDaysOpenedUnluckily() ? kBigPrizesOnly : kFirstOfDay;
    return player().getDailySpinTimes() == kUnluckyRun + 1 && todayBeganUnluckily() ? kBigPrizesOnly : kUsual;
}

int getRandomGridIdx() { return QHUtils::randomIndex(weightsOfTurn().data(), kCellCount); }

int startTurn() {
    // Counting comes first because weightsOfTurn looks at the number of the turn being drawn. That
    // way the fourth turn makes up for three small prizes.
    player().addDailySpinTimes();
    player().setCurSpinGridIdx(getRandomGridIdx());
    return player().getCurSpinGridIdx();
}

bool hasUnpaidTurn() {
    return player().getDailySpinTimes() >= 1 && player().getDailySpinRewardTimes() < player().getDailySpinTimes();
}

int cellOfUnpaidTurn() {
    // A stored index outside the wheel is replaced by a fresh draw and saved, so asking again
    // gives the same cell.
    if (!isCell(player().getCurSpinGridIdx())) player().setCurSpinGridIdx(getRandomGridIdx());
    return player().getCurSpinGridIdx();
}

void payTurn(int cell) {
    const SpinGridRewardConfig& prize = kCells[cell];
    const int turn = player().getDailySpinTimes();
    recordPayment(turn, cell);
    if (prize.type == kPropCoins) {
        payCoins(prize.amount, coins_for::kDailyReward);
    } else {
        player().setGamePropTipsNum(player().getGamePropTipsNum() + prize.amount);
    }

    TAData::SendDailySpinRewardInfo(turn, prize.id);
    const int firstCell = player().getDailyRewardRecord(1);
    if (turn == 2 && isCell(firstCell)) TAData::SendDailySpinSecondSpin(kCells[firstCell].id);
}

}  // namespace daily_spin
