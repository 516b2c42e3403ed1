/*
 * Builds the ranking of a match event and, once the list has loaded, carries the player's row from
 * the place last shown to the present one. intData reads the rows and the stored place, init lays
 * out the screen, and the later loading of the list calls refreshUI, which starts the travel
 * unless a guide is pending; closing the guide calls it again. m_shownOrder and m_selfOrder hold
 * the two places, both counted from 1, and a difference between them is what starts the travel.
 * The stored place is brought up to date as soon as the travel has been set going.
 */
#include "game/UI/events/UI_MatchDialog.h"

#include "common/Kit.h"
#include "game/UI/events/UI_MatchTableViewCell.h"
#include "game/UI/profile/UI_TipsDialog.h"
#include "game/events/EventCalendar.h"
#include "game/events/MatchGameManager.h"
#include "rules/Player.h"

using namespace leaderboard;

namespace {

// Stands in for the shown place when none is stored and no row has a zero score, and bounds the
// places that getMoveCellPos accepts.
constexpr int kLastPlace = 100;
constexpr auto kByTotal = MatchSortType::TotalScore;

MatchGameManager& board() { return *MatchGameManager::getInstance(); }

}  // namespace

bool UI_MatchDialog::init(E_MatchOpenType type) {
    const EventCalendar& calendar = *EventCalendar::ofMatches();
    m_activityId = calendar.getID();
    addBackdrop(type == E_MatchOpenType::AfterGame, "UI/activity/match/bg_new.png");

    // Has to precede the layout: addListArea reads m_selfOrder to decide whether the player's own
    // bar shows.
    intData();
    // Someone who joins just now has no earlier place to move from.
    if (!rules::player().getIsJoinMatchGame(m_activityId) && m_shownOrder != m_selfOrder) {
        storeShownPlace();
        // Read again because storeShownPlace changes only m_shownOrder, while m_initialRow is
        // worked out in intData.
        intData();
    }
    // Set only after the check above, which would otherwise take a newcomer for someone who had
    // already joined.
    rules::player().setJoinMatchGame(m_activityId, true);
    // Only a match whose start was seen is settled after ending while the game is closed, and joining skips that
    // notice.
    if (calendar.getIsOpen()) calendar.saveStartTips(true);

    initTopBaseUI();
    m_titleSprite->setOpacity(0);
    setTitle(UIResMgr::creatTTFLabel(calendar.getActivityName(m_activityId), 60, {251, 214, 156}, 520, 0, true,
                                     {{57, 19, 8}, 3}));
    addCountdown(calendar.getNowActivityLeftTime());
    initTopThreeUI();
    // The list hangs from the lower edge of the first flag, so initTopThreeUI must have run.
    addListArea(m_podiums[0]->boundingBox().y + 120,
                {.ownBar = UI_MatchTableViewCell::kOwnBar, .rowY = 25, .pinSlack = kRowSize.height, .shadeSlack = 25});

    // Comes before open, so that m_isGuidePending is already set when the list loads and refreshUI
    // asks for it.
    if (!rules::player().getFirstShowActionGuide(static_cast<int>(TipsType::Rank))) scheduleGuide();
    observe("EVENT_ACTIVITY_END", [this] { activityEndTip(); });
    observe("EVENT_MATCH_TIPS_CLOSE", [this] { onCloseTipsEvent(); });
    open(155, 270);
    return true;
}

// Numbers the rows from 1 in the order the board returns them. A stored place of 0 counts as none,
// and the first row with a score of 0 takes its part. With scores 30, 12, 0, 0 and nothing stored,
// the travel starts from place 3.
void UI_MatchDialog::intData() {
    m_rankList = board().getPlayerDatas(kByTotal);
    m_shownOrder = board().getSelfMatchGameOrder(kByTotal);
    for (int place = 0; MatchPlayerData & entry : m_rankList) {
        entry.rank = ++place;
        if (m_shownOrder == 0 && entry.totle_score == 0) m_shownOrder = place;
        if (!entry.is_me) continue;
        // Done before the copy below, so that m_selfData also carries the current name and
        // picture.
        dressAsPlayer(entry);
        m_selfOrder = place;
        m_selfData = entry;
    }
    if (m_shownOrder == 0) m_shownOrder = kLastPlace;
    m_initialRow = m_shownOrder - 1;
}

// The board gets the new place before the notice goes out, so that whoever answers the notice can
// already read it.
void UI_MatchDialog::storeShownPlace() {
    m_shownOrder = m_selfOrder;
    board().setSelfMatchGameOrder(m_selfOrder, kByTotal);
    Notifications::post("EVENT_REFRESH_HALL_MATCH_RANK");
}

void UI_MatchDialog::initTopThreeUI() {
    const auto hang = [this](int place, float shift, float drop) {
        return add(Sprite::create(fmt::format("UI/activity/match/qizi_{}.png", place)),
                   {.at = Vec2{kSizeDevice.width / 2 + shift, m_topY - drop}, .anchor = anchor::kTop});
    };
    // The side flags hang 40 less than the first flag's width from the middle. With flags 200
    // wide, the centres are 160 apart and the edges overlap by 40.
    auto* first = hang(1, 0, 145);
    m_podiums = {first, hang(2, 40 - first->width(), 185), hang(3, first->width() - 40, 185)};
}

void UI_MatchDialog::createTopPlayerInfo(Sprite* flag, int index) {
    constexpr Color kNameColors[] = {{255, 239, 115}, {232, 247, 255}, {168, 237, 160}};
    const MatchPlayerData& entry = m_rankList[index];
    const int place = index + 1;
    flag->add(Avatar::create(entry), {.at = flag->point(0.5f, 0.75f), .scale = place == 1 ? 1 : 0.9f});
    flag->add(makePodiumName(entry, kNameColors[index], {outline_color, 2}), {.at = flag->centre()});
    auto* plate = flag->add(Sprite::create(fmt::format("UI/activity/match/topScoreDi{}.png", place)),
                            {.at = flag->point(0.5f, 0.4f) - Vec2{0, 4}});
    plate->add(makePodiumScore(entry), {.at = plate->centre()});
    flag->add(makePodiumMedal(QHUtilities::getMatchCollectionPath(m_activityId, place), place),
              {.at = flag->point(0.5f, 0.18f)});
}

LeaderboardRow* UI_MatchDialog::createRow(int index) const { return UI_MatchTableViewCell::create(index); }
std::string UI_MatchDialog::timeText(int seconds) const { return EventCalendar::GetActivityTimeString(seconds); }
Node* UI_MatchDialog::createGuide() const { return UI_TipsDialog::create(TipsType::Rank); }
void UI_MatchDialog::resumeGame() { Notifications::post("GAME_MATCH_DIALOG_CLOSED"); }

void UI_MatchDialog::didTouchRow(LeaderboardRow& row) {
    if (row.isPlayer()) openProfile();
}

void UI_MatchDialog::didGoBack() {
    Notifications::post("EVENT_MATCHCLOSE");
    Notifications::post("EVENT_REFRESH_HALL_MATCH_RANK");
    Notifications::post("EVENT_SHOW_HALL_ENTER_ANIM");
}

// Ends a travel in progress rather than restarting it: the list is loaded afresh and the same
// closing step runs that a completed travel ends with.
void UI_MatchDialog::chooseScore(MatchSortType sort) {
    m_sortType = sort;
    playButtonSound();
    m_isRankMoving = false;
    loadScrollView();
    finishRankChangeAnim(m_selfOrder);
}

void UI_MatchDialog::activityEndTip() {
    QHUtilities::DoCloseDialogAnim(this);
    if (m_afterGame) handBackToGame();
}

void UI_MatchDialog::onCloseTipsEvent() {
    m_isGuidePending = false;
    refreshUI();
}

// The moving flag is raised even while a guide holds the travel back. The place is stored last,
// because storing overwrites m_shownOrder, which createActionCell needs as its starting point.
void UI_MatchDialog::refreshUI() {
    if (m_shownOrder == m_selfOrder) return;
    m_isRankMoving = true;
    if (m_isGuidePending) return;
    createActionCell(m_shownOrder, m_selfOrder);
    pinOwnRow(false);
    storeShownPlace();
}

void UI_MatchDialog::createActionCell(int from, int to) {
    // With no row built at the old place there is nothing to lift, so the list goes to the new
    // place without a travel.
    const LeaderboardRow* oldRow = rowOf(from);
    if (!oldRow) {
        m_isRankMoving = false;
        return showRowOf(to, true);
    }
    const Vec2 start = m_tableContainer->toLocal(oldRow->worldPosition()) + kRowSize.centre();
    const Vec2 middle = kTableSize.centre(), end = getMoveCellPos(to);
    createMoveCell(to, start);

    const int distance = std::abs(from - to);
    const bool startsOffCentre = std::abs(start.y - middle.y) > 1;
    const bool endsOffCentre = std::abs(end.y - middle.y) > 1 && distance >= 7;
    const float moveDuration = distance < 6 ? 0.5f : distance < 10 ? 1.0f : 1.5f;
    // One step off or onto the centre gets an equal share of the time, and the list scrolls for
    // the rest. From 20 to 10 the distance is 10, so the time is 1.5 s, a step takes 1.5 / 11,
    // about 0.14 s, and the scroll about 1.36 s.
    const float stepDuration = startsOffCentre || endsOffCentre ? moveDuration / static_cast<float>(distance + 1) : 0;
    const float scrollSeconds = moveDuration - stepDuration;

    const Action lift = sequence(delay(0.2f), scaleTo(0.1f, 1.07f));
    // The call that starts the scroll is over at once, so a delay of the same length holds back
    // the steps that follow.
    const Action listScroll =
        sequence(call([=, this] { m_tableView->scrollTo(getCellPos(to - 1), scrollSeconds); }), delay(scrollSeconds));
    // It slides the last few points as it sinks, so that the row does not jump when the list takes it back.
    const Action settle = call([=, this] { m_moveRow->run(moveTo(0.08f, getAccurateMoveCellTargetPos(to))); });
    const Action drop = sequence(delay(0.1f), settle, scaleTo(0.1f, 1));
    const Action toCentre = moveTo(stepDuration, middle), toFinal = moveTo(stepDuration, end);
    m_moveRow->run(sequence(lift, startsOffCentre ? (endsOffCentre ? toCentre : toFinal) : nullptr, listScroll,
                            endsOffCentre ? toFinal : nullptr, drop, call([=, this] { finishRankChangeAnim(to); })));
}

void UI_MatchDialog::createMoveCell(int place, Vec2 at) {
    raisePlate(m_selfData, at, place);
    static_cast<UI_MatchTableViewCell*>(m_moveRowCell.get())->dressForTravel();
    if (m_sortType == MatchSortType::BestScore) m_moveRowCell->showScore(m_selfData.best_score);
}

// Near the ends of the list the row rests off centre, as the list cannot scroll beyond them. Place
// 1 lies two rows above the centre, places 3 and 98 on it, and place 100 two rows below. A place
// outside 1 to 100 gives the zero point.
Vec2 UI_MatchDialog::getMoveCellPos(int place) {
    if (place < 1 || place > kLastPlace) return {};
    const auto rows = [](int count) { return Vec2{0, kRowSize.height * static_cast<float>(count)}; };
    if (place <= 3) return kTableSize.centre() + rows(3 - place);
    if (place >= kLastPlace - 2) return kTableSize.centre() - rows(place - kLastPlace + 2);
    return kTableSize.centre() + Vec2{0, 5};
}
