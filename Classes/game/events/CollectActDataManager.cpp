/*
 * Holds the contest's leaderboard, fills it with simulated players and moves their scores on with
 * time. init loads the board from the contest's file or recruits a new one; update then draws the
 * starting scores once and lets the robots catch up with the contest's run time. Reading the
 * places does the same catching up, so queries can write the file. The map in memory belongs to
 * the contest in m_loadedCollectActId, and other contests are read from their files without
 * touching it.
 */
#include "game/events/CollectActDataManager.h"

#include "common/LocalizedMgr.h"
#include "game/events/CollectActConfigManager.h"
#include "game/events/EventText.h"
#include "rules/Player.h"
#include "rules/QHUtilities.h"

namespace {

// The size of 50 also tells a complete saved board from a broken one, and serves as the place
// assumed when none is stored.
constexpr int kRobots = 49, kEntries = kRobots + 1;
// Frames 0 to 3 are plain; frame 4 carries a number of wins.
constexpr int kLastPlainFrame = 3, kWinnerFrame = 4;
constexpr Saved<int> kWins{"collectAct1stCount"};

std::string placeKey(int id) { return fmt::format("collectActRank_{}", id); }
std::string tableKey(int id) { return fmt::format("collectActUseRobotTableId_{}", id); }
std::string scoresDrawnKey(int id) { return fmt::format("collectActIsInitScore_{}", id); }

CollectActConfigManager& schedule() { return *CollectActConfigManager::instance(); }

int tableOfLaterContest(int earlierLaterContests) {
    std::vector<int> order{2, 3, 4, 5, 6};
    const int round = static_cast<int>(order.size());
    // One order is saved for each round of five contests. An argument of 7 means round 1 and
    // position 2, the third table of that round's order.
    const std::string key = fmt::format("collectActRankCfgOrder_{}", earlierLaterContests / round);
    const Saved<std::string> saved{key};
    if (saved.get().empty()) {
        shuffle(order);
        saved.set(events::joinInts(order, ","));
    }
    order = events::splitInts(saved.get(), ",");
    // A saved order that does not hold five numbers is not used, and table 2 stands in.
    return std::ssize(order) == round ? order[earlierLaterContests % round] : 2;
}

std::vector<Contestant> ranked(const Leaderboard& board) {
    std::vector<Contestant> list = leaderboard::listOf(board);
    // Sorted by score, highest first. On equal scores the player comes before the robots, as true
    // is greater than false, and tied robots keep their order in the list. Places run from 1
    // without sharing.
    std::ranges::stable_sort(list, std::greater{},
                             [](const Contestant& c) { return std::pair(c.totle_score, c.is_me); });
    int place = 0;
    for (Contestant& entry : list) entry.rank = ++place;
    return list;
}

}  // namespace

CollectActDataManager* CollectActDataManager::getInstance() {
    static CollectActDataManager leaderboard;
    return &leaderboard;
}

void CollectActDataManager::init(int id) {
    if (id < 0) id = schedule().getCurCollectActId();
    // A contest already loaded is left alone, so calling this again costs nothing and keeps the
    // scores in memory.
    if (!schedule().isCollectActRuning() || id == m_loadedCollectActId) return;
    // loadData leaves the map as it is when there is no saved board, so the entries of an earlier
    // contest must go first.
    m_playerMap.clear();
    m_loadedCollectActId = id;
    initRobData(id);
}

void CollectActDataManager::reset() {
    m_playerMap.clear();
    m_loadedCollectActId = -1;
}

void CollectActDataManager::ensureLeaderboard() {
    if (!m_playerMap.empty()) return;
    // If recruiting failed, the map is empty but the contest's id is already noted, and init would
    // return at once. Forgetting the id lets it try again.
    reset();
    init(-1);
}

void CollectActDataManager::initRobData(int id) {
    loadData(id);
    // Only a board with all 50 entries and the player among them is continued.
    if (m_playerMap.size() == kEntries && leaderboard::findPlayer(m_playerMap)) return update(id);

    // A new board needs new starting scores, and calcInitScore draws them only while this mark is
    // off.
    setCollectActIsInitScore(id, false);
    m_playerMap = leaderboard::recruit(getRobotRankCfgTableName(id) + ".txt", kRobots);
    if (m_playerMap.empty()) return;
    // Dressed before the first save, so that the file never holds bare robots.
    initRobHeadInfo();
    initRobHeadFrameInfo();
    // Key 0 is the player's; the robots need other keys for the board to reach 50 entries.
    m_playerMap[0] = {.nick_name = rules::player().getPlayerName(), .is_me = true};
    dressPlayer(m_playerMap[0]);
    dressRobots();
    // Draws the starting scores, adds what the robots have gained by now, and saves.
    update(id);
}

int CollectActDataManager::getEffectiveJoinedCollectActCount(int id) const {
    // A contest not yet joined is counted as if it were, so the table is the same before and after
    // joining, provided joining raises the count by one. With two joined earlier, the third gets 3
    // either way.
    return std::max(1, schedule().getJoinedCollectActCount() + (id > 0 && !schedule().isJoinedCollectAct(id)));
}

std::string CollectActDataManager::getRobotRankCfgTableName(int id) {
    const int contest = getEffectiveJoinedCollectActCount(id);
    // The second contest is number 0 among the later ones.
    const int table = contest == 1 ? 1 : tableOfLaterContest(contest - 2);
    // Stored because the settlement reports the table after the contest.
    setCollectActUseRobotTableId(id, table);
    return fmt::format("collect_act_rank_{}", table);
}

void CollectActDataManager::initRobHeadInfo() {
    // The first numbers add up to the 49 robots: 3 + 7 + 10 + 29. Keep the sum when changing a
    // band.
    constexpr leaderboard::Band kBands[] = {{3, 0}, {7, 1}, {10, 3}, {29, 6}};
    m_robHeadIds = leaderboard::drawPictures(kBands, 10);
}

void CollectActDataManager::initRobHeadFrameInfo() {
    // The places again add up to 49. Each of the first three bands has at least one winner's
    // frame, the last 19 robots have none.
    const struct { int places, winners; } bands[] = {{10, randomInt(1, 2)}, {10, randomInt(1, 2)}, {10, 1}, {19, 0}};
    m_robHeadFrameIds.clear();
    for (const auto& [places, winners] : bands) {
        std::vector<int> frames(winners, kWinnerFrame);
        while (std::ssize(frames) < places) frames.push_back(randomInt(0, kLastPlainFrame));
        // Shuffled within the band, so winners' frames change places but never leave their band.
        shuffle(frames);
        m_robHeadFrameIds.insert(m_robHeadFrameIds.end(), frames.begin(), frames.end());
    }
}

void CollectActDataManager::dressRobots() {
    std::size_t i = 0;
    for (auto& [id, robot] : m_playerMap) {
        // The player takes no number from the lists, so i counts robots only. Where a list is too
        // short, the look is drawn at random.
        if (robot.is_me) continue;
        robot.picture_Id = i < m_robHeadIds.size() ? m_robHeadIds[i] : randomInt(0, leaderboard::kLastPicture);
        robot.headFrame_Id = i < m_robHeadFrameIds.size() ? m_robHeadFrameIds[i] : randomInt(0, kLastPlainFrame);
        // Reads the frame, so it must follow the line that sets it.
        robot.collectActFrameRankCount = winsShownOnFrame(robot);
        ++i;
    }
}

void CollectActDataManager::dressPlayer(Contestant& player) const {
    player.picture_Id = QHUtilities::getCurHeadAllIdx();
    player.headFrame_Id = QHUtilities::getCurHeadFrameAllIdx();
    player.collectActFrameRankCount = winsShownOnFrame(player);
}

int CollectActDataManager::winsShownOnFrame(const Contestant& entry) const {
    if (entry.headFrame_Id != kWinnerFrame) return 0;
    // For a robot each call draws a new number, so the result has to be kept in the entry rather
    // than asked for again.
    return entry.is_me ? getCollectAct1stCount() : randomInt(1, 3);
}

void CollectActDataManager::calcInitScore(int id) {
    // The mark is saved apart from the board. Without it, every update would throw away the
    // robots' gains.
    if (getCollectActIsInitScore(id)) return;
    setCollectActIsInitScore(id, true);
    for (auto& [robotId, robot] : m_playerMap) {
        if (robot.is_me) continue;
        robot.totle_score = static_cast<float>(randomInt(robot.start_min, robot.start_max));
        // Starts the count of gains afresh, to go with the new score.
        robot.update_times = 0;
    }
    saveData(id);
}

void CollectActDataManager::update(int id) {
    if (id < 1) return;
    // The starting scores come first, since drawing them overwrites whatever catching up had
    // added.
    calcInitScore(id);
    if (leaderboard::catchUp(m_playerMap, schedule().getCollectActRunTime(id))) saveData(id);
}

void CollectActDataManager::updateSelfInfo() {
    Contestant* player = leaderboard::findPlayer(m_playerMap);
    if (!player) return;
    dressPlayer(*player);
    player->nick_name = rules::player().getPlayerName();
    if (player->nick_name.empty()) player->nick_name = LocalizedMgr::getLocalizedString("rank_name");
}

void CollectActDataManager::addSelfScore(float amount) {
    ensureLeaderboard();
    Contestant* player = leaderboard::findPlayer(m_playerMap);
    if (!player || m_loadedCollectActId < 1) return;
    player->totle_score += amount;
    update(m_loadedCollectActId);
    // update saves only when it has changed something on the robots' side, so the player's own
    // points need this save.
    saveData(m_loadedCollectActId);
}

std::vector<CollectActPlayerData> CollectActDataManager::getPlayerDatas(int id) {
    if (id < 0) id = schedule().getCurCollectActId();
    if (id < 1) return {};
    if (id == schedule().getCurCollectActId()) ensureLeaderboard();
    // Only the running contest is served from memory. Everything else, including the latest
    // contest once it is over, goes through its file.
    if (id == m_loadedCollectActId && !m_playerMap.empty() && schedule().isCollectActRuning()) {
        updateSelfInfo();
        update(id);
        return ranked(m_playerMap);
    }
    Leaderboard past = loadDataFromFile(id);
    // For a contest that is over the run time is the full 86400 seconds, so the first reading
    // brings the robots to their final scores. The file is written only if that changed anything.
    if (leaderboard::catchUp(past, schedule().getCollectActRunTime(id))) saveDataFromMap(id, past);
    return ranked(past);
}

int CollectActDataManager::getCollectActNowRank(int id) { return leaderboard::placeOfPlayer(getPlayerDatas(id)); }

float CollectActDataManager::getSelfScore() { return getCollectActSelfData().totle_score; }

CollectActPlayerData CollectActDataManager::getCollectActSelfData() {
    // Looks only at the board in memory and loads nothing; without a player there the result is an
    // empty entry.
    const Contestant* player = leaderboard::findPlayer(m_playerMap);
    return player ? *player : Contestant{};
}

bool CollectActDataManager::checkCollectActRankChange(int id) {
    const int place = getCollectActNowRank(id);
    // A smaller place is better: 9 after a stored 12 is a climb. The new place is not stored here,
    // so the answer stays true until setCollectActRank is called.
    return place > 0 && place < getCollectActRank(id);
}

// Without a stored place the player counts as last, at 50, so a first place of 49 or better is a
// climb.
int CollectActDataManager::getCollectActRank(int id) const { return Saved<int>{placeKey(id), kEntries}.get(); }
void CollectActDataManager::setCollectActRank(int id, int place) { Saved<int>{placeKey(id)}.set(place); }
int CollectActDataManager::getCollectAct1stCount() const { return kWins.get(); }
void CollectActDataManager::setCollectAct1stCount(int count) { kWins.set(count); }
int CollectActDataManager::getCollectActUseRobotTableId(int id) const { return Saved<int>{tableKey(id), 1}.get(); }
void CollectActDataManager::setCollectActUseRobotTableId(int id, int table) { Saved<int>{tableKey(id)}.set(table); }
bool CollectActDataManager::getCollectActIsInitScore(int id) const { return Saved<bool>{scoresDrawnKey(id)}.get(); }
void CollectActDataManager::setCollectActIsInitScore(int id, bool drawn) { Saved<bool>{scoresDrawnKey(id)}.set(drawn); }

std::string CollectActDataManager::getLocalDataPath(int id) const {
    return fmt::format("{}collectActPlayerData_{}", plinvo::FileManager::getInstance()->getWritablePath(), id);
}

void CollectActDataManager::saveDataFromMap(int id, const Leaderboard& board) const {
    leaderboard::save(board, leaderboard::Kind::Contest, getLocalDataPath(id));
}

void CollectActDataManager::loadData(int id) {
    // An empty result keeps the current map, which is why init clears it beforehand.
    if (Leaderboard saved = loadDataFromFile(id); !saved.empty()) m_playerMap = std::move(saved);
}

Leaderboard CollectActDataManager::loadDataFromFile(int id) const {
    // Marks entries for which the file gives no number of wins. Zero would not do, as it is the
    // real number for a plain frame. The loop below fills in the marked ones.
    constexpr int kUnknown = -1;
    Leaderboard board =
        leaderboard::load(getLocalDataPath(id), {.collectActFrameRankCount = kUnknown}).value_or(Leaderboard{});
    for (auto& [entryId, entry] : board)
        if (entry.collectActFrameRankCount == kUnknown) entry.collectActFrameRankCount = winsShownOnFrame(entry);
    return board;
}
