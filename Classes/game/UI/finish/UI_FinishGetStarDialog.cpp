/*
 * Runs a timed show for one star and some experience. The pieces pop in on staggered delays, then
 * the star flies into the bar. If the saved stars fill the bar, the star box dialog opens with
 * this pop-up as its delegate; otherwise the show goes straight on. Both paths meet in
 * StarBoxClaimCall, which sends the experience icon to the centre and then calls the delegate, or
 * closes the pop-up if there is none.
 */
#include "game/UI/finish/UI_FinishGetStarDialog.h"

#include "app/UITaskStarMove.h"
#include "common/Kit.h"
#include "game/UI/finish/StarBar.h"

namespace {

constexpr int kStars = 1, kExperience = 10;
constexpr float kStarScale = 1.5f, kStarFlyScale = 1.2f, kStarLandScale = 0.72f;
// The experience icon is drawn for the top bar, at half the size that this pop-up is laid out for.
constexpr float kExpScale = 0.72f * 2;

}  // namespace

bool UI_FinishGetStarDialog::init(UI_FinishGetStarDelegate* delegate) {
    QHUtilities::playEffect("sound/popDialog.mp3");
    m_delegate = delegate;
    addModalBackdrop(this, 0);
    // Comes before the other parts, since they are placed in or measured from m_frame.
    addFrame();
    addStar();
    addExperience();
    addBar();
    addContinueItem();
    UITaskStarMove::collectStarNum = kStars;
    // The last piece to pop in is the experience label, at 1.5 + 0.5 = 2 s, so the star sets off
    // only when everything is in place.
    run(sequence(delay(2.2f), call([this] { starStarMove(); })));
    QHUtilities::DoPopDialogAnim(this);
    return true;
}

void UI_FinishGetStarDialog::addFrame() {
    m_frame = add(Sprite::create("UI/getstar/dikuang.png"), {.at = centre(), .z = 1});
    const Vec2 top = m_frame->point(0.5f, 1) - Vec2{0, UI_TITLE_POSY_DIFF + 4};
    m_frame->add(Sprite::create("UI/getstar/titlebg.png"), {.at = top});
    m_frame->add(
        UIResMgr::creatTTFLabel("freecoins_congratulations", 50, white_color, 372, 60, true, {outline_color_b1, 2}),
        {.at = top + Vec2{0, 10}, .z = 2});
}

void UI_FinishGetStarDialog::addStar() {
    const Vec2 row{m_frame->width() / 2, 340};
    m_bigStar =
        m_frame->add(Sprite::create("UI/getstar/star_big.png"), {.at = row - Vec2{96, 0}, .z = 2, .scale = 0.3f});
    m_bigStar->run(spawn(rotateBy(0.6f, 360), scaleTo(0.4f, kStarScale)));
    m_plusLabel =
        m_frame->add(UIResMgr::creatStringLabel(fmt::format("+{0}", kStars), 70, 0, {73, 223, 84}, {{26, 123, 47}, 4}),
                     {.at = row + Vec2{160, 0}, .z = 2, .scale = 0});
    // Starts 160 right of the row's middle and slides 100 to the left while it grows, so it comes
    // to rest 60 right of it.
    m_plusLabel->run(sequence(delay(0.6f), spawn(scaleTo(0.4f, 1), moveBy(0.4f, {-100, 0}))));
}

void UI_FinishGetStarDialog::addExperience() {
    const Vec2 row{m_frame->width() / 2, 220};
    m_expIcon = m_frame->add(Sprite::create("UI/start/exp.png"), {.at = row - Vec2{96, 0}, .scale = 0});
    m_expIcon->run(sequence(delay(1), spawn(rotateBy(0.5f, 360), scaleTo(0.5f, kExpScale))));
    m_expLabel = m_frame->add(
        UIResMgr::creatStringLabel(localized("exp_gained", kExperience), 70, 0, {255, 246, 0}, {{133, 0, 0}, 4}),
        {.at = row + Vec2{90, 0}, .z = 2, .scale = 0});
    // Wider words for experience shrink before they reach the icon.
    m_expLabel->setWrap(false);
    m_expLabel->setShrink(true);
    m_expLabel->setDimensions({260, 0});
    m_expLabel->run(sequence(delay(1.5f), scaleTo(0.5f, 1)));
}

void UI_FinishGetStarDialog::addBar() {
    const StarBar::Look look{
        .track = "UI/getstar/jindutiao2.png", .fill = "UI/getstar/jindutiao1.png", .fillLift = 3, .countHeight = 0.57f};
    // The bar is a child of the pop-up and not of the frame, so its place, 220 below the frame's
    // top edge, is converted out of the frame's space.
    m_bar = add(StarBar::create(look), {.at = m_frame->toWorld(m_frame->point(0.5f, 1) - Vec2{10, 220}), .z = 5});
    // Also marks the point where the flying star turns on to the bar.
    m_barStar = m_bar->add(Sprite::create("UI/newgame/xingxing1.png"), {.at = Vec2{10, m_bar->height() * 0.55f}});
    m_bar->add(Sprite::create("UI/getstar/baoxiang.png"), {.at = m_bar->point(1, 0.5f), .scale = 0.8f});
}

// The pop-up goes on by itself, so this stays at scale 0.
void UI_FinishGetStarDialog::addContinueItem() {
    auto* text = UIResMgr::creatFontLabel("CLICK TO CONTINUE", 44, 0, white_color, {outline_color_b, 2},
                                          Shadow{{0, 0, 0, 128}, {0, -4}});
    m_continueItem =
        add(MenuItem::create(text, nullptr),
            {.at = centre() - Vec2{0, m_frame->height() / 2 + 20}, .z = 3, .anchor = anchor::kTop, .scale = 0});
}

void UI_FinishGetStarDialog::starStarMove() {
    m_plusLabel->setVisible(false);
    m_continueItem->setVisible(false);
    // Must come before the flight is described: it takes the star's position in its new parent. At
    // z 10 the star passes over the bar, which is at z 5.
    QHUtils::ChangeParent(m_bigStar, this, 10);

    // The cast keeps this from being a whole-number division, which would give 0 until the bar is
    // full. With 5 stars saved and 20 needed, the share is 0.25; more stars than needed are held
    // at 1, so the star does not run past the end of the bar.
    const float share = std::min(1.0f, static_cast<float>(StarBar::savedStars()) / QHUtilities::getOpenBoxFullStar());
    const Vec2 turn = m_barStar->worldPosition();
    // Only x comes from the fill. The height is that of the turn, so the star runs level along the
    // bar.
    const Vec2 end{m_bar->fill()->toWorld(m_bar->fill()->point(share, 0.5f)).x, turn.y};
    m_bar->flyStarIn(m_bigStar, {m_bigStar->getPosition(), turn, end, kStarFlyScale, kStarLandScale},
                     [this] { StarMoveEnd(); });
}

void UI_FinishGetStarDialog::StarMoveEnd() {
    StarBar::endCollecting();
    StarProgressMoveEnd();
}

void UI_FinishGetStarDialog::StarProgressMoveEnd() {
    if (StarBar::savedStars() < QHUtilities::getOpenBoxFullStar()) return StarBoxClaimCall();
    // Under this pop-up the box could not be claimed.
    showOverScene(UI_Creator::createStarBoxDialog(this, true), std::max(kDialogZ, getZ()));
}

// Reached directly when the bar is not full yet, or from the star box dialog when it is. The icon
// leaves the frame first, because the move to the centre is given in the pop-up's own space.
void UI_FinishGetStarDialog::StarBoxClaimCall() {
    QHUtils::ChangeParent(m_expIcon, this, 10);
    m_expLabel->setVisible(false);
    const auto finish = [this] { m_delegate ? m_delegate->starGetFinishCall(m_expIcon->worldPosition()) : removeSp(); };
    // The delegate is called after 0.6 s, when the icon has grown at the centre, shrunk and been
    // hidden; it gets the place where the icon vanished.
    m_expIcon->run(
        sequence(spawn(scaleTo(0.3f, 2), moveTo(0.3f, centre())), scaleTo(0.3f, 0.1f), hide(), call(finish)));
}

void UI_FinishGetStarDialog::removeSp() { QHUtilities::DoCloseDialogAnim(this); }
