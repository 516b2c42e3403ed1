/*
 * Invites the player to the contest with a themed picture and a clock that runs down on frame
 * time. The dialog ends in one of three ways: the player joins, closes it, or the time runs out.
 * Each way goes through removeSp, which stops the clock, starts the closing and has the hall
 * refresh its contest information. Joining opens the leaderboard, while the other two ask the hall
 * for its next pop-up.
 */
#include "game/UI/events/UI_CollectActOpenDialog.h"

#include "analytics/TAData.h"
#include "common/Kit.h"
#include "game/UI/events/EventParts.h"
#include "game/UI/events/UI_CollectActRankDialog.h"
#include "game/UI/events/leaderboard/ContestParts.h"
#include "game/events/CollectActConfigManager.h"

namespace {

CollectActConfigManager& contest() { return *CollectActConfigManager::instance(); }

}  // namespace

UI_CollectActOpenDialog::~UI_CollectActOpenDialog() {
    // A newer dialog may already have put itself here; the test keeps the older one from clearing
    // that pointer when it is destroyed.
    if (instance == this) instance = nullptr;
}

bool UI_CollectActOpenDialog::init(int openKind) {
    QHUtilities::playEffect("sound/popDialog.mp3");
    m_openKind = openKind != 0;
    // The time is read once and then counted down locally, so it must be set before
    // refreshTimeLabel writes it and before updates begin.
    m_countdown.leftSeconds = static_cast<int>(contest().getCollectActLeftTime());
    addModalBackdrop(this);

    auto* frame = add(makeDialogFrame({.onClose = [this] { toCloseMenuItem(); }}));
    frame->add(makeTitle(contest().getCollectActThemeKey(), frame->width() * 0.45f), {.at = frame->point(0.5f, 0.95f)});
    auto* inner = frame->add(Node::create(), {.at = frame->point(0.5f, 0.865f), .anchor = anchor::kTop});
    // A plain node has no size of its own. It needs one before addShowcase and the lines below
    // place children by its width and height.
    inner->setContentSize({645, 421});
    addShowcase(inner, frame->width() * 0.7f);
    inner->add(makeParagraph("collect_rank_open_content2", 36, {181, 125, 87}, {frame->width() * 0.85f, 100}),
               {.at = Vec2{inner->width() / 2, -70}});
    inner->add(makeEventButton("button_ok", [this] { toDoneMenuItem(); }), {.at = Vec2{inner->width() / 2, -205}});

    refreshTimeLabel();
    scheduleUpdate();
    QHUtilities::DoPopDialogAnim(this);
    return true;
}

void UI_CollectActOpenDialog::addShowcase(Node* innerFrame, float textWidth) {
    auto* picture = innerFrame->add(Sprite::create("UI/activity/collectAct/open/innerBg.png"),
                                    {.at = innerFrame->point(0.5f, 1), .anchor = anchor::kTop});
    auto* pedestal =
        picture->add(Sprite::create("UI/activity/collectAct/open/taizi.png"), {.at = picture->point(0.5f, 0.43f)});
    // Makes the pedestal's image transparent but keeps the node, which still carries and positions
    // the key and the clock plate.
    pedestal->setOpacity(0);

    // The skeleton for resource id 3 sits 15 lower than the others.
    auto* icon =
        pedestal->add(leaderboard::makeContestSkeleton("yaoshi_icon", 1.8f),
                      {.at = pedestal->point(0.5f, 1) - Vec2{0, contest().getCurCollectActResId() == 3 ? 15 : 0}});
    icon->loop(contest().getCollectActThemeIdleName());
    // Applies the first pose of the idle animation now instead of waiting for the next frame.
    icon->update(0);

    auto* plate = pedestal->add(Sprite::create("UI/activity/collectAct/open/daojishi.png"),
                                {.at = pedestal->point(0.52f, 0.38f), .anchor = anchor::kTop});
    // Passing a width makes addClockFace use 80% of the plate instead of working out the room
    // beside the clock.
    m_timeLabel = addClockFace(plate, 40, -3, plate->width() * 0.8f);
    picture->add(makeParagraph(contest().getCollectActOpenDesc(), 40, title_color_1, {textWidth, 84}),
                 {.at = Vec2{picture->width() / 2, 70}});
}

void UI_CollectActOpenDialog::refreshTimeLabel() {
    m_timeLabel->setText(contest().getCollectActTimeString(m_countdown.leftSeconds));
}

void UI_CollectActOpenDialog::update(float dt) {
    // The countdown stops ticking at 0, so the closing below runs on the step from 1 to 0 and is
    // not repeated on later frames.
    if (!m_countdown.tick(dt)) return;
    refreshTimeLabel();
    if (m_countdown.leftSeconds > 0) return;
    removeSp();
    Notifications::post("EVENT_PROCESS_HALL_NEXT_POP");
}

void UI_CollectActOpenDialog::toDoneMenuItem() {
    // Saved before the leaderboard is created: its init reads this flag, and would otherwise take
    // the visit for a first one and set the flag itself. That path does not raise the joined
    // count, which is done here.
    contest().setJoinedCollectAct(contest().getCurCollectActId(), true);
    contest().setJoinedCollectActCount(contest().getJoinedCollectActCount() + 1);
    recordChoice(true);
    // The next pop-up is not asked for here, because the leaderboard now takes the screen.
    showOverScene(UI_CollectActRankDialog::create(E_CollectActOpenType::FromHall));
    removeSp();
}

void UI_CollectActOpenDialog::toCloseMenuItem() {
    recordChoice(false);
    removeSp();
    Notifications::post("EVENT_PROCESS_HALL_NEXT_POP");
}

// Also plays the closing sound, so a dialog that closes on time-out is silent and reports no
// choice.
void UI_CollectActOpenDialog::recordChoice(bool joined) const {
    playCloseSound();
    TAData::SendEventCollectActOpen(m_openKind, joined, contest().getCurCollectActResId());
}

void UI_CollectActOpenDialog::removeSp() {
    // Neither the buttons nor the countdown may close it a second time.
    QHUtilities::showTransparentMask(0.5f);
    // Without this the clock could reach 0 during the closing animation and close the dialog
    // again.
    unscheduleUpdate();
    QHUtilities::DoCloseDialogAnim(this);
    Notifications::post("EVENT_REFRESH_HALL_COLLECT_ACT_INFO");
}
