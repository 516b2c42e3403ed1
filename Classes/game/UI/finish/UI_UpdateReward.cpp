/*
 * Shows the update gift and pays it on the single claim button. The claim records the current app
 * version, saves the coins, sends them flying from the glow to the target and closes the dialog
 * after a pause. The delegate is called only when the closing animation reports back, so the coins
 * are already saved by then.
 */
#include "game/UI/finish/UI_UpdateReward.h"

#include "app/GameToolsMgr.h"
#include "common/Kit.h"
#include "data/SaGameConfig.h"
#include "game/UI/finish/RewardParts.h"
#include "platform/ZPSpread.h"

using namespace reward_ui;

bool UI_UpdateReward::init(Vec2 flyTarget, UI_UpdateRewardDelegate* delegate) {
    // Read once and kept, so that the amount shown, the amount saved and the amount that flies are
    // the same.
    m_rewardAmount = SaGameConfig::GetRewardNumUpdateToCurVersion();
    m_flyTarget = flyTarget;
    m_delegate = delegate;
    addModalBackdrop(this);

    auto* frame = add(makeDialogFrame({}), {.z = 1});
    const Vec2 top = frame->point(0.5f, 1);
    auto* titleBar = frame->add(Sprite::create("UI/common/biaotikuang.png"), {.at = top - Vec2{0, 20}});
    frame->add(makeTitle("update_us", titleBar->width() * 0.8f), {.at = titleBar->getPosition() + Vec2{0, 4}, .z = 2});

    auto* inner = frame->add(NineSlice::create(UI_RES_DIALOG_INNER_FRAME, {645, 462}),
                             {.at = top - Vec2{0, 106}, .z = 2, .anchor = anchor::kTop});
    const float textWidth = LocalizedMgr::getLanguageCode() == "ko" ? 460 : 480;
    inner->add(UIResMgr::creatFontLabel("update_thanksfor", 32, textWidth, normalFont_color_B1),
               {.at = Vec2{inner->width() / 2, -70}});
    initRewardInfo(inner);

    m_claimButton =
        frame->add(makeRewardButton("button_claim", [this] { toDoneMenuItem(); }), {.at = Vec2{top.x, 100}});
    playSoundAfter(this, 0.3f, "sound/bonus.mp3");
    QHUtilities::DoPopDialogAnim(this);
    return true;
}

void UI_UpdateReward::initRewardInfo(Node* innerFrame) {
    // The coin sits 80 left of the centre and the amount 140 to its right, so the text is centred
    // 60 right of the middle.
    const Vec2 at = innerFrame->centre() - Vec2{80, 0};
    m_light = innerFrame->add(makeTurningGlow("UI/common/daguang.png"), {.at = at, .z = 2, .scale = 0.45f});
    innerFrame->add(UI_Creator::createCoinSpine(1), {.at = at, .z = 3, .scale = 1.4f});
    innerFrame->add(UIResMgr::creatLabel(fmt::format("+{}", m_rewardAmount), 60, green_color_B2),
                    {.at = at + Vec2{140, 0}, .z = 3});
}

void UI_UpdateReward::toDoneMenuItem() {
    // Locked before anything is paid, as a second tap during the 0.9 s wait would save the coins
    // again.
    m_claimButton->setEnabled(false);
    GameDataService::getGameInstance()->SetLastVersion(ZPSpread::getAppVersion());
    playButtonSound();
    GameToolsMgr::getGameInstance()->SaveLocalRewardProp({kPropCoins, m_rewardAmount}, false, true);
    flyCoins(m_rewardAmount, m_light->worldPosition(), m_flyTarget);
    run(sequence(delay(0.9f), call([this] { removeSp(); })));
}

void UI_UpdateReward::removeSp() {
    QHUtilities::DoCloseDialogAnim(this, [this] {
        if (m_delegate) m_delegate->ClaimRewardCall();
    });
}
