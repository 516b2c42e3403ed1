// The events around the games: coins and progress, daily rewards, the tutorial, the hall's events and rating.
// The analytics service expects ids, and a few amounts, as text.
#include "analytics/Event.h"
#include "analytics/TAData.h"
#include "data/GameDataService.h"

using analytics::Event;
using std::to_string;

// The balance is reported as after_num, the amount once the change has been applied. All six
// values go out as numbers.
void TAData::SendEventMoneyFlow(int coinType, int action, int change, int balance, int reason, int subReason) {
    Event::BaseEvent("money_flow", {{"coin_type", coinType},
                                    {"action", action},
                                    {"change_num", change},
                                    {"after_num", balance},
                                    {"reason", reason},
                                    {"sub_reason", subReason}})
        .Send();
}

// BaseEvent also adds the level that GameDataService holds at this moment. Whether it equals
// after_level depends on the caller having stored the new level first.
void TAData::SendEventLevelUp(int level) { Event::BaseEvent("levelup", {{"after_level", level}}).Send(); }

void TAData::SendEventTreasureUnlock(int coins, int hints) {
    // Both amounts go out as text, unlike collected_coins in achieve_collect, which is a number.
    Event::BaseEvent("treasure_unlock", {{"coin", to_string(coins)}, {"tool", to_string(hints)}}).Send();
}

void TAData::SendEventThemeChange(const std::string& themeType, const std::string& changeType, int id) {
    Event::BaseEvent("theme_change",
                     {{"theme_type", themeType}, {"change_type", changeType}, {"theme_id", to_string(id)}})
        .Send();
}

void TAData::SendEventAchieveComplete(int id) {
    // The key is spelt achive_id here and in achieve_collect; keep the two alike.
    Event::BaseEvent("achieve_complete", {{"achive_id", to_string(id)}}).Send();
}

void TAData::SendEventAchieveCollect(int id, int coins) {
    Event::BaseEvent("achieve_collect", {{"achive_id", to_string(id)}, {"collected_coins", coins}}).Send();
}

void TAData::SendEventObjectiveOpen(bool openDialog, const std::string& gameMode, int stage) {
    // The bool is sent as true or false, whereas the stage goes out as text.
    Event::BaseEvent("objective_open",
                     {{"open_dialog", openDialog}, {"game_mode", gameMode}, {"stage_id", to_string(stage)}})
        .Send();
}

void TAData::SendEventSign(int day) { Event::BaseEvent("sign", {{"sign_day", day}}).Send(); }

void TAData::SendEventDailyTask(int task, long time) {
    // The time is in seconds and is sent as a full local date and time, although the key speaks of
    // a day.
    Event::BaseEvent("daily_task", {{"task_id", to_string(task)}, {"task_day", FormatTime(time)}}).Send();
}

void TAData::SendEventDailyTaskCollect(int box, long time) {
    // Here task_id holds the number of the box, not that of a task.
    Event::BaseEvent("daily_task_collect", {{"task_id", to_string(box)}, {"task_day", FormatTime(time)}}).Send();
}

void TAData::SendEventDailyChallenge(long date, bool isToday) {
    // The date is formatted by FormatTime, so it carries the time of day as well.
    Event::BaseEvent("daily_challenge", {{"challenge_date", FormatTime(date)}, {"is_today", isToday}}).Send();
}

void TAData::SendDailySpinFirstChoose(int hasSpun) {
    // Sent without the player's level, as are the other events built with plain. The flag is an
    // int, so the JSON shows a number and not true or false.
    Event::plain("turntable_first_choose", {{"turntable_first", hasSpun}}).Send();
}

void TAData::SendDailySpinRewardInfo(int spin, int segment) {
    // The number of the spin goes under turntable_times and the segment it landed on under
    // turntable_spin.
    Event::plain("turntable_reward", {{"turntable_times", spin}, {"turntable_spin", segment}}).Send();
}

void TAData::SendDailySpinSecondSpin(int firstSegment) {
    Event::plain("turntable_again", {{"turntable_spin_continue", firstSegment}}).Send();
}

void TAData::SendDailySpinWatchAdInfo(int videoStarted) {
    // An int again, so the result is reported as a number.
    Event::plain("spin_ad_info", {{"spin_ad_result", videoStarted}}).Send();
}

void TAData::SendEventGuide(int step, int state) {
    // Once a game has been played, the tutorial counts as a replay and its steps are not reported.
    // With a play count of 0 every step is sent; from 1 on, none.
    const bool isReplay = GameDataService::getGameInstance()->getPlayTimes() > 0;
    if (!isReplay) Event::BaseEvent("game_guide", {{"step_id", to_string(step)}, {"guide_state", state}}).Send();
}

void TAData::SendActivityAutoOpenChooseData(int choice) {
    Event::plain("activity_join_jump", {{"activity_join_back", choice}}).Send();
}

void TAData::SendEventCollectActOpen(int openType, int choice, int theme) {
    // The theme uses the key vk_collect_type, as in collect_end_info and in the report of a
    // finished game.
    Event::plain("collect_open",
                 {{"vk_collect_open_type", openType}, {"vk_collect_open_choose", choice}, {"vk_collect_type", theme}})
        .Send();
}

void TAData::SendEventCollectActFinishInfo(int theme, int rank, int contestsJoined, int robotTableId) {
    // The last two keys also exist in GameFinish; here they carry the number of contests joined
    // and the id of the robot table.
    Event::plain("collect_end_info", {{"vk_collect_type", theme},
                                      {"vk_collect_rank", rank},
                                      {"vk_collect_times", contestsJoined},
                                      {"vk_collect_robot", robotTableId}})
        .Send();
}

void TAData::SendEventRateUs(int stars) {
    // The trigger is not a parameter but what GameDataService holds now, so it has to be stored
    // before the rating is reported.
    const std::string trigger = GameDataService::getGameInstance()->getRateUsTriggerType();
    Event::BaseEvent("rating_main", {{"rating_trigger", trigger}, {"rating_choose", stars}}).Send();
}

void TAData::SendEventOpenStoreReview(bool success) {
    Event::plain("open_store_review", {{"success", success}}).Send();
}

void TAData::SendEventExpertDebuff(int playType) {
    // The play type is what goes out under expert_debuff_replay.
    Event::plain("expert_debuff", {{"expert_debuff_replay", playType}}).Send();
}
