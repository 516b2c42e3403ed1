/*
 * Copies the event's outcome, builds a pager with dots from it, and then ends the event. When a
 * drag ends, the pager calls checkTableViewPos, which picks a page; scrollToRow moves there and
 * refreshUI lights its dot. Both buttons meet in close, which hands exitFinishCall to the closing
 * animation to tell the rest of the game.
 */
#include "game/UI/events/UI_ActivityEndDialog.h"

#include "common/Kit.h"
#include "game/UI/events/EventParts.h"
#include "game/UI/events/UI_ActivityEndTableViewCell.h"
#include "game/UI/profile/TableCells.h"
#include "game/events/ActivityManager.h"
#include "game/events/PostcardProgress.h"

namespace {

constexpr Size kPageSize{596, 497};
constexpr float kSwipeDistance = 10;

const char* tipsKey(const EventOutcome& outcome, bool allCollected) {
    if (outcome.kind == kMatchEvent) return outcome.placeTier > 0 ? "activity_rank_tips1" : "activity_rank_tips2";
    return allCollected ? "activity_card_tips3" : "activity_card_tips2";
}

}  // namespace

// The base handler is not called, so the scroll that the dialog starts is what decides where the
// pager rests.
void ActivityEndTableView::onTouchEnded(const Touch&) {
    dropTouch();
    if (m_dialog) m_dialog->checkTableViewPos();
}

bool UI_ActivityEndDialog::init(int eventId, EActivityType kind) {
    // This has to come before endActivity below. The pager asks for its pages later, and they read
    // this copy, not the calendar.
    m_outcome = EventOutcome::of(eventId, kind);
    // A match has a cardCount of 0, so it takes the title and the extra line of an event that was
    // not completed.
    const bool allCollected = m_outcome.cardCount == postcards::kCards;

    addModalBackdrop(this);
    auto* frame = add(makeDialogFrame({.title = allCollected ? "activity_title2" : "activity_title3",
                                       .onClose = [this] { toCloseMenuItem(); }}),
                      {.z = 2});
    createTableView(frame->add(NineSlice::create(UI_RES_DIALOG_INNER_FRAME_WHITE_3, kEventPanelSize),
                               {.at = Vec2{frame->width() / 2, 545}}));
    addPageDots(frame);
    addTexts(frame, allCollected);
    frame->add(makeEventButton("button_ok", [this] { toDoneMenuItem(); }), {.at = Vec2{frame->width() / 2, 130}});
    // Needs the dots from addPageDots; it leaves the highlight of page 0 alone visible.
    refreshUI();

    (kind == kMatchEvent ? EventCalendar::ofMatches() : ActivityManager::instance())->endActivity();
    QHUtilities::DoPopDialogAnim(this);
    return true;
}

void UI_ActivityEndDialog::addTexts(Node* frame, bool allCollected) {
    if (!allCollected) {
        frame->add(UIResMgr::creatLabel("activity_timeover", 36, title_color_1, frame->width() * 0.8f),
                   {.at = Vec2{frame->width() * 0.5f, 355}});
    }
    auto* tips =
        UIResMgr::creatLabel(tipsKey(m_outcome, allCollected), 30, kEventTipColor, frame->width() * 0.85f, 100);
    tips->setWrap(true);
    tips->setBalanced(true);
    frame->add(tips, {.at = frame->point(0.5f, 0.28f)});
}

void UI_ActivityEndDialog::addPageDots(Node* frame) {
    const int pages = m_outcome.pageCount();
    for (int page = 0; page < pages; ++page) {
        // Spaces the dots 40 apart around the middle: three pages give -40, 0 and 40, four give
        // -60, -20, 20 and 60.
        const int x = 40 * page - 20 * (pages - 1);
        auto* dot = frame->add(Sprite::create("UI/activity/postcard/yuan.png"),
                               {.at = frame->point(0.5f, 0.46f) + Vec2{static_cast<float>(x), 0}});
        // A lone page hides its dot but still adds it, so m_dotHighlights keeps one entry per
        // page.
        dot->setVisible(pages > 1);
        m_dotHighlights.push_back(dot->add(Sprite::create("UI/activity/postcard/yuan1.png"), {.at = dot->centre()}));
    }
}

void UI_ActivityEndDialog::createTableView(Node* panel) {
    // Takes a spare cell where the table has one, so SetData must replace whatever the cell showed
    // before.
    const auto pageAt = [this](TableView& table, int page) {
        auto* cell = spareOrNewCell<UI_ActivityEndTableViewCell>(table, 0);
        cell->SetData(page, m_outcome);
        return cell;
    };
    m_pager = ActivityEndTableView::create(kPageSize, {.rowCount = [this] { return m_outcome.pageCount(); },
                                                       .rowSize = [](int) { return kPageSize; },
                                                       .cellAt = pageAt});
    m_pager->setGuideDialog(this);
    m_pager->setTouchEnabled(m_outcome.pageCount() > 1);
    panel->add(m_pager, {.at = Vec2{(panel->width() - kPageSize.width) / 2, -40}, .z = 1});
}

void UI_ActivityEndDialog::checkTableViewPos() {
    // The offset falls as the pages advance. On page 1 the snap offset is -596; letting go at -620
    // gives -24, beyond the 10 of kSwipeDistance, so the pager turns to page 2. A drag of less
    // than 10 gives turn 0 and scrolls back to the same page.
    const float dragged = m_pager->getOffset().x - m_snapOffset;
    const int turn = dragged <= -kSwipeDistance ? 1 : dragged >= kSwipeDistance ? -1 : 0;
    // At either end the clamp gives the current page again, which makes the pager spring back.
    scrollToRow(std::clamp(m_pageIndex + turn, 0, m_outcome.pageCount() - 1));
}

void UI_ActivityEndDialog::scrollToRow(int page) {
    if (page < 0 || page >= m_outcome.pageCount()) return;
    m_pageIndex = page;
    // Stores the target at once, not when the scroll ends, so a drag begun within those 0.2
    // seconds is measured from the page being scrolled to.
    m_snapOffset = -kPageSize.width * static_cast<float>(page);
    m_pager->scrollTo({m_snapOffset, 0}, 0.2f);
    refreshUI();
}

void UI_ActivityEndDialog::refreshUI() {
    for (int page = 0; page < std::ssize(m_dotHighlights); ++page)
        m_dotHighlights[page]->setVisible(page == m_pageIndex);
}

void UI_ActivityEndDialog::toDoneMenuItem() { close("sound/button.mp3"); }

void UI_ActivityEndDialog::toCloseMenuItem() { close("sound/close_button.mp3"); }

void UI_ActivityEndDialog::close(const std::string& sound) {
    // Both buttons stay tappable during the animation; a second tap stops here, before another
    // sound or another closing.
    if (std::exchange(m_closing, true)) return;
    QHUtilities::playEffect(sound);
    QHUtilities::DoCloseDialogAnim(this, exitFinishCall);
}

void UI_ActivityEndDialog::exitFinishCall() { Notifications::post("EVENT_ACTIVITY_DIALOG_CLOSE"); }
