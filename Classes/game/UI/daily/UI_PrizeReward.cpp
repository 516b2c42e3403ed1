/*
 * Presents a won prize with a single claim button, pays it on the tap and then closes. Coins and
 * other prizes are paid by different routes, but both end in removeSp, whose closing animation
 * leads to the delegate call. The delegate can be dropped at any time before that by
 * EVENT_CLOSE_PRIZE_DIAL.
 */
#include "game/UI/daily/UI_PrizeReward.h"

#include "app/GameToolsMgr.h"
#include "common/Kit.h"
#include "data/Coins.h"
#include "game/UI/finish/RewardParts.h"
#include "rules/Player.h"

using namespace reward_ui;
using rules::player;

bool UI_PrizeReward::init(BrProp prize, Vec2 flyTarget, UI_PrizeRewardDelegate* delegate) {
    m_prize = prize;
    m_flyTarget = flyTarget;
    m_delegate = delegate;
    addModalBackdrop(this);
    add(makeTurningGlow(kStarBoxGlow), {.at = centre()})->setOpacity(120);
    addPrize();
    m_claimButton =
        add(makeRewardButton("button_claim", [this] { toDoneMenuItem(); }), {.at = centre() - Vec2{0, 350}});
    playSoundAfter(this, 0.3f, "sound/bonus.mp3");
    observe(EVENT_CLOSE_PRIZE_DIAL, [this] { onClosePrizeDial(); });
    return true;
}

void UI_PrizeReward::addPrize() {
    const bool coins = m_prize.id == kPropCoins;
    // Counts the digits beyond the first: 0 for 7, 1 for 25, 2 for 100 or more. With digits 50
    // wide, 100 moves the icon a further 45 left.
    const int extraDigits = (m_prize.count >= 10) + (m_prize.count >= 100);
    const Vec2 at = centre() - Vec2{60 + Sprite::create("finish/win_0.png")->width() * 0.45f * extraDigits, 0};
    m_icon =
        add(coins ? Sprite::create("Icon/tub1.png") : makePropIcon(m_prize.id), {.at = at, .scale = coins ? 2 : 1});
    add(QHUtilities::font_win_number(), {.at = at + Vec2{50, 0}, .scale = 0.9f, .name = "count"})
        ->setTextWithSpace(fmt::format("+{}", m_prize.count), -10, ZBImageLabelSpriteFileType::File, DigitAlign::Left);
}

void UI_PrizeReward::toDoneMenuItem() {
    // Disabled before anything is paid, so a second tap cannot pay the prize again during the
    // flight or the closing animation.
    m_claimButton->setEnabled(false);
    playButtonSound();
    if (m_prize.id == kPropCoins) {
        payCoins(m_prize.count, m_videoRewarded ? coins_for::kPrizeWheelVideo : coins_for::kOther);
        flyCoins(m_prize.count, m_icon->worldPosition(), m_flyTarget);
        return timers().once("removeSp", 0.9f, [this] { removeSp(); });
    }
    GameToolsMgr::getGameInstance()->SaveLocalRewardProp(m_prize, false, true);
    if (m_prize.id == kPropHint) player().setGamePropTipsNum(player().getGamePropTipsNum() + m_prize.count);
    removeSp();
}

void UI_PrizeReward::toCloseMenuItem() {
    playCloseSound();
    removeSp();
}

void UI_PrizeReward::removeSp() {
    QHUtilities::DoCloseDialogAnim(this, [this] { ExitFinishCall(); });
}

void UI_PrizeReward::ExitFinishCall() {
    // Tested when the animation ends, not when it starts, because the wheel may go away in
    // between.
    if (m_delegate) m_delegate->ClaimPrizeCall();
}
