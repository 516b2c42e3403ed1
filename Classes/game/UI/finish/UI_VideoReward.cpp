/*
 * Shows one reward, coins or another prop, and holds it back until the claim button is pressed.
 * Coins are paid under a settable reason and fly to the target before the dialog closes; other
 * props are saved and the dialog closes at once. Claiming and closing without pay both end in
 * removeSp, which posts the notification and calls the delegate.
 */
#include "game/UI/finish/UI_VideoReward.h"

#include "app/GameToolsMgr.h"
#include "common/Kit.h"

using namespace reward_ui;

bool UI_VideoReward::init(int kind, int amount, Vec2 flyTarget, UI_VideoRewardDelegate* delegate) {
    m_reward = {static_cast<BrPropId>(kind), amount};
    m_flyTarget = flyTarget;
    m_delegate = delegate;
    addModalBackdrop(this);
    // Must come before initDailyInfo, which places the icon by the glow and inside the inner frame
    // that are made here.
    initBg();
    initDailyInfo();
    playSoundAfter(this, 0.3f, "sound/bonus.mp3");
    return true;
}

void UI_VideoReward::initBg() {
    auto* frame = add(makeDialogFrame({.size = {0, 820}}), {.z = 2});
    const Vec2 top = frame->point(0.5f, 1);
    frame->add(makeTitle("freecoins_congratulations", frame->width() * 0.6f), {.at = top - Vec2{0, 43}});

    auto* inner = m_innerFrame = frame->add(NineSlice::create(UI_RES_DIALOG_INNER_FRAME_WHITE_0, {638, 500}),
                                            {.at = top - Vec2{0, 106}, .z = 2, .anchor = anchor::kTop});
    const Vec2 dish = inner->point(0.5f, 1) - Vec2{0, 300};
    auto* base = inner->add(NineSlice::create("UI/freecoin/Game_frame_jinbidi.png"), {.at = dish});
    base->setContentSize({inner->width() * 0.9f, base->height()});
    inner
        ->add(UIResMgr::creatLabel("freecoin_thanksforvideo", 42, normalFont_color_B1, inner->width() * 0.9f, 125),
              {.at = inner->point(0.5f, 1) - Vec2{0, 80}, .z = 2})
        ->setWrap(true);
    m_light = inner->add(UIResMgr::createFXLight(), {.at = dish, .z = 1, .scale = 0.75f});

    m_claimButton =
        frame->add(makeRewardButton("button_claim", [this] { toDoneMenuItem(); }), {.at = Vec2{top.x, 130}, .z = 3});
}

void UI_VideoReward::initDailyInfo() {
    auto* icon = m_reward.id == kPropCoins ? Sprite::create("UI/dailybonus/jinbi.png") : makePropIcon(m_reward.id);
    m_icon = m_innerFrame->add(icon, {.at = m_light->getPosition() - Vec2{60, 0}, .z = 3});
    // Starts 5 beyond the icon's actual right edge, so the amount clears icons of any width.
    m_innerFrame->add(
        UIResMgr::creatLabel(fmt::format("+{}", m_reward.count), 50, fillNumber_color_3B),
        {.at = Vec2{icon->boundingBox().right() + 5, icon->getPositionY()}, .z = 2, .anchor = anchor::kLeft});
}

// The button is locked before paying, so a second tap cannot pay twice. The coin reason is read
// only now, so setCoinReason takes effect up to the moment of the claim.
void UI_VideoReward::toDoneMenuItem() {
    playButtonSound();
    m_claimButton->setEnabled(false);
    if (m_reward.id != kPropCoins) {
        GameToolsMgr::getGameInstance()->SaveLocalRewardProp(m_reward, false, true);
        return removeSp();
    }
    payCoins(m_reward.count, m_coinReason);
    flyCoins(m_reward.count, m_icon->worldPosition(), m_flyTarget);
    run(sequence(delay(0.9f), call([this] { removeSp(); })));
}

void UI_VideoReward::toCloseMenuItem() {
    m_claimButton->setEnabled(false);
    playCloseSound();
    removeSp();
}

// Runs after a claim and after a plain close alike, so ClaimVideoRewardCall tells the delegate
// that the dialog is done, not that anything was paid.
void UI_VideoReward::removeSp() {
    QHUtilities::DoCloseDialogAnim(this, [this] {
        Notifications::post("NOTIFICATION_DAILYGOALSCOMPLETE");
        if (m_delegate) m_delegate->ClaimVideoRewardCall();
    });
}
