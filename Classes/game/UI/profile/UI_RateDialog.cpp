/*
 * Takes a rating in two steps: a star sets m_rating and settles whether the store follows, then
 * the done button, hidden until then, reports it and acts on that decision. Both ways out, and the
 * close button too, lead to ExitFinishCall, which tells the delegate. Whether a star can be chosen
 * again depends on the A/B test group.
 */
#include "game/UI/profile/UI_RateDialog.h"

#include "analytics/TAData.h"
#include "data/SaGameConfig.h"
#include "platform/ZPAD.h"

using namespace profile_ui;

namespace {

constexpr int kBestRating = 5;
constexpr int kFilledStarTag = 10;

float messageFontSize() {
    const std::string code = LocalizedMgr::getLanguageCode();
    for (const char* wordy : {"ko", "de", "fr", "pt", "ru", "ms", "vi", "pt-BR"}) {
        if (code == wordy) return 30;
    }
    return code == "id" ? 26 : 34;
}

bool leadsToStore(int rating) {
    // In this group the outcome is fixed: five stars lead to the store and fewer do not.
    if (QHUtilities::IsABTestV1_B()) return rating == kBestRating;
    // Otherwise chance decides, with a separate setting for five stars. A setting of 0 never leads
    // to the store, as the draw starts at 0.
    return randomInt(0, 100) <
           (rating == kBestRating ? SaGameConfig::GetRate5StarInStoreProb() : SaGameConfig::GetRateInStoreProb());
}

}  // namespace

bool UI_RateDialog::init(UI_RateDelegate* delegate, bool fromSettings) {
    m_delegate = delegate;
    m_fromSettings = fromSettings;
    addFrame({.title = "button_rateus"});
    auto* well = m_frame->add(NineSlice::create(UI_RES_DIALOG_INNER_FRAME, {645, 421}),
                              {.at = m_frame->point(0.5f, 1) - Vec2{0, 96}, .z = 2, .anchor = anchor::kTop});
    well->add(Sprite::create("UI/rates/tiles.png"), {.at = well->point(0.5f, 0.69f)});
    addStars(well);
    well->add(makeParagraph("rates_reteus", messageFontSize(), kSalmon, {460, 120}),
              {.at = Vec2{well->width() / 2, -15}, .z = 2, .anchor = anchor::kTop});
    m_doneButton = m_frame->add(captionedButton("button_done", UI_BUTTON_GREEN, 38, [this] { toDoneMenuItem(); }),
                                {.at = Vec2{m_frame->width() / 2, 100}});
    m_doneButton->setVisible(false);
    QHUtilities::DoPopDialogAnim(this);
    return true;
}

void UI_RateDialog::addStars(Node* well) {
    for (int rating = 1; rating <= kBestRating; ++rating) {
        auto* star = MenuItem::create(Sprite::create("UI/rates/xin1.png"), [this, rating] { toStarMenuItem(rating); });
        // The filled star lies hidden over the empty one; its tag lets toStarMenuItem find it
        // again.
        star->add(Sprite::create("UI/rates/xin.png"), {.at = star->centre(), .z = 2, .tag = kFilledStarTag})
            ->setVisible(false);
        // The offset centres the row on the third star, from -192 for the first to 192 for the
        // fifth. The tag holds the star's rating.
        m_stars.push_back(
            well->add(star, {.at = well->point(0.5f, 0.27f) + Vec2{96.0f * (rating - 3), 0}, .tag = rating}));
    }
}

void UI_RateDialog::toStarMenuItem(int rating) {
    playButtonSound();
    m_rating = rating;
    for (MenuItem* star : m_stars) {
        // A rating of 3 fills the stars tagged 1 to 3 and empties the others.
        star->getChildByTag(kFilledStarTag)->setVisible(star->getTag() <= rating);
        // Outside the B group the first choice is final, so the draw below cannot be repeated by
        // tapping again.
        star->setEnabled(QHUtilities::IsABTestV1_B());
    }
    m_doneButton->setVisible(true);
    m_toStore = leadsToStore(rating);
}

void UI_RateDialog::toDoneMenuItem() {
    playButtonSound();
    // The mask keeps a second tap from sending the rating twice.
    QHUtilities::showTransparentMask(kDoubleTapGuard);
    player().setRateUsTipDone(true);
    plinvo::ZembraSta::getInstance()->onUserReviews("", m_rating, player().getPlayTimes());
    if (m_fromSettings) player().setRateUsTriggerType("rate_btn");
    TAData::SendEventRateUs(m_rating);
    // This way the delegate is told by fadeAway, after the animation.
    if (!m_toStore) return fadeAway();

    // The store way skips the animation, so the delegate has to be told here. Removing the dialog
    // comes last because that may destroy it.
    ExitFinishCall();
    ZPAD::setIsPausedByApp(true);
    QHUtilities::openStoreReview();
    removeFromParent();
}

void UI_RateDialog::toCloseMenuItem() {
    QHUtilities::showTransparentMask(kDoubleTapGuard);
    // A rating of 0 stands for closing without the done button, even if a star was already chosen.
    TAData::SendEventRateUs(0);
    QuietDialog::toCloseMenuItem();
}

void UI_RateDialog::ExitFinishCall() {
    // The delegate is taken out before it is called, so it is told at most once, and a missing one
    // is passed over.
    if (auto* delegate = std::exchange(m_delegate, nullptr).get()) delegate->UI_RateCloseCall();
}
