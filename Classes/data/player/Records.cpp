// The saved state: best scores and records.
#include "analytics/TAData.h"
#include "data/GameDataService.h"
#include "data/player/SavedRules.h"

namespace {

// Keeps the player's bests in the key-value store, with several setters that write only when a
// value beats the saved one. Scores and break counts per period need no reset: periodKey puts the
// current day, week, month or year into the key, so a new period starts with a key of its own. An
// unknown period gives an empty key, which the score and break methods take as "read 0, write
// nothing". Raised scores and stage levels are also passed on to TAData.
constexpr Saved<int> kBestScore{"BEST_SCORE"};
constexpr Saved<int> kBestScoreToday{"BEST_SCORE_TODAY"};
// With a default of 1, a mode without a saved level reads 1, and setMaxStageLevel first writes at
// 2.
constexpr SavedFamily<int> kMaxStageLevel{"{}_GAME_MAX_STAGE_LEVEL", 1};
constexpr SavedFamily<int> kTotalStageNum{"TotalStageNum_{}"};
constexpr Saved<int> kTotalOverStageNum{"GAME_TOTAL_OVER_STAGE_LEVEL"};
constexpr SavedFamily<int> kMaxComboValue{"{}_GameComboMaxValue"};
constexpr Saved<int> kMatchRankHistoryBest{"GAME_MATCH_RANK_HISTORY_BEST"};
constexpr Saved<int> kMatchRankScoreBest{"GAME_MATCH_RANK_SCORE_BEST"};
constexpr Saved<double> kStageGameModelTimeRecord{"StageGameModelTimeRecord"};
constexpr SavedFamily<int> kStageGameModelTimes{"StageGameModelTimes_{}"};
constexpr SavedFamily<double> kStageBestTime{"{}_time"};

// Not a calendar week: it restarts every year. Stored keys depend on this very formula.
int weekNumber(const std::tm& date) {
    // Weekday of January 1, with 0 for Sunday. The difference lies between -6 and 6, and the + 7
    // keeps % from giving a negative result. On day 45, a Wednesday, 3 - 3 + 7 is 7, so the year
    // began on a Sunday.
    const int newYearWeekday = (date.tm_wday - date.tm_yday % 7 + 7) % 7;
    // Where January 1 is a Wednesday (3), days 0 to 2 give week 0, and day 3, a Saturday, gives (3
    // - 3 + 7) / 7 = 1. The weekday on which the number changes thus varies with the year.
    return (date.tm_yday - newYearWeekday + 7) / 7;
}

std::string periodKey(GameBestScoreType type, std::string_view name) {
    const std::tm today = plinvo::Sta::localFields(wholeSecondsNow());
    const int year = today.tm_year + 1900;
    switch (type) {
        // The leading digit keeps the periods apart: day 5, week 5 and May of one year would
        // otherwise share a key. tm_yday counts from 0, so January 1 of 2024 gives "0_2024_0_" and
        // the name.
        case GameBestScoreType::Day: return fmt::format("0_{}_{}_{}", year, today.tm_yday, name);
        case GameBestScoreType::Week: return fmt::format("1_{}_{}_{}", year, weekNumber(today), name);
        case GameBestScoreType::Month: return fmt::format("2_{}_{}_{}", year, today.tm_mon + 1, name);
        case GameBestScoreType::Year: return fmt::format("3_{}_{}", year, name);
        case GameBestScoreType::AllTime: return fmt::format("4_{}", name);
        default: return {};
    }
}

}  // namespace

std::string GameDataService::getGameBestScoreTypeKey(int mode, GameBestScoreType type) const {
    const std::string period = periodKey(type, "GAME_BEST_SCORE_BY_TYPE");
    // An empty period must stay empty; with the mode in front, callers could no longer tell it
    // from a real key.
    return period.empty() ? period : fmt::format("{}_{}", mode, period);
}

float GameDataService::getGameBestScoreByType(int mode, GameBestScoreType type) const {
    const std::string key = getGameBestScoreTypeKey(mode, type);
    return key.empty() ? 0 : Saved<float>{key}.get();
}

void GameDataService::setGameBestScoreByType(int mode, GameBestScoreType type, float score) {
    const std::string key = getGameBestScoreTypeKey(mode, type);
    // One key string serves both the comparison and the write, so they meet the same period even
    // if midnight passes in between. An equal score writes nothing and sends nothing to analytics.
    if (key.empty() || !setIfHigher(Saved<float>{key}, score)) return;
    TAData::getInstance()->user.set.best_point.setValue(score);
    TAData::getInstance()->common.best_point.setValue(score);
}

std::string GameDataService::getBreakBestTypeKey(GameBestScoreType type) const {
    return periodKey(type, "GAME_BREAK_BEST_BY_TYPE");
}

int GameDataService::getBreakBestByType(GameBestScoreType type) const {
    const std::string key = getBreakBestTypeKey(type);
    return key.empty() ? 0 : wholePart(Saved<float>{key}.get());
}

void GameDataService::setBreakBestByType(GameBestScoreType type, int count) {
    const std::string key = getBreakBestTypeKey(type);
    if (!key.empty() && count > getBreakBestByType(type)) Saved<float>{key}.set(static_cast<float>(count));
}

void GameDataService::addBreakBestByType(GameBestScoreType type) {
    // Makes the best a running count for the period: a saved 4 hands 5 to the setter, whose
    // comparison lets it through.
    setBreakBestByType(type, getBreakBestByType(type) + 1);
}

double GameDataService::getStageBestTimeByType(GameBestScoreType type) const {
    return kStageBestTime(getBreakBestTypeKey(type)).get();
}

void GameDataService::setStageBestTimeByType(GameBestScoreType type, double seconds) {
    const double best = getStageBestTimeByType(type);
    // Shorter is better, and 0 or less stands for no time yet: with 0 saved, 42.5 is written, then
    // 50 is refused and 40 accepted.
    if (seconds >= 0 && (best <= 0 || seconds < best)) kStageBestTime(getBreakBestTypeKey(type)).set(seconds);
}

int GameDataService::getBestScore() const {
    return wholePart(getGameBestScoreByType(kPlayModelEasy, GameBestScoreType::AllTime));
}

void GameDataService::setBestScore(int score) {
    if (score > getBestScore()) kBestScore.set(score);
}

int GameDataService::getDailyBestScore() const {
    return wholePart(getGameBestScoreByType(kPlayModelEasy, GameBestScoreType::Day));
}

void GameDataService::setDailyBestScore(int score, bool force) {
    if (force || score > getDailyBestScore()) kBestScoreToday.set(score);
}

void GameDataService::setMaxStageLevel(int mode, int value) {
    if (setIfHigher(kMaxStageLevel(mode), value)) TAData::getInstance()->user.set.round_history_max.setValue(value);
}

int GameDataService::getMaxStageLevel(int mode) const { return kMaxStageLevel(mode).get(); }

int GameDataService::getTotalStageNum(int mode) const { return kTotalStageNum(mode).get(); }
void GameDataService::setTotalStageNum(int mode, int value) { kTotalStageNum(mode).set(value); }

int GameDataService::getTotalOverStageNum() const { return kTotalOverStageNum.get(); }
void GameDataService::setTotalOverStageNum(int value) { kTotalOverStageNum.set(value); }
void GameDataService::addTotalOverStageNum() { increase(kTotalOverStageNum); }

int GameDataService::getMaxComboValue(int mode) const { return kMaxComboValue(mode).get(); }
void GameDataService::setMaxComboValue(int mode, int value) { setIfHigher(kMaxComboValue(mode), value); }

int GameDataService::getMatchRankHistoryBest() const { return kMatchRankHistoryBest.get(); }
void GameDataService::setMatchRankHistoryBest(int value) { setIfHigher(kMatchRankHistoryBest, value); }

int GameDataService::getMatchRankScoreBest() const { return kMatchRankScoreBest.get(); }
void GameDataService::setMatchRankScoreBest(int value) { setIfHigher(kMatchRankScoreBest, value); }

double GameDataService::getStageGameModelTimeRecord() const { return kStageGameModelTimeRecord.get(); }
// Written without a comparison, so the caller decides whether the time is a record.
void GameDataService::setStageGameModelTimeRecord(double time) { kStageGameModelTimeRecord.set(time); }

int GameDataService::getStageGameModelTimes(int mode) const { return kStageGameModelTimes(mode).get(); }
void GameDataService::setStageGameModelTimes(int mode, int value) { kStageGameModelTimes(mode).set(value); }
