// What the match and the collection contest share: the player among simulated players whose scores grow with time.
#pragma once

#include "Prelude.h"

// Members are named like their keys in the tables and the saved file.
struct Contestant {
    // 0 is the player.
    int id = 0;
    int start_min = 0, start_max = 0;
    // Minutes between two chances to score, and how likely each is to yield a score.
    int time_cd = 0;
    float if_play = 0;
    int score_min = 0, score_max = 0;
    std::string nick_name;
    float totle_score = 0;
    bool is_me = false;
    // Chances used so far.
    int update_times = 0;
    int picture_Id = 0;
    // For display; never saved.
    int rank = 0;

    // In a match only.
    float best_score = 0;

    // In the contest only. A score that has reached a positive cap grows no more.
    int cap = 0;
    int headFrame_Id = 0;
    int collectActFrameRankCount = 0;
};

// By id, so the player comes first.
using Leaderboard = std::map<int, Contestant>;

namespace leaderboard {

enum class Kind { Match, Contest };
constexpr int kLastPicture = 16;
constexpr int kLastMedalPlace = 10, kTopTenTier = 4;

// A medal for each of the first three places, and one more for the rest of the first ten; 0 is none.
constexpr int tierOfPlace(int place) { return place <= kLastMedalPlace ? std::min(place, kTopTenTier) : 0; }

// A run of places, and how many of them show the blank head.
struct Band {
    int places, blankHeads;
};

// The robots of a table, each with a name of its own; none when the table has fewer than `atLeast`.
Leaderboard recruit(const std::string& table, int atLeast);
// A head picture for each place, none but the blank one more than `mostUses` times.
std::vector<int> drawPictures(std::span<const Band> bands, int mostUses);
// Gives each robot the chances that `elapsed` seconds have brought it; true when any was used.
bool catchUp(Leaderboard& board, double elapsed);

Contestant* findPlayer(Leaderboard& board);
std::vector<Contestant> listOf(const Leaderboard& board);
// Counted from 1; 0 when the player is not in the list.
int placeOfPlayer(const std::vector<Contestant>& ordered);

void save(const Leaderboard& board, Kind kind, const std::string& path);
// Nothing for a missing or damaged file. A member that an entry lacks is taken from `defaults`.
std::optional<Leaderboard> load(const std::string& path, const Contestant& defaults = {});

}  // namespace leaderboard
