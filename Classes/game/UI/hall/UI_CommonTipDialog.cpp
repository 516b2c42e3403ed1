/*
 * Shows one of two tips in a shared frame, with the type choosing the text, the picture and the
 * buttons. Both buttons lead to close(), which records the choice and starts the closing
 * animation; exitFinishCall() acts on that choice once the animation reports back.
 */
#include "game/UI/hall/UI_CommonTipDialog.h"

#include "common/Kit.h"
#include "game/UI/hall/HallParts.h"
#include "game/UI/shop/UI_FreeCoinsDialog.h"
#include "game/scene/UI_ResueLayer.h"

Node* UI_Creator::createCommonTipDialog(int type) { return UI_CommonTipDialog::create(type); }

// Expects kNoVideo or kHowToPlay, since the buttons are added only in those two branches.
bool UI_CommonTipDialog::init(int type) {
    m_type = type;
    addModalBackdrop(this);
    auto* frame = add(makeDialogFrame({.title = "commontip_TIPS"}), {.z = 2});
    const Vec2 top = frame->point(0.5f, 1), foot = frame->point(0.5f, 0);
    auto* sheet = frame->add(NineSlice::create(UI_RES_DIALOG_INNER_FRAME_WHITE_0),
                             {.at = top - Vec2{0, 110}, .anchor = anchor::kTop});
    auto* text = UIResMgr::creatFontLabel(type == kNoVideo ? "commontip_novideo" : "how_to_play", 42,
                                          sheet->width() * 0.9f, {150, 92, 55}, {}, Shadow{shadow_color, {0, -1}});

    sheet->add(text, {.at = sheet->centre(), .z = 2});

    if (type == kHowToPlay) {
        // The sheet is anchored at its top, so the extra 115 extends it downwards. The resize must
        // come before the picture is placed, because point() reads the new height: a sheet grown
        // from 300 to 415 puts the picture's top at 385.
        sheet->setContentSize({sheet->width(), sheet->height() + 115});
        sheet->add(Sprite::create("UI/hall/how_to_play.png"),
                   {.at = sheet->point(0.5f, 1) - Vec2{0, 30}, .anchor = anchor::kTop});
        text->setPositionY(110);
        QHUtils::ScaleLabelH(text, 180);
        frame->add(makeButton("button_play", [this] { toOKMenuItem(); }, {.fontSize = 42, .outline = kOnGreen}),
                   {.at = foot + Vec2{0, 150}});
        frame->add(makeCloseButton([this] { toCloseMenuItem(); }), {.at = frame->topRight() + UI_POS_CLOSE_DIFF_B});
    } else if (type == kNoVideo) {
        sheet->setContentSize({sheet->width(), sheet->height() + 115});
        text->setPositionY(72);
        QHUtils::ScaleLabelH(text, 110);
        auto* holder = frame->add(hall::makeHolder("UI/freecoin/dikuang.png"),
                                  {.at = top - Vec2{0, 140}, .z = 2, .anchor = anchor::kTop});
        holder->add(Sprite::create("UI/freecoin/heidi.png"), {.at = holder->centre(), .z = 2});
        frame->add(makeButton("button_done", [this] { toCloseMenuItem(); }, {.fontSize = 38, .outline = kOnGreen}),
                   {.at = foot + Vec2{0, 140}});
    }
    QHUtilities::DoPopDialogAnim(this);
    return true;
}

void UI_CommonTipDialog::close(bool okPressed) {
    // Lets only the first press through. A second one during the animation can neither change the
    // recorded choice nor start another close.
    if (std::exchange(m_isClosing, true)) return;
    m_isOkPressed = okPressed;
    playButtonSound();
    QHUtilities::DoCloseDialogAnim(this, [this] { exitFinishCall(); });
}

void UI_CommonTipDialog::exitFinishCall() {
    // The timer resumes only after the no-video tip, and only if that layer exists and the free
    // coins dialog is not open.
    if (m_type == kNoVideo && !UI_FreeCoinsDialog::instance && UI_ResueLayer::instance)
        UI_ResueLayer::instance->resumeTimer();
    // Closing without the play button tells the delegate nothing. The dialog keeps a plain
    // pointer, so a delegate must stay alive until the animation has finished.
    if (m_isOkPressed && m_delegate) m_delegate->OKCall();
}
