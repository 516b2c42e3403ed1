// The props that certain games of the day come with.
#include "game/scene/GameInterface.h"
#include "rules/Player.h"
#include "rules/QHUtilities.h"

using namespace rules;

namespace {

// Works out which game of which day is about to start, and hands out props at fixed games.
// DailyGiftGetDayTimes sorts the player into first or later day, and both the giving and the popup
// rule read its answer through nextGame. GoToGame gives the props before it starts the game. Flags
// kept by the player stop a gift from being given twice.
enum DayKind { kFirstDay = 1, kLaterDay };

constexpr int kFirstDayEarlyGame = 3;
// Also the least number of games for leaving the first day: with 8 played the next is still game 9
// of the first day, whatever the date.
constexpr int kFirstDayLastGame = 9;
constexpr int kLaterDayGame = 5;

struct NextGame {
    int dayKind = 0;
    int number = 0;
};

NextGame nextGame() {
    NextGame game;
    QHUtilities::DailyGiftGetDayTimes(game.dayKind, game.number);
    return game;
}

int dailyGiftGame(int dayKind) { return dayKind == kFirstDay ? kFirstDayLastGame : kLaterDayGame; }

void giveOnce(BrPropId gift) {
    if (player().getDailyGiftbSend(gift)) return;
    player().addRewardTool(gift);
    player().setDailyGiftbSend(gift, true);
}

}  // namespace

void QHUtilities::DailyGiftGetDayTimes(int& dayKind, int& gameNumber) {
    const int played = player().getPlayTimes();
    const bool firstDay =
        played < kFirstDayLastGame || bSameDayWithUnixTimestamp(deviceTime(), player().get3MapFinishTime());
    dayKind = firstDay ? kFirstDay : kLaterDay;
    gameNumber = firstDay ? played + 1 : getTodayPlayTimes();
}

// With 20 games at the start of the day and 24 now, the next is game 5.
int QHUtilities::getTodayPlayTimes() { return player().getPlayTimes() - player().getNewDayStartPlayTimes() + 1; }

void QHUtilities::sendGiftPreGoGame() {
    const auto [dayKind, number] = nextGame();
    if (dayKind == kFirstDay && number == kFirstDayEarlyGame) giveOnce(kPropFirstDayGift);
    // The first game of a later day clears the sent flag, or giveOnce would refuse the daily gift
    // at game 5.
    if (dayKind == kLaterDay && number == 1) player().setDailyGiftbSend(kPropDailyGift, false);
    if (number == dailyGiftGame(dayKind)) giveOnce(kPropDailyGift);
}

void QHUtilities::GoToGame() {
    sendGiftPreGoGame();
    GameInterface::GetInstance()->GotoGame();
}

bool QHUtilities::NeedPopDailyGift() {
    const auto [dayKind, number] = nextGame();
    if (number == dailyGiftGame(dayKind)) return !player().getDailyGiftbSend(kPropDailyGift);
    // Before the gift game a later day always pops, the first day only from game 2. Past the gift
    // game nothing pops.
    return number < dailyGiftGame(dayKind) && (dayKind == kLaterDay || number >= 2);
}
