/*
 * Puts the shared postcard screen into a dialog of its own. The constructor hands PostcardScreen
 * its look, and init builds that screen before it hangs a red dot on the back button. Notices are
 * observed between onEnter and onExit. Going back leads home after a game and otherwise closes the
 * dialog and tells the hall, while the enter and leave animations move the same three parts.
 */
#include "game/UI/events/UI_PostCardLayer.h"

#include "common/Kit.h"
#include "game/UI/events/EventParts.h"
#include "game/UI/events/postcard/PostcardPath.h"
#include "platform/ZPAD.h"

namespace {

constexpr float kSlideSeconds = 0.3f;

}  // namespace

UI_PostCardLayer::UI_PostCardLayer()
    : PostcardScreen(*this,
                     {.isPage = false, .backPicture = "UI/challenge/new/fanhui.png", .barLift = 0, .barFloor = 36}) {}

bool UI_PostCardLayer::init(bool showRewardAfterBuild, bool fromGame) {
    ZPAD::hideBanner();
    build(showRewardAfterBuild, fromGame);
    m_backRedDot = addRedDot(m_backButton, false);
    refreshBackRedTip();
    showGuideIfNew();
    QHUtilities::DoPopDialogAnim(this);
    return true;
}

void UI_PostCardLayer::onEnter() {
    SaDialog::onEnter();
    observeEvent();
}

// Reverses the order of onEnter, so that observing has stopped before the base class leaves.
void UI_PostCardLayer::onExit() {
    stopObservingAll();
    SaDialog::onExit();
}

void UI_PostCardLayer::refreshBackRedTip() {
    // Outside this test group the dot keeps the state it was created with.
    if (QHUtilities::IsABTestV3_E()) m_backRedDot->setVisible(QHUtilities::canShowDailySpinRedDot());
}

void UI_PostCardLayer::onBtnBack() {
    // Reads and clears the flag in one step, so a second tap during the closing returns here.
    if (!std::exchange(m_inputEnabled, false)) return;
    playButtonSound();
    ZPAD::hideBanner();
    QHUtilities::showTransparentMask(0.5f);
    if (m_fromGame) return goHome();
    Notifications::post("EVENT_ACTIVITY_DIALOG_CLOSE");
    QHUtilities::DoCloseDialogAnim(this);
    Notifications::post("EVENT_SHOW_HALL_ENTER_ANIM");
}

void UI_PostCardLayer::onBtnCup() {
    // If the collection does not open, the dialog stays and no notice is sent.
    if (!m_inputEnabled || !openCollection()) return;
    Notifications::post("EVENT_SHOW_HALL_ENTER_ANIM");
    QHUtilities::DoCloseDialogAnim(this);
}

void UI_PostCardLayer::reopen(bool showReward) {
    getParent()->addChild(create(showReward, m_fromGame), getZ());
    // Comes last, since the parent, the depth and m_fromGame are still needed for the replacement.
    removeFromParent();
}

std::array<std::pair<Node*, Vec2>, 3> UI_PostCardLayer::slidingParts() const {
    return {{{m_startButton, {0, -40}}, {m_topBar, {0, 40}}, {m_path, {0, -20}}}};
}

void UI_PostCardLayer::playEnterAnim() {
    // The mask of 1 s outlasts the slide, which is over after 0.15 + 0.3 s.
    QHUtilities::showTransparentMask(1);
    for (const auto& [part, away] : slidingParts()) {
        // The resting place must be read before the part is shifted, as it is where the slide
        // ends.
        const Vec2 home = part->getPosition();
        QHUtilities::recourseCascadeOpacityEnabled(part, true);
        part->setOpacity(0);
        part->setPosition(home + away);
        part->run(sequence(delay(0.15f), spawn(sineOut(moveTo(kSlideSeconds, home)), fadeIn(kSlideSeconds))));
    }
}

void UI_PostCardLayer::playLeaveAnim() {
    m_background->run(scaleTo(kSlideSeconds, 1.05f));
    for (const auto& [part, away] : slidingParts()) {
        QHUtilities::recourseCascadeOpacityEnabled(part, true);
        part->run(spawn(sineIn(moveBy(kSlideSeconds, away)), scaleTo(kSlideSeconds, 0.95f), fadeOut(kSlideSeconds)));
    }
    // Waits exactly as long as the parts take to slide and fade, then removes the dialog with
    // them.
    run(sequence(delay(kSlideSeconds), removeSelf()));
}
