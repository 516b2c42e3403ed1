/*
 * Shows the prize on a framed panel and waits for the player to confirm. The button starts the
 * closing animation, whose callback posts the prize icon's place in the world, so that a listener
 * can carry on from there. Nothing is granted here. addPrize must run in init, as it sets the icon
 * that the notice reads.
 */
#include "game/scene/ComboMasterReward.h"

#include "common/Kit.h"

bool ComboMasterReward::init() {
    addModalBackdrop(this, 220, true);
    auto* frame = add(makeDialogFrame({.size = {0, 967}}), {.z = 2});
    frame->setInsets({.top = 470, .bottom = 395});
    const float middle = frame->width() / 2;
    frame->add(makeTitle("start_bonus", middle), {.at = frame->point(0.5f, 0.96f)});
    addPrize(frame);

    auto* tip = frame->add(UIResMgr::creatLabel("comboMaster_Tips", 40, {181, 125, 87}, frame->width() * 0.8f, 110),
                           {.at = Vec2{middle, 280}});
    tip->setWrap(true);
    m_okButton =
        frame->add(makeButton("button_ok", [this] { toDoneMenuItem(); }, {.fontSize = 52}), {.at = Vec2{middle, 130}});
    QHUtilities::DoPopDialogAnim(frame);
    return true;
}

void ComboMasterReward::addPrize(Node* frame) {
    // Starts at scale 0 and grows to full size in half a second, after a delay of 0.2 seconds. Its
    // children grow with it.
    auto* panel = frame->add(NineSlice::create(UI_RES_DIALOG_INNER_FRAME_WHITE_3, {620, 480}),
                             {.at = frame->point(0.5f, 1) - Vec2{0, 130}, .anchor = anchor::kTop, .scale = 0.0f});
    panel->add(Sprite::create(kAssetRoot + "v9/box.png"), {.at = panel->point(0.5f, 0.27f) + Vec2{10, -5}});
    auto* card = panel->add(Sprite::create("UI/common/itemBg.png"),
                            {.at = panel->point(0.5f, 0.7f) + Vec2{0, 5}, .scale = 1.1f});
    m_propIcon = card->add(Sprite::create(kAssetRoot + "daoju+3.png"), {.at = card->centre() + Vec2{0, 10}});
    card->add(UIResMgr::creatLabel("+3", 32, {191, 58, 32}), {.at = Vec2{card->width() / 2, 40}});
    panel->run(sequence(delay(0.2f), scaleTo(0.5f, 1)));
}

void ComboMasterReward::toDoneMenuItem() {
    // Disabled at once, so that a second tap cannot start another closing and post the notice
    // twice.
    m_okButton->setEnabled(false);
    playButtonSound();
    QHUtilities::DoCloseDialogAnim(this, [this] { exitFinishCall(); });
}

void ComboMasterReward::exitFinishCall() {
    Notifications::post(NOTICE_COMBOMASTER_LAYER_CLOSED, m_propIcon->worldPosition());
}
