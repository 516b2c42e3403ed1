/*
 * Builds one dialog for both kinds of event and lets showEvent fill in the picture, name and time
 * from whichever calendar is given. Both buttons first lock the dialog, then report the choice to
 * analytics and start the closing. They differ in how the hall goes on: closing, or joining the
 * postcard event, asks for the next pop-up here, while joining a match leaves that to the
 * leaderboard.
 */
#include "game/UI/events/UI_ActivityOpenDialog.h"

#include "analytics/TAData.h"
#include "common/Kit.h"
#include "game/UI/events/EventParts.h"
#include "game/UI/events/UI_MatchDialog.h"
#include "game/UI/hall/HallParts.h"
#include "game/events/ActivityManager.h"
#include "game/events/MatchManager.h"

namespace {

constexpr float kTextWidth = 560;

}  // namespace

bool UI_ActivityOpenDialog::init(EActivityOpenType type) {
    m_isMatch = type == EActivityOpenType::Match;
    QHUtilities::playEffect("sound/popDialog.mp3");
    addModalBackdrop(this);
    auto* frame = add(makeDialogFrame({.title = "newEventTitle", .onClose = [this] { toCloseMenuItem(); }}));
    // The close button belongs to the ready-made frame, so it is fetched by name; lockButtons
    // needs the pointer.
    m_closeButton = frame->getChildByName<Button>("close");

    m_innerFrame = frame->add(NineSlice::create(UI_RES_DIALOG_INNER_FRAME, {645, 421}),
                              {.at = frame->point(0.5f, 0.85f), .anchor = Vec2{0.5f, 1}});
    auto* pictureFrame =
        m_innerFrame->add(Sprite::create("UI/activity/open/topXiangKuang.png"), {.at = m_innerFrame->centre(), .z = 2});
    // The label must exist before showEvent runs, which writes the time into it.
    m_timeLabel = addClockPlate(pictureFrame, pictureFrame->point(0.52f, 0.09f), 40);

    const float middle = m_innerFrame->width() / 2;
    m_innerFrame->add(UIResMgr::creatLabel("newEventTips", 30, kEventTipColor, kTextWidth), {.at = Vec2{middle, -110}});
    m_joinButton =
        m_innerFrame->add(makeEventButton("joinBtn", [this] { toDoneMenuItem(); }), {.at = Vec2{middle, -220}});

    // Comes after the frame, the clock and the button, since showEvent adds to m_innerFrame and
    // m_timeLabel.
    if (m_isMatch) {
        initMatchOpenInfo();
    } else {
        initActivityOpenInfo();
    }
    QHUtilities::DoPopDialogAnim(this);
    return true;
}

void UI_ActivityOpenDialog::initActivityOpenInfo() {
    const auto& calendar = *ActivityManager::instance();
    // Takes the first postcard from the four-tab folder whatever the A/B test says, and enlarges
    // it to 1.6 times its size.
    showEvent(calendar, postcardPath(calendar.getResId(), 1, true), 1.6f);
}

void UI_ActivityOpenDialog::initMatchOpenInfo() {
    showEvent(*MatchManager::instance(), "UI/activity/open/matchDisplay.png", 1);
}

void UI_ActivityOpenDialog::showEvent(const EventCalendar& calendar, const std::string& picture, float scale) {
    m_innerFrame->add(Sprite::create(picture), {.at = m_innerFrame->centre(), .scale = scale});
    m_innerFrame->add(UIResMgr::creatLabel(calendar.getActivityName(calendar.getID()), 42, title_color_1, kTextWidth),
                      {.at = Vec2{m_innerFrame->width() / 2, -50}, .name = "eventName"});
    // The time is written once; this dialog has no update, so the text stands still while it is
    // open.
    m_timeLabel->setText(ActivityManager::GetActivityTimeString(static_cast<long>(calendar.getNowActivityLeftTime())));
}

// Runs first in both button handlers. Without it a second tap during the closing animation would
// send the analytics again and ask the hall for one more pop-up.
void UI_ActivityOpenDialog::lockButtons() {
    m_closeButton->setEnabled(false);
    m_joinButton->setEnabled(false);
    playCloseSound();
    QHUtilities::showTransparentMask(0.5f);
}

void UI_ActivityOpenDialog::toCloseMenuItem() {
    lockButtons();
    // Sent for both kinds of event; the next call adds the one that tells a match from a postcard
    // event.
    TAData::SendEventButton(TaEventBtnType::JourneyOpenClose);
    TAData::SendEventButton(m_isMatch ? TaEventBtnType::LeagueOpenClose : TaEventBtnType::ActivityOpenClose);
    removeSp();
    Notifications::post("EVENT_PROCESS_HALL_NEXT_POP");
}

void UI_ActivityOpenDialog::toDoneMenuItem() {
    lockButtons();
    TAData::SendEventButton(TaEventBtnType::JourneyOpenJoin);
    if (m_isMatch) {
        // The leaderboard lets the hall's pop-ups go on when it closes.
        showOverScene(UI_MatchDialog::create(E_MatchOpenType::FromHall));
        TAData::SendEventButton(TaEventBtnType::LeagueOpenJoin);
        // Leaves before the posts below, which switch the hall to the postcards and call up its
        // next pop-up.
        return removeSp();
    }
    // The order matters to the listeners: first the hall changes its tab, then the jump is
    // announced, and the next pop-up is asked for last, once this dialog has begun to close.
    Notifications::post("EVENT_CHANGE_HALL_TAP", hall::kPostcardTab);
    Notifications::post("NOTIFICATION_ACTIVITY_OPEN_JUMP_POSTCARD", true);
    TAData::SendEventButton(TaEventBtnType::ActivityOpenJoin);
    removeSp();
    Notifications::post("EVENT_PROCESS_HALL_NEXT_POP");
}

void UI_ActivityOpenDialog::removeSp() { QHUtilities::DoCloseDialogAnim(this); }
