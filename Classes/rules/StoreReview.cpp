// When the player is asked for a rating, and how it reaches the store.
#include "Prelude.h"
#include "analytics/TAData.h"
#include "data/SaGameConfig.h"
#include "platform/ZPPlugin.h"
#include "rules/Player.h"
#include "rules/QHUtilities.h"

using namespace rules;

namespace {

constexpr char kReviewTimer[] = "loadReviewTimeout";
constexpr float kReviewLoadSeconds = 3;
constexpr int kGamesBeforeRating = 2;

// The store page is the fallback: a review that failed or was not ready in time sends the player
// there, and the outcome is reported either way.
void finishReview(bool success) {
    if (!success) ZPPlugin::gotoAppStore();
    TAData::SendEventOpenStoreReview(success);
}

bool mayAskForRating() { return !QHUtilities::IsOrganic() || QHUtilities::IsTestMode("GameTest"); }

}  // namespace

void QHUtilities::openStoreReview() { getInstance()->innerOpenReview(); }
void QHUtilities::GoToUpdate() { ZPPlugin::gotoAppStore(); }

void QHUtilities::innerOpenReview() {
    m_reviewState = ReviewState::Loading;
    m_reviewHandled = false;
    ZPPlugin::loadAppStoreReview([this] { loadReviewSuccess(); });
    m_timers.cancel(kReviewTimer);
    m_timers.once(kReviewTimer, kReviewLoadSeconds, [this] { loadReviewTimeout(); });
}

void QHUtilities::loadReviewSuccess() {
    // Whichever of load and timeout comes first moves the state out of Loading and so fixes the
    // outcome; a load that arrives after the 3 seconds leaves TimedOut in place.
    if (m_reviewState == ReviewState::Loading) m_reviewState = ReviewState::Loaded;
    processReview();
}

void QHUtilities::loadReviewTimeout() {
    if (m_reviewState == ReviewState::Loading) m_reviewState = ReviewState::TimedOut;
    processReview();
}

void QHUtilities::processReview() {
    // Success does not cancel the timer, so both callbacks can end here; the exchange lets the
    // first one act and makes the second return.
    if (std::exchange(m_reviewHandled, true)) return;
    if (m_reviewState == ReviewState::Loaded) {
        ZPPlugin::startAppStoreReview(finishReview);
    } else {
        finishReview(false);
    }
}

bool QHUtilities::bDisplayRate() {
    // Installs below version 1 follow the config switch and skip the check for a tip already done.
    if (player().GetDiffVersion() < 1) return !IsOrganic() && SaGameConfig::GetAutoShowRate();
    return mayAskForRating() && !player().getRateUsTipDone();
}

bool QHUtilities::canShowRateDialog() { return mayAskForRating() && canPopRateInFinish_V6D(); }

bool QHUtilities::canPopRateInFinish_V6D() {
    // This is an equality: a player with 3 games no longer qualifies.
    return player().getPlayTimes() == kGamesBeforeRating && !player().getRateUsTipDone() &&
           !player().getRateUsIsTriggerInGame();
}
