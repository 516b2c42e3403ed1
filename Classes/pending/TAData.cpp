/*
 * Takes the game's analytics calls, from launch and rounds to purchases, spins and guides, and
 * returns from each at once without effect. getInstance hands out one function-local static built
 * on first use. No order of calls is needed, since no event changes what a later one does.
 */
#include "analytics/TAData.h"

TAData* TAData::getInstance() {
    static TAData data;
    return &data;
}
// Leaves the shared object alive: pointers from getInstance stay valid until static destruction at
// program exit.
void TAData::destroyInstance() {}
void TAData::Launch() {}
void TAData::OnUpdateTime() {}
void analytics::User::markDirty() {}
void analytics::User::Upload() {}
// The property is neither copied nor stored, so a temporary will do.
void analytics::Common::push(const Property&) {}
std::string analytics::rebornName(int) { return ""; }
void TAData::SendEventAppLaunch(bool isProcessStart) {}
void TAData::SendEventButton(TaEventBtnType button) {}
void TAData::SendEventGameStart(const GameEventBaseData& game, const std::string& startType,
                                const std::string& collectKind, int difficulty) {}
// The last four arguments are all int, so swapping two of them compiles without a complaint.
void TAData::SendEventRoundStart(const GameEventBaseData& game, int round, int tableId, int libId, int difficulty) {}
// Both structures are borrowed for the call only; the caller may change or destroy them
// afterwards.
void TAData::SendEventRoundFinish(const GameEventBaseData& game, const RoundFinish& report) {}
void TAData::SendEventGameFinish(const GameEventBaseData& game, const GameFinish& report) {}
void TAData::SendEventPropUsed(const GameEventBaseData& game, int round, int hintsUsed) {}
void TAData::SendEventPropBuy(const GameEventBaseData& game, int propId, int payment) {}
void TAData::SendEventGameReborn(const GameEventBaseData& game, int mode, int kind, int times) {}
void TAData::SendEventGameBack(const GameEventBaseData& game) {}
void TAData::SendEventGamePause(const GameEventBaseData& game, const std::string& kind) {}
void TAData::SendEventGameTips(const GameEventBaseData& game, TaGamePopDialogType kind, int claim, int times) {}
void TAData::SendEventGameAd(const GameEventBaseData& game, int kind, int position, const std::string& platform) {}
void TAData::SendEventGameTap(const GameEventBaseData& game, const std::string& kind, int times) {}
// Six ints in a row: check the order at the call, because the compiler can't.
void TAData::SendEventMoneyFlow(int coinType, int action, int change, int balance, int reason, int subReason) {}
void TAData::SendEventLevelUp(int level) {}
void TAData::SendEventTreasureUnlock(int coins, int hints) {}
void TAData::SendEventThemeChange(const std::string& themeType, const std::string& changeType, int id) {}
void TAData::SendEventAchieveComplete(int id) {}
void TAData::SendEventAchieveCollect(int id, int coins) {}
void TAData::SendEventObjectiveOpen(bool openDialog, const std::string& gameMode, int stage) {}
void TAData::SendEventSign(int day) {}
// A long has 32 bits on 32-bit Android, too few for a time in milliseconds since 1970.
void TAData::SendEventDailyTask(int task, long time) {}
void TAData::SendEventDailyTaskCollect(int box, long time) {}
void TAData::SendEventDailyChallenge(long date, bool isToday) {}
void TAData::SendDailySpinFirstChoose(int hasSpun) {}
void TAData::SendDailySpinRewardInfo(int spin, int segment) {}
void TAData::SendDailySpinSecondSpin(int firstSegment) {}
void TAData::SendDailySpinWatchAdInfo(int videoStarted) {}
void TAData::SendEventGuide(int step, int state) {}
void TAData::SendActivityAutoOpenChooseData(int choice) {}
void TAData::SendEventCollectActOpen(int openType, int choice, int theme) {}
void TAData::SendEventCollectActFinishInfo(int theme, int rank, int contestsJoined, int robotTableId) {}
void TAData::SendEventRateUs(int stars) {}
void TAData::SendEventOpenStoreReview(bool success) {}
void TAData::SendEventExpertDebuff(int playType) {}
