/*
 * Shows the name field over a grid of four avatar buttons. A tap equips the avatar at once,
 * without a confirming step, and refreshTicks then reads the current choice back and moves the
 * tick. Closing posts an event for whoever listens.
 */
#include "game/UI/profile/UI_ProfilePictureDialog.h"

#include "game/UI/profile/HeadCells.h"
#include "game/UI/profile/NameField.h"

bool UI_ProfilePictureDialog::init() {
    addFrame({.size = {0, 820}, .title = "activity_rank_title2"});
    m_frame->add(NameField::create(), {.at = m_frame->point(0.5f, 1) - Vec2{10, 165}, .z = 3, .scale = 1.15f});
    auto* well = m_frame->add(NineSlice::create(UI_RES_DIALOG_INNER_FRAME, {620, 520}),
                              {.at = m_frame->point(0.5f, 1) - Vec2{0, 235}, .anchor = anchor::kTop});
    for (int index = 0; index < std::ssize(m_ticks); ++index) {
        auto* picture = Button::create(fmt::format("UI/headSculpture/{}.png", index), [this, index] {
            playButtonSound();
            HeadItem::listed(HeadKind::Sign, index).equip();
            refreshTicks();
        });
        // The remainder picks the column and the quotient the row, so index 2 lands at the left of
        // the lower row.
        well->add(picture, {.at = well->point(index % 2 ? 0.72f : 0.28f, index / 2 ? 0.265f : 0.735f)});
        m_ticks[index] = picture->add(Sprite::create("UI/head/duihao.png"), {.at = picture->point(0.9f, 0.9f)});
    }
    refreshTicks();
    QHUtilities::DoPopDialogAnim(this);
    return true;
}

void UI_ProfilePictureDialog::refreshTicks() {
    // If the current avatar is not among these four, no tick shows. The ticks must all exist
    // before this runs.
    for (int index = 0; Node * tick : m_ticks) tick->setVisible(index++ == QHUtilities::getCurHeadAllIdx());
}

void UI_ProfilePictureDialog::ExitFinishCall() { Notifications::post("EVENT_PROFILE_CLOSE"); }
