/*
 * Builds a revive dialog whose title and message depend on how much of the board is cleared, and
 * leaves the player to answer by button. init registers the instance, measures the progress, then
 * stacks backdrop, frame, message and buttons before it starts the opening animation.
 */
#include "game/scene/UI_ResueLayer_v14_C.h"

#include "game/scene/round/Round.h"

using namespace in_round;

namespace {

float clearedPercent() {
    // The floor of 1 avoids a division by zero on an empty board. With 8 by 10 cells there are 40
    // pairs, so a difference of 10 between the two counters reads as 25 percent.
    const int pairs = std::max(1, model().getRowCfg() * model().getColCfg() / 2);
    return static_cast<float>(model().getOperateTimes() - model().getRoundOperatorTimes()) * 100 / pairs;
}

Node* makeMessage(const std::string& text) {
    auto* sheet = Sprite::create("UI/rescue/v14/frame_2.png");
    sheet->add(Sprite::create("UI/rescue/v14/icon_shuaxin.png"), {.at = sheet->point(0.5f, 1) - Vec2{0, 150}});
    auto* label = sheet->add(UIResMgr::creatStringLabel(text, 40, sheet->width() * 0.9f, title_color_1),
                             {.at = Vec2{sheet->width() / 2, 100}, .name = "message"});
    QHUtils::ScaleLabelH(label, 170);
    return sheet;
}

}  // namespace

UI_ResueLayer_v14_C::~UI_ResueLayer_v14_C() {
    // A dialog destroyed after a newer one has registered must leave the newer pointer alone.
    if (instance == this) instance = nullptr;
}

bool UI_ResueLayer_v14_C::init() {
    instance = this;
    const float cleared = clearedPercent();
    // Exactly 50 already takes the second wording, the one that quotes the percentage.
    const bool pastHalf = cleared >= 50;
    addModalBackdrop(this, 180);

    auto* frame = add(Sprite::create("UI/rescue/v14/frame_1.png"), {.at = winCentre()});
    const Vec2 top = frame->point(0.5f, 1);
    auto* title =
        frame->add(UIResMgr::creatFontLabel(pastHalf ? "Nomatch_tips2" : "Nomatch_tips1", 50, 0, title_color_1),
                   {.at = top - Vec2{0, 45}});
    QHUtils::ScaleLabel(title, frame->width() * 0.75f);
    frame->add(makeCloseButton([this] { OnSkip(); }), {.at = frame->topRight() + UI_POS_CLOSE_DIFF, .z = 1});
    frame->add(makeMessage(pastHalf ? localized("reviveAsk", fmt::format("{:.1f}", cleared)) : localized("reviveAsk1")),
               {.at = top - Vec2{0, 100}, .anchor = anchor::kTop});

    const bool withVideo = isVideoOnOffer();
    // Alone, the continue button sits at 200; beside a video offer it drops to 120 and leaves 248
    // to the free button.
    frame->add(makeContinueButton(), {.at = Vec2{top.x, withVideo ? 120 : 200}});
    if (withVideo) frame->add(makeFreeButton(), {.at = Vec2{top.x, 248}});
    QHUtilities::DoPopDialogAnim(this);
    return true;
}
