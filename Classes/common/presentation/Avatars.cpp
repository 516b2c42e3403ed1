/*
 * Translates between the one running number that covers all avatars or frames and the pair of kind
 * and index kept in the game data. It also tells which frames are locked, marks a frame with a
 * rank, and finds the badge picture of a match.
 */
#include "common/Presentation.h"
#include "common/UIResMgr.h"
#include "data/GameDataService.h"
#include "game/events/ActivityManager.h"
#include "game/events/CollectActConfigManager.h"
#include "game/events/MatchManager.h"

namespace {

constexpr int kBasicCount = 4;
constexpr int kLastExtraSign = 16;
constexpr int kFirstMatchId = 95;
constexpr int kOldBadgeFolders = 5;

enum AvatarSlot { kSignKind, kSignIndex, kFrameKind, kFrameIndex };

int stored(AvatarSlot slot) { return GameDataService::getGameInstance()->getHeadSculptureData(slot); }

std::string badgePath(int folder, int level) {
    return fmt::format("UI/activity/res/99/{0}/huizhang_{1}.png", folder, level);
}

// Players from older versions go round the first badge folders, in the order of the calendar's matches.
int badgeFolder(int matchId, int level) {
    const int version = GameDataService::getGameInstance()->GetDiffVersion();
    // Versions 3 and above 4 take the folder from the match's resource id, less one and at least
    // 0: id 3 gives folder 2.
    if (version > 4 || version == 3) return std::max(MatchManager::instance()->getActivityResId(matchId) - 1, 0);
    if (matchId <= kFirstMatchId) return 0;

    const std::vector<int> ids = ActivityManager::instance()->getMatchIds();
    const auto first = std::ranges::find(ids, kFirstMatchId), match = std::ranges::find(ids, matchId);
    if (first == ids.end() || match == ids.end()) return 0;
    // The remainder of a negative distance is negative in C++, so 5 is added and the remainder
    // taken again. A match 7 places after the first gets folder 2, one 2 places before it gets (-2
    // + 5) % 5 = 3.
    const int folder = (static_cast<int>(match - first) % kOldBadgeFolders + kOldBadgeFolders) % kOldBadgeFolders;
    // Folder 0 is the fallback when the chosen one has no badge of this level.
    return Files::exists(badgePath(folder, level)) ? folder : 0;
}

}  // namespace

void Presentation::getHeadSignType(int overall, HeadSignType& kind, int& index) {
    // Numbers 4 to 16 become extra signs 0 to 12. Others, such as 17, stay basic and keep their
    // number.
    const bool extra = overall >= kBasicCount && overall <= kLastExtraSign;
    kind = extra ? kHeadSignExtra : kHeadSignBasic;
    index = extra ? overall - kBasicCount : overall;
}

int Presentation::getHeadSignIndex(int kind, int index) { return kind == kHeadSignExtra ? index + kBasicCount : index; }

int Presentation::getCurHeadAllIdx() { return getHeadSignIndex(stored(kSignKind), stored(kSignIndex)); }

void Presentation::getHeadFrameType(int overall, HeadFrameType& kind, int& index) {
    // Leaves both results untouched, so the caller must give them a value beforehand.
    if (overall < 0) return;
    kind = overall < kBasicCount ? kHeadFrameBasic : kHeadFrameEvent;
    // Frame 3 stays basic 3, while frame 6 becomes event frame 2.
    index = overall < kBasicCount ? overall : overall - kBasicCount;
}

int Presentation::getHeadFrameIndex(int kind, int index) {
    return kind == kHeadFrameBasic ? index : index + kBasicCount;
}

int Presentation::getCurHeadFrameAllIdx() { return getHeadFrameIndex(stored(kFrameKind), stored(kFrameIndex)); }

bool Presentation::frameIsLocked(int kind, int index) {
    if (kind == kHeadFrameBasic) return false;
    if (kind == kHeadFrameBought) return !GameDataService::getGameInstance()->getToBuyHeadData(kind, index);
    // Event frame 0 is open once isGetCollectAct1stFrame says so; whatever else reaches this line
    // counts as locked.
    return !isCollectActRankFrame(kind, index) || !CollectActConfigManager::instance()->isGetCollectAct1stFrame();
}

bool Presentation::isCollectActRankFrame(int kind, int index) { return kind == kHeadFrameEvent && index == 0; }

void Presentation::refreshFrameRankSp(Node* frame, int kind, int index, int rank) {
    if (!frame) return;
    // Clears the old mark first, so repeated calls don't pile up. A rank below 1 or another frame
    // ends with no mark.
    frame->removeAllChildren();
    if (rank >= 1 && isCollectActRankFrame(kind, index)) addFrameRankSp(frame, rank);
}

void Presentation::addFrameRankSp(Node* frame, int rank) {
    auto* mark = frame->add(Sprite::create("UI/head/rankYuan.png"), {.at = frame->point(0.9f, 0.2f) + Vec2{-12, 1}});
    auto* number = UIResMgr::creatLabel(std::to_string(rank), 36, {249, 216, 85});
    number->setOutline({131, 37, 0}, 2);
    mark->add(number, {.at = mark->centre() + Vec2{0, 1}});
}

std::string Presentation::getMatchCollectionPath(int matchId, int level) {
    return badgePath(badgeFolder(matchId, level), level);
}

// Asks for the level 1 badge, since the choice of folder can depend on which pictures exist.
int Presentation::getMatchCollectionResIdx(int matchId) { return badgeFolder(matchId, 1); }
