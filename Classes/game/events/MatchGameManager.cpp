/*
 * Ranks the player against 99 robots in a match event and turns the final place into a reward
 * tier. Adding a score or reading the ranking goes through ensureLeaderboard(), which loads the
 * event's saved entries or recruits new ones, and through update(), which gives the robots
 * starting scores and growth for the time since the event began. Scores live in m_playerMap and in
 * a file for each event, while places and the flag for drawn starting scores are separate Saved
 * values. Reading the ranking therefore moves the robots and can write the file.
 */
#include "game/events/MatchGameManager.h"

#include "analytics/TAData.h"
#include "game/events/EventCalendar.h"
#include "rules/Player.h"
#include "rules/QHUtilities.h"

namespace {

constexpr int kRobots = 99, kEntries = kRobots + 1;

EventCalendar& calendar() { return *EventCalendar::ofMatches(); }
bool isMatchCurrent() { return calendar().getType() == kMatchEvent; }

std::string scoresDrawnKey() { return fmt::format("{}_{}", "MATCH_GAME_CALC_INIT_SCORE", calendar().getID()); }

// The sort goes into the key as its enum number, so reordering MatchSortType would mix up stored
// places. The event ID makes each match start with no shown place; bestPlaceKey() leaves it out to
// span matches.
std::string shownPlaceKey(MatchSortType sort) {
    return fmt::format("{}_{}_{}", calendar().getID(), static_cast<int>(sort), "MATCH_GAME_SELF_ORDER");
}

std::string bestPlaceKey(MatchSortType sort) {
    return fmt::format("{}_{}", static_cast<int>(sort), "MATCH_GAME_SELF_ORDER_BEST");
}

}  // namespace

MatchGameManager* MatchGameManager::getInstance() {
    static MatchGameManager leaderboard;
    return &leaderboard;
}

void MatchGameManager::init() {
    if (m_isInited || !isMatchCurrent()) return;
    // Raised before initRobData(), because update() leads from there to calcInitScore(), which
    // does nothing while the flag is down.
    m_isInited = true;
    m_isCalcInitScore = getIsCalcInitScore();
    initRobData();
}

// Only memory is cleared. The saved file stays, so the same event can be loaded again.
void MatchGameManager::reset() {
    m_playerMap.clear();
    m_isInited = false;
}

void MatchGameManager::ensureLeaderboard() {
    // An empty map means a reset or a recruitment that brought nobody, so init() gets another try.
    if (m_playerMap.empty()) m_isInited = false;
    init();
}

void MatchGameManager::initRobData() {
    loadData();
    const auto players = std::ranges::count_if(m_playerMap, [](const auto& entry) { return entry.second.is_me; });
    // Saved data counts only if it holds exactly 100 entries with one player among them; anything
    // else, such as an empty map after a failed load, is replaced as a whole.
    if (m_playerMap.size() == kEntries && players == 1) return update();

    // New robots have no starting scores yet. The flag is lowered before update(), which may draw
    // them at once when the match is already old enough.
    m_isCalcInitScore = false;
    setIsCalcInitScore(false);
    m_playerMap = leaderboard::recruit("robotrank.txt", kRobots);
    if (!m_playerMap.empty()) {
        m_playerMap[0] = {.is_me = true, .picture_Id = QHUtilities::getCurHeadAllIdx()};
        saveData();
    }
    update();
    initRobHeadInfo();
    assignPictures();
}

void MatchGameManager::initRobHeadInfo() {
    constexpr leaderboard::Band kBands[] = {{10, 0}, {20, 3}, {30, 5}, {39, 10}};
    m_robHeadIds = leaderboard::drawPictures(kBands, 11);
}

// Hands out the drawn pictures from the top place down, then random ones when they run out. It
// calls ordered() because getPlayerDatas() on an empty map would enter init() again without end.
void MatchGameManager::assignPictures() {
    auto picture = m_robHeadIds.begin();
    for (const MatchPlayerData& entry : ordered(MatchSortType::TotalScore)) {
        if (entry.is_me) continue;
        m_playerMap[entry.id].picture_Id =
            picture != m_robHeadIds.end() ? *picture++ : randomInt(0, leaderboard::kLastPicture);
    }
    m_robHeadIds.clear();
}

void MatchGameManager::calcInitScore() {
    if (!m_isInited || m_isCalcInitScore) return;
    m_isCalcInitScore = true;
    setIsCalcInitScore(true);
    for (auto& [id, robot] : m_playerMap) {
        if (robot.is_me) continue;
        robot.best_score = static_cast<float>(randomInt(robot.start_min, robot.start_max));
        // The total may not fall below the best single score: draws of 40 for the best and 30 for
        // the total give 40 for both.
        robot.totle_score = std::max(robot.best_score, static_cast<float>(randomInt(robot.start_min, robot.start_max)));
        robot.update_times = 0;
    }
    saveData();
}

void MatchGameManager::update() {
    if (!isMatchCurrent()) return;
    const int id = calendar().getID();
    // Time stops at the end of the event. With start 1000, end 5000 and now 6000, elapsed is 4000,
    // so a late look adds no further growth.
    const double until = std::min(calendar().getNowTime(id), static_cast<double>(calendar().getActivityEndTime(id)));
    const double elapsed = until - static_cast<double>(calendar().getActivityStartTime(id));
    // Comes before catchUp() because it overwrites both scores and would wipe out growth added in
    // the same call.
    if (elapsed >= kQuietSeconds) calcInitScore();
    if (leaderboard::catchUp(m_playerMap, elapsed)) saveData();
}

void MatchGameManager::addSelfScore(float score) {
    ensureLeaderboard();
    // Points into m_playerMap, so it is fetched after ensureLeaderboard(), which may replace the
    // whole map.
    Contestant* player = leaderboard::findPlayer(m_playerMap);
    if (!player) return;
    player->totle_score += score;
    player->best_score = std::max(player->best_score, score);
    update();
    // update() saves only when catchUp() reports a change, so the player's own score needs this
    // save.
    saveData();

    const int byTotal = getSelfCurMatchGameOrder(MatchSortType::TotalScore);
    TAData::getInstance()->user.set.rank_best_total.setValue(byTotal);
    setSelfBestMatchGameOrder(byTotal, MatchSortType::TotalScore);
    const int byBest = getSelfCurMatchGameOrder(MatchSortType::BestScore);
    TAData::getInstance()->user.set.rank_best_high.setValue(byBest);
    setSelfBestMatchGameOrder(byBest, MatchSortType::BestScore);
}

std::vector<MatchPlayerData> MatchGameManager::ordered(MatchSortType sort) const {
    const auto score = sort == MatchSortType::TotalScore ? &Contestant::totle_score : &Contestant::best_score;
    std::vector<MatchPlayerData> list = leaderboard::listOf(m_playerMap);
    std::ranges::stable_sort(list, [score](const Contestant& a, const Contestant& b) {
        // Equal scores go by name, and stable_sort keeps the listed order for equal names too: Bob
        // 50, Ann 50, Cid 70 become Cid, Ann, Bob.
        return a.*score != b.*score ? a.*score > b.*score : a.nick_name < b.nick_name;
    });
    return list;
}

std::vector<MatchPlayerData> MatchGameManager::getPlayerDatas(MatchSortType sort) {
    ensureLeaderboard();
    update();
    return ordered(sort);
}

// Reads what is in memory without loading, so it gives 0 until the leaderboard has been set up.
float MatchGameManager::getSelfTotalScore() {
    const Contestant* player = leaderboard::findPlayer(m_playerMap);
    return player ? player->totle_score : 0;
}

float MatchGameManager::getSelfBestScore() {
    const Contestant* player = leaderboard::findPlayer(m_playerMap);
    return player ? player->best_score : 0;
}

int MatchGameManager::getSelfCurMatchGameOrder(MatchSortType sort) {
    return leaderboard::placeOfPlayer(getPlayerDatas(sort));
}

int MatchGameManager::getSelfMatchGameOrder(MatchSortType sort) const { return Saved<int>{shownPlaceKey(sort)}.get(); }

void MatchGameManager::setSelfMatchGameOrder(int place, MatchSortType sort) {
    Saved<int>{shownPlaceKey(sort)}.set(place);
}

int MatchGameManager::getSelfBestMatchGameOrder(MatchSortType sort) const {
    return Saved<int>{bestPlaceKey(sort)}.get();
}

void MatchGameManager::setSelfBestMatchGameOrder(int place, MatchSortType sort) {
    const int best = getSelfBestMatchGameOrder(sort);
    // A stored 5 gives way to 3 but not to 7; 0 or less means nothing is stored yet.
    if (best <= 0 || place < best) Saved<int>{bestPlaceKey(sort)}.set(place);
}

bool MatchGameManager::checkRankChange() {
    const std::vector<MatchPlayerData> list = getPlayerDatas(MatchSortType::TotalScore);
    int shown = getSelfMatchGameOrder(MatchSortType::TotalScore);
    if (shown == 0) {
        // Never shown: the player is taken to have stood among those without a score.
        const auto firstIdle = std::ranges::find(list, 0.0f, &Contestant::totle_score);
        // With 40 scored entries ahead, the first idle one has index 40 and the assumed place is
        // 41. If everybody has scored, it is the last place, 100.
        shown = firstIdle == list.end() ? kEntries : static_cast<int>(firstIdle - list.begin()) + 1;
    }
    return leaderboard::placeOfPlayer(list) != shown;
}

void MatchGameManager::endMatch() {
    if (!calendar().getCurrActivityData()) return;
    // The place must be read before reset() empties the map; reading it also brings the robots up
    // to date.
    const int tier = leaderboard::tierOfPlace(getSelfCurMatchGameOrder(MatchSortType::TotalScore));
    calendar().setMatchGameReword(0, tier);
    if (tier == 1) rules::player().addTotalMatchGameFirstTimes(1);
    reset();
}

bool MatchGameManager::getIsCalcInitScore() const { return Saved<bool>{scoresDrawnKey()}.get(); }

void MatchGameManager::setIsCalcInitScore(bool drawn) { Saved<bool>{scoresDrawnKey()}.set(drawn); }

std::string MatchGameManager::getLocalDataPath() const {
    return fmt::format("{}{}_{}", plinvo::FileManager::getInstance()->getWritablePath(), calendar().getID(),
                       "matchPlayerLocalPath.json");
}

void MatchGameManager::saveData() const {
    leaderboard::save(m_playerMap, leaderboard::Kind::Match, getLocalDataPath());
}

void MatchGameManager::loadData() { m_playerMap = leaderboard::load(getLocalDataPath()).value_or(Leaderboard{}); }
