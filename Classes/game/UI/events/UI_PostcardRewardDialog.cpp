/*
 * Presents the prize of a finished postcard group: hints above a gift box and, unless only the
 * gift is due, the postcard beside them. init builds the frame, the panel and the button, and the
 * button closes the dialog. In one test group it first sends out where the card stands on screen,
 * so that a flight can start from there.
 */
#include "game/UI/events/UI_PostcardRewardDialog.h"

#include "common/Kit.h"
#include "game/UI/events/EventParts.h"
#include "game/events/ActivityManager.h"
#include "game/events/PostcardProgress.h"

namespace {

Node* makeHintItem() {
    auto* item = Sprite::create("UI/common/itemBg.png");
    item->add(Sprite::create("UI/activity/reward/tishi.png"), {.at = item->centre() + Vec2{0, 10}});
    auto* base = item->add(Sprite::create("UI/activity/reward/yuandi.png"), {.at = item->point(0.5f, 0.2f)});
    // The picture itself stays unseen and only gives the count its place.
    base->setOpacity(0);
    base->add(UIResMgr::creatLabel(fmt::format("+{}", postcards::kGroupHints), 33, kEventAccentColor),
              {.at = base->point(0.55f, 0.5f)});
    return item;
}

}  // namespace

bool UI_PostcardRewardDialog::init(int group, bool giftOnly) {
    m_giftOnly = giftOnly;
    addModalBackdrop(this, 220, true);
    auto* frame = add(makeDialogFrame({.size = {0, 967}, .title = "end_percent_new_9"}), {.z = 2});
    frame->setInsets({.left = frame->width() / 3, .top = 470, .right = frame->width() / 3, .bottom = 395});

    // Starts at scale 0 and is invisible until the action below has waited 0.2 s and grown it to
    // full size over 0.5 s.
    auto* panel = frame->add(makePrizePanel(group),
                             {.at = frame->point(0.5f, 1) - Vec2{0, 135}, .anchor = Vec2{0.5f, 1}, .scale = 0});
    panel->run(sequence(delay(0.2f), scaleTo(0.5f, 1)));

    auto* tip = UIResMgr::creatLabel("activity_card_tips1", 40, kEventTipColor, frame->width() * 0.8f, 110);
    frame->add(tip, {.at = Vec2{frame->width() / 2, 280}})->setWrap(true);
    m_button =
        frame->add(makeEventButton("button_ok", [this] { toDoneMenuItem(); }), {.at = Vec2{frame->width() / 2, 130}});
    QHUtilities::DoPopDialogAnim(frame);
    return true;
}

Node* UI_PostcardRewardDialog::makePrizePanel(int group) {
    auto* panel = NineSlice::create(UI_RES_DIALOG_INNER_FRAME_WHITE_3, kEventPanelSize);
    panel->add(Sprite::create("UI/activity/reward/lihe.png"),
               {.at = panel->point(0.5f, 0.27f) + Vec2{0, -5}, .scale = 0.9f});
    if (m_giftOnly) {
        panel->add(makeHintItem(), {.at = panel->point(0.5f, 0.7f) + Vec2{0, 5}, .scale = 1.1f});
        return panel;
    }
    const auto* calendar = ActivityManager::instance();
    auto* card =
        panel->add(Sprite::create(kPostcardFrame), {.at = panel->point(0.25f, 0.7f) + Vec2{12, 0}, .scale = 0.7f});
    m_cardPicture =
        mountPicture(card, postcardPath(calendar->getActivityResId(calendar->getID()), postcards::cardOf(group)));
    panel->add(UIResMgr::creatLabel("+", 72, kEventAccentColor), {.at = panel->point(0.5f, 0.7f) + Vec2{38, 0}});
    panel->add(makeHintItem(), {.at = panel->point(0.75f, 0.7f) + Vec2{15, 0}});
    return panel;
}

void UI_PostcardRewardDialog::toDoneMenuItem() {
    // Disabled first, so that a second tap cannot send the card off twice.
    m_button->setEnabled(false);
    playButtonSound();
    if (QHUtilities::IsABTestV3_B() && !m_giftOnly) {
        QHUtilities::showTransparentMask(0.8f);
        // The position is taken before the closing animation starts, while the card still stands
        // in its place.
        Notifications::post("NOTIFICATION_FLY_POSTCARD", m_cardPicture->worldPosition());
    }
    QHUtilities::DoCloseDialogAnim(this);
}
