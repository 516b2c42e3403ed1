/*
 * Runs the timetable of the collection contest and settles its prizes, while the scores stay with
 * CollectActDataManager. The latest contest id and each contest's start are saved; init copies
 * them into the members that the running check and the current-contest getters use. The end is
 * computed from the start. After a contest ends, isCanPutReward decides whether a prize is due and
 * putRewards pays it. The two singletons call each other, so the order of steps in init and in the
 * settlement matters.
 */
#include "game/events/CollectActConfigManager.h"

#include "analytics/TAData.h"
#include "common/LocalizedFormat.h"
#include "data/Coins.h"
#include "game/events/CollectActDataManager.h"
#include "rules/Player.h"
#include "rules/QHUtilities.h"

namespace {

// No end time is saved, so changing this length also moves the end of contests already started.
constexpr double kContestSeconds = 86400;

constexpr Saved<int> kLatestId{"collectActId"};
constexpr Saved<int> kJoinedCount{"joinedCollectActCount"};
constexpr Saved<bool> kGuideShown{"firstShowCollectActGuide"};
constexpr Saved<bool> kFrameGranted{"collectAct1stFrameGetFlag"};

// The contest id is part of these keys, so past contests keep their own state. Changing the
// wording would lose what players have saved.
std::string startKey(int id) { return fmt::format("collectActStartTime_{}", id); }
std::string joinedKey(int id) { return fmt::format("joinedCollectAct_{}", id); }
std::string endedKey(int id) { return fmt::format("endedCollectAct_{}", id); }

struct Prize {
    const char* box;
    int hints, coins;
};

Prize prizeFor(int place) {
    switch (place) {
        case 1: return {"Box_D", 3, 100};
        case 2: return {"Box_C", 3, 50};
        case 3: return {"Box_B", 2, 50};
        // From place 4 on the box looks the same, and only the tier decides whether it holds
        // anything. Zero coins is the mark for no prize that putRewards tests.
        default: return leaderboard::tierOfPlace(place) > 0 ? Prize{"Box_A", 1, 50} : Prize{"Box_A", 0, 0};
    }
}

CollectActDataManager& board() { return *CollectActDataManager::getInstance(); }

}  // namespace

CollectActConfigManager* CollectActConfigManager::instance() {
    static CollectActConfigManager schedule;
    return &schedule;
}

void CollectActConfigManager::init() {
    m_curCollectActId = getCollectActId();
    m_collectActStartTime = getCollectActStartTime(m_curCollectActId);
    m_collectActEndTime = getCollectActEndTimeByStartTime(m_collectActStartTime);
    // The leaderboard's init asks this object for the run state and the run time, so the three
    // members must be set before it.
    if (isCollectActRuning()) board().init(m_curCollectActId);
}

int CollectActConfigManager::getCollectActId() const { return kLatestId.get(); }
void CollectActConfigManager::setCollectActId(int id) { kLatestId.set(id); }
double CollectActConfigManager::getCollectActStartTime(int id) const { return Saved<double>{startKey(id)}.get(); }
void CollectActConfigManager::setCollectActStartTime(int id, double start) { Saved<double>{startKey(id)}.set(start); }
bool CollectActConfigManager::isJoinedCollectAct(int id) const { return Saved<bool>{joinedKey(id)}.get(); }
void CollectActConfigManager::setJoinedCollectAct(int id, bool joined) { Saved<bool>{joinedKey(id)}.set(joined); }
int CollectActConfigManager::getJoinedCollectActCount() const { return kJoinedCount.get(); }
void CollectActConfigManager::setJoinedCollectActCount(int count) { kJoinedCount.set(count); }
bool CollectActConfigManager::isEndedCollectAct(int id) const { return Saved<bool>{endedKey(id)}.get(); }
void CollectActConfigManager::setEndedCollectAct(int id) { Saved<bool>{endedKey(id)}.set(true); }
bool CollectActConfigManager::getFirstShowCollectActGuide() const { return kGuideShown.get(); }
void CollectActConfigManager::setFirstShowCollectActGuide() { kGuideShown.set(true); }
bool CollectActConfigManager::isGetCollectAct1stFrame() const { return kFrameGranted.get(); }
void CollectActConfigManager::setCollectAct1stFrameGetFlag() { kFrameGranted.set(true); }

double CollectActConfigManager::getCollectActEndTimeByStartTime(double start) {
    // A start of 0 means the contest never began, and its end is then 0 too.
    return start > 0 ? start + kContestSeconds : 0;
}

bool CollectActConfigManager::isCollectActSysOpen() const {
    return QHUtilities::IsABTestV15_C() && rules::player().getPlayTimes() >= 3 &&
           rules::player().getTotalLoadDays() >= 2;
}

bool CollectActConfigManager::isCollectActRuning() const {
    if (!isCollectActSysOpen() || m_curCollectActId < 1 || m_collectActStartTime <= 0) return false;
    const double now = getNowTime();
    // The end itself is outside the contest: one started at 1000 runs up to, but not including,
    // 87400.
    return now >= m_collectActStartTime && now < m_collectActEndTime;
}

void CollectActConfigManager::setTriggerCollectActInfo(double start) {
    if (start <= 0) return;
    // The next id follows the saved one, not the member. Both id and start are saved below,
    // because init rebuilds the contest from these two alone.
    m_curCollectActId = getCollectActId() + 1;
    m_collectActStartTime = start;
    m_collectActEndTime = getCollectActEndTimeByStartTime(start);
    setCollectActId(m_curCollectActId);
    setCollectActStartTime(m_curCollectActId, start);
}

double CollectActConfigManager::getCollectActRunTime(int id) const {
    const double start = id < 1 ? 0 : getCollectActStartTime(id);
    // The limit freezes a finished contest at 86400 seconds, so simulated players gain nothing
    // from time that passes after the end. A clock behind the start gives 0.
    return start > 0 ? std::clamp(getNowTime() - start, 0.0, kContestSeconds) : 0;
}

std::string CollectActConfigManager::getCollectActTimeString(long seconds) {
    // A negative rest shows as 00:00:00. Hours are not wrapped into days, so 90000 seconds shows
    // as 25:00:00.
    seconds = std::max(0L, seconds);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::string CollectActConfigManager::getCollectActResPath(int id) {
    return fmt::format("UI/activity/collectAct/res/theme_{0}.png", getCollectActResId(id));
}

std::string CollectActConfigManager::getCollectActThemeIdleName() const {
    return fmt::format("idle_{}", getCurCollectActResId());
}

std::string CollectActConfigManager::themedText(const std::string& key) const {
    // The theme's name is itself a translated text, and is put into the translated sentence.
    return localized(key,
                     LocalizedMgr::getLocalizedString(fmt::format("collect_rank_name{0}", getCurCollectActResId())));
}

std::string CollectActConfigManager::getCollectActThemeKey() const { return themedText("collect_rank_open_title"); }
std::string CollectActConfigManager::getCollectActOpenDesc() const { return themedText("collect_rank_open_content1"); }

std::string CollectActConfigManager::getCollectActBadgePath(int, int badge) {
    // The contest id is not used: all contests share folder 0, which is also medal design 0 of the
    // matches.
    return fmt::format("UI/activity/res/99/{0}/huizhang_{1}.png", 0, badge);
}

std::string CollectActConfigManager::getCollectActRewardBoxName(int place) { return prizeFor(place).box; }

void CollectActConfigManager::getRewardNumsByRank(int place, int& props, int& coins) {
    props = prizeFor(place).hints;
    coins = prizeFor(place).coins;
}

void CollectActConfigManager::putRewards(int place) {
    const Prize prize = prizeFor(place);
    // Returns before touching the hints, so a place without a prize changes nothing.
    if (prize.coins == 0) return;
    GameDataService& player = rules::player();
    player.setGamePropTipsNum(player.getGamePropTipsNum() + prize.hints);
    payCoins(prize.coins, coins_for::kContestRank);
}

bool CollectActConfigManager::isCanPutReward() {
    const int id = getCollectActId();
    // The ended mark is what keeps a prize from being offered twice.
    if (isCollectActRuning() || id < 1 || isEndedCollectAct(id)) return false;

    // Asking for the place also brings the simulated players up to the end of the contest, so this
    // is the final place. It is stored before the next step replaces it for a player who never
    // joined.
    int place = board().getCollectActNowRank(id);
    board().setCollectActRank(id, place);
    // The -1 is for the report and the prize check only; the stored place stays as computed.
    if (!isJoinedCollectAct(id)) place = -1;
    TAData::SendEventCollectActFinishInfo(getCollectActResId(id), place, getJoinedCollectActCount(),
                                          board().getCollectActUseRobotTableId(id));
    if (leaderboard::tierOfPlace(place) < 1) return false;
    if (place == 1) {
        // Counted before the notification, so that listeners read the new number of wins.
        board().setCollectAct1stCount(board().getCollectAct1stCount() + 1);
        Notifications::post("EVENT_HEADSCULPTURECLOSE");
    }
    // Nothing has been paid yet: the caller gives the prize with putRewards, and a later call for
    // this contest returns false.
    setEndedCollectAct(id);
    return true;
}

void CollectActConfigManager::addSelfScore(float amount) { board().addSelfScore(amount); }
// Not a plain read: the leaderboard may be loaded, moved forward and saved on the way.
int CollectActConfigManager::getSelfRank() const { return board().getCollectActNowRank(m_curCollectActId); }
float CollectActConfigManager::getCurCollectActSelfScore() const { return board().getSelfScore(); }

int CollectActConfigManager::getCurCollectActRobotTableId() const {
    return board().getCollectActUseRobotTableId(m_curCollectActId);
}
