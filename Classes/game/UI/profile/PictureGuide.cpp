/*
 * Builds a modal sheet whose parts all go through popIn, each with its own delay, so the waits
 * alone set the order in which they appear. The texts hang on those pieces and grow with them. The
 * last piece sets m_canClose once it is shown, and only then does a touch run willClose and the
 * closing animation.
 */
#include "game/UI/profile/PictureGuide.h"

#include "common/Kit.h"

namespace {

constexpr float kTallestCaption = 160;

// Hangs a caption from `offset`, which is measured from the piece's centre.
Label* hangCaption(Sprite* piece, const std::string& key, float lineWidth, const PictureGuide::CaptionLook& look,
                   Vec2 offset) {
    auto* label =
        UIResMgr::creatFontLabel(key, look.size, lineWidth, look.color, look.outline, Shadow{shadow_color, {0, -1}});
    // A caption that is too tall is shrunk in proportion and rounded down: size 36 at a height of
    // 240 becomes 24.
    if (label->height() > kTallestCaption)
        label->setFontSize(std::trunc(look.size * kTallestCaption / label->height()));
    return piece->add(label, {.at = piece->centre() + offset - Vec2{0, label->height() / 2}});
}

}  // namespace

void PictureGuide::initLayer(const Content& content) {
    addModalBackdrop(this);
    getChildByName("popLayer")->setZ(-1);
    listen({.began = [this](const Touch&) { return onTouchBegan(); }, .swallow = true});

    const auto addStep = [&](int step, Vec2 offset, float wait, float lineWidth, float captionX) {
        const Tweak& tweak = content.tweaks[step - 1];
        auto* piece = popIn(fmt::format("{}{}{}.png", content.folder, content.picturePrefix, step), offset, wait);
        // Without a rise the caption hangs 100 below the picture's centre; a positive rise lifts
        // it.
        auto* caption = hangCaption(piece, fmt::format("{}{}", content.captionPrefix, step), lineWidth, {},
                                    {captionX, tweak.rise - 100});
        // A box of zero width means that the step keeps the plain hanging caption.
        if (tweak.box.width == 0) return;
        caption->setBox(
            {.size = tweak.box, .align = Align::Centre, .verticalAlign = VerticalAlign::Centre, .shrink = true});
    };

    // An empty picture name gives a blank sprite, which is there only to carry the text through
    // the pop-in.
    hangCaption(popIn("", {0, 550}, 0), content.title, 700, content.titleLook, {});
    addStep(1, {-155, 310}, 0.2f, 350, -18);
    popIn(content.folder + content.arrows[0], {181, 230}, 0.4f);
    addStep(2, {155, 40}, 0.6f, 380, 0);
    popIn(content.folder + content.arrows[1], {181, -265}, 0.8f);
    addStep(3, {-155, -240}, 1.0f, 470, 40);
    // The callback runs after the wait of 1.5 and the growth of 0.7, so taps count from about 2.2
    // seconds on.
    hangCaption(popIn("", {0, -500}, 1.5f, [this] { m_canClose = true; }), "guide_tapmove", 700,
                {.color = {168, 168, 168, 255}}, {0, -20});
}

Sprite* PictureGuide::popIn(const std::string& picture, Vec2 offset, float wait, Callback shown) {
    auto* piece =
        add(picture.empty() ? Sprite::create() : Sprite::create(picture), {.at = winCentre() + offset, .scale = 0});
    piece->run(sequence(delay(wait), elasticOut(scaleTo(0.7f, 1), 0.7f), call(std::move(shown))));
    return piece;
}

bool PictureGuide::onTouchBegan() {
    // Taking the flag down with the same step that tests it keeps a second tap from closing twice.
    if (!std::exchange(m_canClose, false)) return false;
    willClose();
    QHUtilities::DoCloseDialogAnim(this);
    return true;
}
