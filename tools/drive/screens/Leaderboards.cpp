// The match's leaderboard, and the collection contest, which play never reaches.
#include "game/UI/events/UI_ActivityEndDialog.h"
#include "game/UI/events/UI_CollectActOpenDialog.h"
#include "game/UI/events/UI_CollectActRankDialog.h"
#include "game/UI/events/UI_CollectActRewardDialog.h"
#include "game/UI/events/UI_CollectActTipsDialog.h"
#include "game/UI/events/UI_MatchDialog.h"
#include "game/events/CollectActConfigManager.h"
#include "game/events/CollectActDataManager.h"
#include "game/events/EventCalendar.h"
#include "game/events/MatchGameManager.h"
#include "game/model/GameModel.h"
#include "tools/drive/Screens.h"

namespace {

// The height at which every dialog of these screens is shown.
constexpr int kZ = 198;

int whole(drive::Arguments& arguments, int otherwise) { return static_cast<int>(arguments.number(otherwise)); }

// Gives the player just the score for that place, or leaves them where they are.
void scoreInMatch(drive::Arguments& arguments) {
    auto& board = *MatchGameManager::getInstance();
    // Places count from 1 in the list ordered by total score, and must lie within it. The player
    // is given the difference, not the score itself: with 420 points and 500 at that place, 80 are
    // added. A player who is already ahead gets a negative amount.
    const auto list = board.getPlayerDatas(MatchSortType::TotalScore);
    const int place = whole(arguments, 0);
    if (place > 0) board.addSelfScore(list.at(place - 1).totle_score - board.getSelfTotalScore());
}

void openMatchEnd(drive::Arguments& arguments) {
    scoreInMatch(arguments);
    drive::show(UI_ActivityEndDialog::create(EventCalendar::ofMatches()->getID(), kMatchEvent), kZ);
}

void openMatch(drive::Arguments& arguments) {
    scoreInMatch(arguments);
    // scoreInMatch has already taken the first argument, so this read gets the second, the way in
    // which the dialog is opened.
    drive::show(UI_MatchDialog::create(static_cast<E_MatchOpenType>(whole(arguments, 0))), kZ);
}

// Starts the next contest six hours ago, unless one is on, and puts the player at that place.
void enterContest(int place) {
    auto& contest = *CollectActConfigManager::instance();
    auto& board = *CollectActDataManager::getInstance();
    // No time left means that no contest is on. The start is set 21600 seconds back, and only then
    // is the board filled, because it needs the id of the contest just started.
    if (contest.getCollectActLeftTime() <= 0) {
        contest.setTriggerCollectActInfo(contest.getNowTime() - 6 * 3600);
        board.initRobData(contest.getCurCollectActId());
    }
    // Place 0 asks only for a running contest and leaves the scores alone.
    if (place < 1) return;
    // The id is read again here, since the block above may have started a new contest.
    const int id = contest.getCurCollectActId();
    const float score = board.getPlayerDatas(id).at(place - 1).totle_score;
    Leaderboard saved = board.loadDataFromFile(id);
    // Entry 0 of the saved board is the player's. It takes the score found at the wanted place,
    // while the old score is kept to work out the gain.
    const float before = std::exchange(saved[0].totle_score, score);
    board.saveDataFromMap(id, saved);
    // The model gets the gain and not the total: going from 40 to 100 sets 60.
    GameModel::getInstance()->setCollectActResNum(static_cast<int>(score - before));
}

void openContestRanks(drive::Arguments& arguments) {
    enterContest(whole(arguments, 0));
    drive::show(UI_CollectActRankDialog::create(static_cast<E_CollectActOpenType>(whole(arguments, 0))), kZ);
}

void openContestReward(drive::Arguments& arguments) {
    // The place is kept in a variable because it is needed twice and a second read would move on
    // to the next argument. Only first place passes true to the dialog.
    const int place = whole(arguments, 1);
    enterContest(place);
    drive::show(UI_CollectActRewardDialog::create(place == 1), kZ);
}

void openContestRules(drive::Arguments& arguments) {
    // Themes count from 1 on the command and from 0 in the dialog, so the default of 1 becomes 0.
    drive::show(UI_CollectActTipsDialog::create(whole(arguments, 1) - 1), kZ);
}

void openContestInvitation() {
    // Place 0 makes sure that a contest is on before the dialog is created, without touching the
    // player's score.
    enterContest(0);
    drive::show(UI_CollectActOpenDialog::create(0), kZ);
}

const drive::Screens kScreens = {
    {"UI_MatchDialog", openMatch},                     // [PLACE] [AFTER_GAME]
    {"match_end", openMatchEnd},                       // [PLACE]
    {"UI_CollectActRankDialog", openContestRanks},     // [PLACE] [AFTER_GAME]
    {"UI_CollectActRewardDialog", openContestReward},  // [PLACE]
    {"UI_CollectActTipsDialog", openContestRules},     // [THEME]
    {"UI_CollectActOpenDialog", openContestInvitation},
};

}  // namespace
