/*
 * Builds the whole dialog in init from the player's current level and experience, then plays the
 * sound and the opening animation. The new level must therefore be stored before the dialog is
 * created. The OK button starts the closing animation, and the delegate hears of it only when that
 * has ended.
 */
#include "game/UI/profile/UI_LevelUpDialog.h"

#include "common/Kit.h"

namespace {

constexpr float kBadgeScale = 0.9f;

// The frame is shorter than the thirds of its picture that a nine-slice keeps whole, which would cut the sheet's
// shading in two; borders that hold only the corners and the title band squeeze the whole sheet instead.
void keepShadingWhole(NineSlice* frame) {
    Insets insets = frame->getInsets();
    // Top and bottom together hold 200 of the frame's height of 640, which leaves 440 for the part
    // that is squeezed. The side borders stay as they were.
    insets.top = 130;
    insets.bottom = 70;
    frame->setInsets(insets);
}

}  // namespace

bool UI_LevelUpDialog::init(UI_LevelUpDelegate* delegate) {
    m_delegate = delegate;
    addModalBackdrop(this);
    auto* frame = add(makeDialogFrame({.size = {600, 640}}), {.z = 1});
    keepShadingWhole(frame);
    const int level = GameDataService::getGameInstance()->getPlayerLevel();
    frame->add(UIResMgr::creatStringLabel(fmt::format("{} {}", localized("upgrade_LEVEL"), level), Title_FontSize,
                                          frame->width() * 0.7f, title_color_1),
               {.at = titlePlace(frame), .z = 2, .name = "title"});
    addBadges(frame, level);

    auto* experience = frame->add(Sprite::create("UI/start/exp.png"), {.at = frame->point(0.42f, 0.415f)});
    frame->add(
        UIResMgr::creatStringLabel(localized("levelup_experience", GameDataService::getGameInstance()->getExperNum()),
                                   40, 0, title_color_1),
        {.at = experience->getPosition() + Vec2{experience->width() / 2 + 10, 0},
         .anchor = anchor::kLeft,
         .name = "experience"});
    frame->add(makeButton("button_ok", [this] { toCloseMenuItem(); }),
               {.at = frame->point(0.5f, 0.205f), .name = "ok"});
    QHUtilities::playEffect("sound/bonus.mp3");
    QHUtilities::DoPopDialogAnim(this);
    return true;
}

void UI_LevelUpDialog::addBadges(Node* frame, int level) {
    const float y = frame->height() * 0.665f;
    // The lower limit makes level 1 show its own badge on both sides; at level 12 the left one is
    // that of level 11. A badge that comes back null is left out.
    if (auto* before = UIResMgr::createBadge(std::max(1, level - 1), kBadgeScale * 0.8f))
        frame->add(before, {.at = Vec2{frame->width() * 0.25f, y}, .name = "badgeBefore"});
    frame->add(Sprite::create("UI/badge/arrow.png"), {.at = Vec2{frame->width() / 2, y}, .name = "arrow"});
    if (auto* after = UIResMgr::createBadge(level, kBadgeScale)) {
        frame->add(after, {.at = Vec2{frame->width() * 0.75f, y}, .name = "badgeAfter"});
        // The new badge waits 0.3 seconds, swells from 0.9 to 1.08 and returns, which takes
        // another 0.3.
        after->run(sequence(delay(0.3f), scaleTo(0.15f, kBadgeScale * 1.2f), scaleTo(0.15f, kBadgeScale)));
    }
}

void UI_LevelUpDialog::toCloseMenuItem() {
    // The button stays live during the animation, so the flag is what keeps a second tap from
    // reporting to the delegate again.
    if (std::exchange(m_isClosing, true)) return;
    playButtonSound();
    QHUtilities::DoCloseDialogAnim(this, [this] {
        // Tested here and not at the tap, because the delegate may go away while the animation
        // runs.
        if (m_delegate) m_delegate->LevelUpCloseCall();
    });
}
