/*
 * Adds up idle seconds and posts the shake notice at most once between two calls of reset(), which
 * rewinds the count and withdraws the notice.
 */
#include "game/board/TipShake.h"

#include "data/GameDataService.h"
#include "game/board/BoardNotices.h"
#include "game/model/CurrentGame.h"

namespace {

constexpr float kTipShakeIdleSeconds = 12;
constexpr int kMostTipShakes = 3;

}  // namespace

void TipShake::update(float dt) {
    if (model().getIsTiping() || model().getShouldGuide() || (m_held && m_held())) {
        tipShakeTimer = 0;
        return;
    }
    tipShakeTimer += dt;
    if (tipShakeTimer < kTipShakeIdleSeconds) return;
    // Zeroed even when nothing is posted, so the conditions below are tested every 12 seconds.
    tipShakeTimer = 0;
    if (tipShakePosted || GameDataService::getGameInstance()->getBtnTipsShakeTimes() >= kMostTipShakes) return;
    tipShakePosted = true;
    Notifications::post(kNoticeShakeTips, true);
}

void TipShake::reset() {
    tipShakeTimer = 0;
    tipShakePosted = false;
    Notifications::post(kNoticeShakeTips, false);
}
