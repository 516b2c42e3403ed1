/*
 * Builds the avatars, medals, labels and touch areas that the leaderboard screens put together.
 * Pictures that may be absent go through one cached lookup that swaps in a fallback, and names
 * pass through a helper that fills in a blank one for the player. The podium labels share one
 * width limit, so long names and scores stay within it.
 */
#include "game/UI/events/leaderboard/LeaderboardParts.h"

#include "common/Kit.h"

namespace leaderboard {

namespace {

constexpr float kPodiumTextWidth = 160;

}  // namespace

const std::string& resolveResPathCached(const std::string& path, const std::string& fallback) {
    // Keyed by `path` alone, so the fallback of the first call holds for later calls with the same
    // path. Entries are not erased and map nodes do not move, so the returned references stay
    // valid.
    static std::map<std::string, std::string> resolved;
    const auto [entry, isNew] = resolved.try_emplace(path, path);
    if (isNew && !Files::exists(path)) entry->second = fallback;
    return entry->second;
}

std::string playerName() {
    const std::string name = GameDataService::getGameInstance()->getPlayerName();
    return name.empty() ? localized("rank_name") : name;
}

std::string shownName(const Contestant& entry) {
    // Only the player's blank name is replaced; another contestant's stays blank.
    return entry.is_me && entry.nick_name.empty() ? localized("rank_name") : entry.nick_name;
}

bool Avatar::init(const Contestant& entry) {
    // The frame must exist before `show`, which sets its picture without a check.
    m_headFrameSprite = add(Sprite::create());
    show(entry);
    return true;
}

void Avatar::show(const Contestant& entry) {
    // Start values give a defined picture even if the lookups below leave them untouched.
    HeadSignType signKind = kHeadSignBasic;
    HeadFrameType frameKind = kHeadFrameBasic;
    int sign = 0, frame = 0;
    QHUtilities::getHeadSignType(entry.picture_Id, signKind, sign);
    QHUtilities::getHeadFrameType(entry.headFrame_Id, frameKind, frame);
    setPicture(resolveResPathCached(fmt::format("UI/head/sign/{0}/{1}.png", static_cast<int>(signKind), sign),
                                    "UI/head/sign/0/0.png"));
    m_headFrameSprite->setPicture(resolveResPathCached(
        fmt::format("UI/head/frame/{0}/{1}.png", static_cast<int>(frameKind), frame), "UI/head/frame/0/0.png"));
    // Placed after the head's picture is set, because the centre depends on that picture's size.
    m_headFrameSprite->setPosition(centre() + Vec2{1, -1});
    QHUtilities::refreshFrameRankSp(m_headFrameSprite, frameKind, frame, entry.collectActFrameRankCount);
}

Label* makePlaceNumber(int place, float width) {
    return UIResMgr::creatTTFLabel(std::to_string(place), 36, white_color, width, 0, true, {black_color, 2});
}

Sprite* makePodiumMedal(const std::string& picture, int place) {
    auto* medal = Sprite::create(picture);
    medal->setScale(kMedalScale);
    // The number is a child of the shrunken medal, so its offset and scale are divided by 0.45 to
    // cancel that. An offset of 10 becomes about 22.2 inside the medal and shows as 10 again, and
    // the text keeps its full size.
    medal->add(makePlaceNumber(place), {.at = medal->centre() + kMedalDisc / kMedalScale, .scale = 1 / kMedalScale});
    return medal;
}

Label* makePodiumName(const Contestant& entry, Color color, Outline outline) {
    auto* name = UIResMgr::creatSystemLabel(shownName(entry), 32, color, outline, Shadow{shadow_color, {0, -1}});
    // One line that shrinks to 160 points instead of wrapping.
    name->setBox({.size = {kPodiumTextWidth, 0}, .align = Align::Centre, .wrap = false, .shrink = true});
    return name;
}

Label* makePodiumScore(const Contestant& entry, Outline outline) {
    auto* score =
        UIResMgr::creatStringLabel(QHUtilities::getScoreString(entry.totle_score, false), 36, 0, white_color, outline);
    QHUtils::ScaleLabel(score, kPodiumTextWidth);
    return score;
}

QHLockCtlButton* makeHitArea(Size size, Callback tapped) {
    // The slice gets no picture, so the area is touchable without being drawn, and its size has to
    // be set by hand.
    auto* area = QHLockCtlButton::createLockItem(NineSlice::create(), std::move(tapped));
    area->setContentSize(size);
    area->setZoomOnTouch(false);
    return area;
}

}  // namespace leaderboard
