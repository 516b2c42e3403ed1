// After a day is won for the first time: its mark flies in, or the month's trophy is shown.
#include "common/Kit.h"
#include "data/StatisticsMgr.h"
#include "game/UI/daily/ChallengeData.h"
#include "game/UI/daily/UI_DailyChallengeScene.h"
#include "game/UI/hall/HallParts.h"
#include "game/UI/hall/UI_HallScene.h"

void UI_DailyChallengeScene::celebrate() {
    // The page is about to leave this month, so no day in it should still look selected.
    if (checkCanPlaySwitchAnim())
        for (const Day& day : m_days) day.ring->setVisible(false);
    const ChallengeMonth month = shownMonth();
    // While the month has days left to win the mark flies to its cell; the win that completes it
    // shows the trophy instead.
    StatisticsMgr::getChallengeCount(month.year, month.month) < month.dayCount() ? flyToDayLable() : showFlyCupAnim();
}

// True when the shown month has no open day left but another month does. endShow relies on this
// check before it dereferences latestOpenMonth.
bool UI_DailyChallengeScene::checkCanPlaySwitchAnim() const {
    return !m_calendar.latestOpenDay(m_offset) && m_calendar.latestOpenMonth();
}

// Must be paired with endShow, which removes both nodes and lifts the top mask again.
void UI_DailyChallengeScene::beginShow() {
    m_holder = add(Node::create(), {.at = centre(), .z = 3});
    m_shade = QHUtilities::AddSemiBlackBg(this);
    m_shade->setZ(2);
    m_shade->add(QHUI::QHPopLayer::createBlocker());
    hall::setTopMask(true);
}

void UI_DailyChallengeScene::endShow() {
    m_holder->removeFromParent();
    m_shade->removeFromParent();
    hall::setTopMask(false);
    if (checkCanPlaySwitchAnim()) switchMonth(*m_calendar.latestOpenMonth());
}

void UI_DailyChallengeScene::markWonDay(bool marked) {
    // A won day of 0, or one outside the shown month, has no cell to change.
    if (m_wonDay < 1 || m_wonDay > std::ssize(m_days)) return;
    m_days[m_wonDay - 1].winMark->setVisible(marked);
    m_days[m_wonDay - 1].number->setVisible(!marked);
}

void UI_DailyChallengeScene::flyToDayLable() {
    markWonDay(false);
    beginShow();
    // Keeps the shade in place for its blocker, but without darkening the calendar the mark flies
    // over.
    m_shade->setOpacity(0);

    const bool hasMark = m_wonDay >= 1 && m_wonDay <= std::ssize(m_days);
    const Vec2 target = hasMark ? toLocal(m_days[m_wonDay - 1].winMark->worldPosition()) : centre();
    // The arc grows with the height of the target: 200 above the middle gives 75 + 60 = 135, and
    // 160 below it gives 0.
    const Action jump = jumpTo(0.6f, target, (target.y - centre().y) * 0.375f + 60, 1);
    add(Sprite::create(kWinMark), {.at = centre(), .z = 3, .scale = 0})
        ->run(sequence(delay(0.02f), scaleTo(0.3f, 1.8f), delay(0.1f), spawn(jump, scaleTo(0.6f, 1)),
                       call([this] { flyToDayLableCallBack(); }), removeSelf()));
}

void UI_DailyChallengeScene::flyToDayLableCallBack() {
    // Comes before endShow, which may switch months and rebuild m_days.
    markWonDay(true);
    scheduleGuide(0.1f, 0.5f);
    endShow();
}

void UI_DailyChallengeScene::showFlyCupAnim() {
    beginShow();
    auto* glow =
        m_holder->add(Skeleton::create("spines/spine_zhanshi.skel", "spines/spine_zhanshi.atlas"), {.scale = 0.2f});
    glow->loop("idle");
    glow->setOpacity(0);
    glow->run(spawn(fadeIn(1), easeOut(scaleTo(1, 1), 1.5f)));
    // The trophy grows for 1 s and stays for 3 s, then its sequence ends the show. Being children
    // of m_holder, it and the glow are removed together.
    m_holder->add(Sprite::create(trophyPicture(shownMonth().month)), {.scale = 0.2f, .name = "wonTrophy"})
        ->run(sequence(easeOut(scaleTo(1, 2), 1.5f), delay(3), call([this] { flyCupAnimFinishCallBack(); })));

    // Recorded and announced as the show starts, so the red dot and main page do not wait for the
    // animation.
    GameDataService::getGameInstance()->setIsGetOneCup(true);
    Notifications::post("NOTIFICATION_COLLECTION_RED_DOT");
    Notifications::post("EVENT_REFRESH_MAIN_PAGE_CHALLENGE_DATA");
}

void UI_DailyChallengeScene::flyCupAnimFinishCallBack() { endShow(); }
