/*
 * Lays out a question with two answers, one below the other, on a small modal panel. The message
 * is a localized sentence with the level type's own localized name put into it. The static
 * instance points to the dialog made last, and either answer closes the dialog with the usual
 * animation.
 */
#include "game/UI/profile/UI_ResetData.h"

#include "game/UI/profile/ProfileParts.h"

using namespace profile_ui;

namespace {

Button* answerButton(const char* key, const char* picture, Color shadow, Callback tapped) {
    return makeButton(key, std::move(tapped),
                      {.picture = picture,
                       .size = {380, 110},
                       .color = kCaptionBrown,
                       .outline = {},
                       .shadow = Shadow{shadow, {2, -2}}});
}

}  // namespace

UI_ResetData::~UI_ResetData() {
    // A newer dialog may have taken over the pointer while this one was still closing; it must
    // then stay.
    if (instance == this) instance = nullptr;
}

bool UI_ResetData::init(int levelType) {
    addModalBackdrop(this);
    auto* panel = add(makeDialogFrame({.picture = UI_RES_DIALOG_SMALL}));
    panel->add(NineSlice::create(UI_RES_DIALOG_INNER_FRAME_WHITE_0, {0.92f * panel->width(), 330}),
               {.at = panel->point(0.5f, 1) - Vec2{0, 40}, .anchor = anchor::kTop});
    const Vec2 title = panel->point(0.5f, 0.86f);
    panel->add(makeTitle("resetDataAskTitle", panel->width() / 2), {.at = title});
    panel->add(Sprite::create("UI/hall/fengexian.png"), {.at = title - Vec2{0, 60}});
    // The level types count from 0 but their text keys from 1, so type 0 reads "LevelType1".
    const std::string message = localized("resetDataAskContent", localized(fmt::format("LevelType{}", levelType + 1)));
    panel->add(makeParagraph(message, 40, title_color_1, {600, 160}), {.at = panel->point(0.5f, 0.66f)});

    auto* confirm =
        answerButton("resetAskBtn1", UI_SETTING_BUTTON_HUANG, {248, 220, 178, 255}, [this] { onResetDataBtn(); });
    panel->add(confirm, {.at = Vec2{panel->width() / 2, 250}});
    // Placed from the first button, one button height and 30 lower, so the gap stays 30 if both
    // heights change together.
    panel->add(answerButton("resetAskBtn2", UI_SETTING_BUTTON_GREEN, {236, 186, 125, 255}, [this] { onCloseBtn(); }),
               {.at = confirm->getPosition() - Vec2{0, 30 + confirm->height()}});
    QHUtilities::DoPopDialogAnim(this);
    return true;
}

void UI_ResetData::onCloseBtn() {
    // The mask lasts longer than the closing animation, so a second tap cannot start it again.
    QHUtilities::showTransparentMask(kDoubleTapGuard);
    playButtonSound();
    QHUtilities::DoCloseDialogAnim(this);
}
