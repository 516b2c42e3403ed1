// The two long reports of a game, filled member by member: `report.round_id = 3;`.
#pragma once

#include "analytics/Properties.h"

namespace analytics {

// 1 "free", 2 "video", 3 "coin", otherwise "none".
std::string rebornName(int kind);
// For the switch members of GameFinish, which are reported as text and not as JSON booleans.
inline std::string onOff(bool on) { return on ? "on" : "off"; }

// Each member adds its key and a zero value to the record's list as it is constructed. A member
// that is never assigned is therefore still sent, as 0 or false, and moving a declaration moves
// the property in the JSON.
struct RoundFinish : Record {
    // The list lives in the base class, which is constructed before the members, so it is ready
    // when this first one takes index 0.
    Model<int> round_id{this, "round_id"};
    // The round_start event sends its table id under the same key, so the start and the finish of
    // a round can be matched.
    Model<int> gameplay_id{this, "gameplay_id"};
    Model<bool> is_round_clear{this, "is_round_clear"};
    Model<int> last_tool{this, "last_tool"};
    Model<int> use_tool{this, "use_tool"};
    // Model converts to its own type before storing, so an int 12 assigned here is kept as the
    // float 12.0.
    Model<float> round_time_cost{this, "round_time_cost"};
    Model<int> round_reborn_times{this, "round_reborn_times"};
    Model<int> round_operation_times{this, "round_operation_times"};
    Model<int> round_click_times{this, "round_click_times"};
    Model<int> round_move_times{this, "round_move_times"};
    // The same key as the library id in round_start.
    Model<int> gamehouse_id{this, "gamehouse_id"};
    Model<int> inspiretips1_cnt{this, "inspiretips1_cnt"};
    Model<int> inspiretips2_cnt{this, "inspiretips2_cnt"};
    Model<int> inspiretips3_cnt{this, "inspiretips3_cnt"};
    Model<int> inspiretips4_cnt{this, "inspiretips4_cnt"};
    Model<int> inspiretips5_cnt{this, "inspiretips5_cnt"};
    Model<int> inspire_cnt{this, "inspire_cnt"};
    Model<int> error_move_times{this, "error_move_times"};
    // Also sent by game_start and round_start and present in GameFinish; a renamed key has to
    // change in all four.
    Model<int> difficulty_type{this, "difficulty_type"};
    Model<int> last_num{this, "last_num"};
    Model<int> firstRound_matchTips_times{this, "firstRound_matchTips_times"};
    Model<int> firstRound_matchErrorTips_times{this, "firstRound_matchErrorTips_times"};
    Model<int> expert_debuff_type{this, "expert_debuff_type"};
    Model<int> expert_debuff_effect_times{this, "expert_debuff_effect_times"};
    Model<int> vk_round_stay_times{this, "vk_round_stay_times"};
};

// Works as RoundFinish does: declaration order is payload order, and untouched members go out as
// 0, false or empty text.
struct GameFinish : Record {
    Model<int> game_difficulty{this, "game_difficulty"};
    Model<bool> is_clear{this, "is_clear"};
    Model<int> reborn_times{this, "reborn_times"};
    Model<int> operation_times{this, "operation_times"};
    // Whole units only: 75.8 assigned here is stored as 75.
    Model<int> time_cost{this, "time_cost"};
    Model<float> point{this, "point"};
    Model<float> best_point{this, "best_point"};
    Model<float> best_point_today{this, "best_point_today"};
    Model<int> game_reborn_free{this, "game_reborn_free"};
    Model<int> game_reborn_video{this, "game_reborn_video"};
    Model<int> game_reborn_coin{this, "game_reborn_coin"};
    Model<int> buy_prop_video{this, "buy_prop_video"};
    Model<int> buy_prop_coin{this, "buy_prop_coin"};
    // Text members start empty and are sent that way if nothing is assigned.
    Model<std::string> end_type{this, "end_type"};
    Model<int> round_history{this, "round_history"};
    Model<int> combo{this, "combo"};
    Model<int> last_num{this, "last_num"};
    Model<std::string> best_point_mode{this, "best_point_mode"};
    Model<int> best_history_times{this, "best_history_times"};
    Model<int> best_month_times{this, "best_month_times"};
    Model<int> best_week_times{this, "best_week_times"};
    Model<int> best_today_times{this, "best_today_times"};
    // An int, unlike best_point and best_point_today: a score of 812.6 is stored as 812. The same
    // holds for best_point_week.
    Model<int> best_point_month{this, "best_point_month"};
    Model<int> best_point_week{this, "best_point_week"};
    Model<int> tool_add_times{this, "tool_add_times"};
    Model<int> tool_tip_times{this, "tool_tip_times"};
    Model<int> rank_now_high{this, "rank_now_high"};
    Model<int> rank_now_total{this, "rank_now_total"};
    Model<int> rank_best_high{this, "rank_best_high"};
    Model<int> rank_best_total{this, "rank_best_total"};
    Model<int> activity_now_cards{this, "activity_now_cards"};
    Model<int> activity_total_cards{this, "activity_total_cards"};
    Model<int> difficulty_type{this, "difficulty_type"};
    Model<float> failProgress{this, "failProgress"};
    // An int, unlike failProgress: 0.75 assigned here becomes 0.
    Model<int> failCollectProgress{this, "failCollectProgress"};
    Model<int> combo_num{this, "combo_num"};
    Model<int> combo_max{this, "combo_max"};
    // Divide as floats before assigning: 7 / 2 on two ints is already 3 when it arrives here.
    Model<float> combo_average{this, "combo_average"};
    Model<int> combo_master_times{this, "combo_master_times"};
    // The game_reborn event sends the same names under the same key.
    Model<std::string> reborn_type{this, "reborn_type"};    // see rebornName
    // A bool does not convert to std::string, so a flag assigned without onOff fails to compile.
    Model<std::string> shake_switch{this, "shake_switch"};  // see onOff
    Model<std::string> bg_switch{this, "bg_switch"};        // see onOff
    Model<int> expert_debuff_type{this, "expert_debuff_type"};
    Model<int> using_bg{this, "using_bg"};
    Model<int> using_items{this, "using_items"};
    Model<std::string> voice_switch{this, "voice_switch"};  // see onOff
    Model<int> inspiretips1_num{this, "inspiretips1_num"};
    Model<int> inspiretips2_num{this, "inspiretips2_num"};
    Model<int> inspiretips3_num{this, "inspiretips3_num"};
    Model<int> inspiretips4_num{this, "inspiretips4_num"};
    Model<int> inspiretips5_num{this, "inspiretips5_num"};
    Model<int> vk_stay_times{this, "vk_stay_times"};
    // The collect_open and collect_end_info events use this key for the theme.
    Model<int> vk_collect_type{this, "vk_collect_type"};
    Model<int> vk_collect_number{this, "vk_collect_number"};
    Model<int> vk_collect_number_total{this, "vk_collect_number_total"};
    Model<int> vk_collect_times{this, "vk_collect_times"};
    Model<int> vk_collect_robot{this, "vk_collect_robot"};
};

}  // namespace analytics
