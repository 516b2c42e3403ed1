// The shown month: its days, the start button, and the slide to another month.
#include "analytics/TAData.h"
#include "common/Kit.h"
#include "game/UI/daily/ChallengeData.h"
#include "game/UI/daily/UI_DailyChallengeScene.h"
#include "game/scene/GameDelegate.h"

namespace {

constexpr float kColumnStep = 90;

}  // namespace

// Brings the whole page in line with m_offset. An arrow is hidden once its end of the range is
// reached, which keeps the offset between kEarliestOffset and 0.
void UI_DailyChallengeScene::refreshInsetUI() {
    m_leftArrow->setVisible(m_offset > ChallengeCalendar::kEarliestOffset);
    m_rightArrow->setVisible(m_offset < 0);
    refreshCalendarUI();
    m_trophy->setPicture(trophyPicture(shownMonth().month));
}

void UI_DailyChallengeScene::refreshCalendarUI() {
    const ChallengeMonth month = shownMonth();
    m_panel->removeAllChildren();
    // Cleared together with the panel, because its entries point at the children just removed.
    m_days.clear();
    addWeekdays();
    // Must be set before the loop, as addDay compares each day with it to decide whose ring is
    // visible.
    m_selectedDay = m_calendar.defaultDay(m_offset);
    int won = 0;
    for (int day = 1; day <= month.dayCount(); ++day) {
        addDay(day);
        won += month.isWon(day);
    }
    m_progressLabel->setText(fmt::format("{}/{}", won, month.dayCount()));
    refreshDateUI(m_selectedDay);
}

void UI_DailyChallengeScene::addWeekdays() {
    const auto names = plinvo::StringUtil::split(localized("calendar_weekdays"), ",");
    // The limit of 7 keeps a longer translated list inside the grid, and a shorter one just leaves
    // columns without a name. Columns 0 and 6 are the weekend, so the week starts on Sunday.
    for (int column = 0; column < std::min<int>(7, std::ssize(names)); ++column) {
        const bool weekend = column == 0 || column == 6;
        m_panel->add(UIResMgr::creatLabel(names[column], 28, weekend ? Color{255, 233, 160} : kWhite, kColumnStep - 10),
                     {.at = m_panel->point(0.5f, 1) + Vec2{kColumnStep * (column - 3), -38}, .name = "weekday"});
    }
}

// Has to be called for day 1 upwards without gaps, since the cell is appended to m_days and later
// looked up as day - 1.
void UI_DailyChallengeScene::addDay(int day) {
    const bool playable = day <= m_calendar.lastPlayableDay(m_offset);
    const bool marked = playable && shownMonth().isWon(day);
    const auto [row, column] = shownMonth().placeOf(day);
    // Column 3 is the middle one. Row 2, column 5 gives x = 90 * 2 = 180 right of the middle and y
    // = -130 - 142 = -272 from the panel's top.
    const Vec2 at = m_panel->point(0.5f, 1) + Vec2{kColumnStep * (column - 3), -130 - 71 * row};

    auto* button = Button::create(playable ? "UI/challenge/rilik1.png" : "UI/challenge/rilik.png",
                                  [this, day] { toChooseWeekItem(day); });
    m_panel->add(button, {.at = at, .z = 2, .tag = day, .name = fmt::format("day{}", day)});
    button->setEnabled(playable);
    const Placement onButton{.at = button->centre(), .z = 3};

    auto* ring = button->add(Skeleton::create("spines/spine_quanquan.skel", "spines/spine_quanquan.atlas"), onButton);
    ring->play("open");
    ring->setVisible(day == m_selectedDay);

    auto* number = UIResMgr::creatLabel(std::to_string(day), 28, playable ? Color{131, 71, 48} : Color{200, 168, 134});
    playable ? button->add(number, onButton) : m_panel->add(number, {.at = at, .z = 3});
    // The number and the win mark share one place, so exactly one of them is shown; markWonDay
    // keeps to the same rule.
    number->setVisible(!marked);
    auto* winMark = button->add(Sprite::create(kWinMark), onButton);
    winMark->setVisible(marked);
    m_days.push_back({ring, number, winMark});
}

void UI_DailyChallengeScene::refreshDateUI(int day) {
    const ChallengeMonth month = shownMonth();
    const bool won = month.isWon(day);
    m_selectedDay = day;
    m_dateLabel->setText(fmt::format("{}/{}/{}", month.year, month.month, day));

    // The start button is built anew for each selection, because its look and caption depend on
    // whether that day is won.
    m_startBar->removeAllChildren();
    auto* start = m_startBar->add(
        Button::create(won ? UI_SETTING_BUTTON_HUANG : UI_SETTING_BUTTON_GREEN, [this] { toStartGame(); }),
        {.at = m_startBar->centre() - Vec2{0, 18}, .z = 2});
    addCaption(start, won ? "button_replay" : "button_go", {.fontSize = 50});
}

void UI_DailyChallengeScene::toChooseWeekItem(int day) {
    QHUtilities::playEffect("sound/mrtz_day_choose.mp3");
    for (const Day& other : m_days) other.ring->setVisible(false);
    Skeleton* ring = m_days[day - 1].ring;
    ring->setVisible(true);
    ring->play("open");
    refreshDateUI(day);
}

void UI_DailyChallengeScene::toStartGame() {
    QHUtilities::showTransparentMask(0.5f);
    TAData::SendEventButton(TaEventBtnType::ChallengePlay);
    // The game's date is passed through these static fields, so they must be filled before
    // GoToGame.
    GameDelegate::challengeYear = shownMonth().year;
    GameDelegate::challengeMonth = shownMonth().month;
    GameDelegate::challengeDay = m_selectedDay;
    QHUtilities::GoToGame();
}

void UI_DailyChallengeScene::toChangeMonth(int step) { switchMonth(m_offset + step); }

// Copies the old month into the spare nodes and a second trophy before refreshInsetUI overwrites
// the originals. Both months then exist side by side and can slide together.
void UI_DailyChallengeScene::switchMonth(int offset) {
    QHUtilities::cloneChildrenToParent(m_panel, m_sparePanel);
    QHUtilities::cloneChildrenToParent(m_startBar, m_spareBar);
    m_sparePanel->setVisible(true);
    m_spareBar->setVisible(true);
    m_startBar->setVisible(false);
    auto* oldTrophy = m_trophy->getParent()->add(Sprite::create(m_trophy->getTexture()),
                                                 {.at = m_trophyPlace, .z = 1, .anchor = anchor::kBottom});

    // Stores the new offset and compares it with the old one: going from -1 to -2 is backward.
    const bool backward = offset < std::exchange(m_offset, offset);
    refreshInsetUI();
    playDateSwitchAnim(oldTrophy, backward);
}

void UI_DailyChallengeScene::playDateSwitchAnim(Sprite* oldTrophy, bool backward) {
    // The mask outlasts the longest movement, the new trophy's scaling of 1/3 + 7/30 s, about 0.57
    // s.
    QHUtilities::showTransparentMask(0.6f);
    // Going backward moves everything to the right, so the earlier month comes in from the left;
    // going forward mirrors this.
    const Vec2 way{backward ? 1 : -1, 0};
    oldTrophy->run(sequence(spawn(moveBy(0.5f, way * 100), fadeOut(0.5f), scaleTo(0.5f, 0.75f)), removeSelf()));

    m_trophy->setPosition(m_trophyPlace - way * 100);
    m_trophy->setScale(0.85f);
    m_trophy->setOpacity(0);
    m_trophy->run(spawn(sequence(scaleTo(1 / 3.0f, 1.05f), scaleTo(7 / 30.0f, 1)), fadeIn(11 / 30.0f),
                        moveTo(0.5f, m_trophyPlace)));

    const Vec2 slide = way * m_panel->width();
    // Both panels get a fixed starting place because moveBy is relative. With a width of 630,
    // going backward, the new panel starts 630 left of m_panelPlace and ends exactly on it, while
    // the spare leaves to the right.
    m_sparePanel->setPosition(m_panelPlace);
    m_sparePanel->run(sequence(moveBy(0.4f, slide), hide(), call([this] { m_spareBar->setVisible(false); })));
    m_panel->setPosition(m_panelPlace - slide);
    // The real start bar, hidden by switchMonth, returns as the slide ends, when the spare one is
    // hidden.
    m_panel->run(sequence(moveBy(0.4f, slide), call([this] { m_startBar->setVisible(true); })));
}
