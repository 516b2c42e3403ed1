/*
 * Reveals one day's reward in steps, offers to double it, then claims it and closes. The icon,
 * count and both buttons are built hidden in init; the end of the pop-in starts a chain of timers
 * that flies the reward in and then shows them. Doubling, free in the guide or earned by a video,
 * changes m_reward in place, so a later claim passes on the doubled count. m_claiming keeps
 * doubling and claiming from overlapping, and the delegate is told once the closing animation has
 * ended.
 */
#include "game/UI/daily/UI_DailyBonusReward.h"

#include "common/Kit.h"
#include "common/VideoOffer.h"
#include "game/UI/daily/DailyBonus.h"
#include "game/UI/finish/RewardParts.h"
#include "rules/Player.h"

using namespace reward_ui;
using rules::player;

namespace {

constexpr int kDoubleTip = 4, kGamesBeforeGuide = 5;
constexpr int kGuideCoverZ = 10, kAboveCoverZ = 11;
constexpr float kCountScale = 0.9f, kDigitSpace = -10;

int digitCount(int number) { return static_cast<int>(std::to_string(number).size()); }
// The spacing is negative, so digits overlap: a picture 50 wide advances the text by 40.
float digitPitch() { return Sprite::create("finish/win_0.png")->width() + kDigitSpace; }

bool isAdReady() {
    bool video = false, interstitial = false;
    QHUtilities::sholdPlayRewardAdType(ADRewardType::GoodInterstitial, video, interstitial,
                                       QHUtilities::bInterVideoCountDown());
    return video || interstitial;
}

}  // namespace

bool UI_DailyBonusReward::init(BrProp reward, int day, Vec2 from, Vec2 coinTarget) {
    m_reward = reward;
    m_day = day;
    m_from = from;
    m_coinTarget = coinTarget;
    m_guide = player().getPlayTimes() >= kGamesBeforeGuide && !player().getUIToolTipDone(kDoubleTip);
    // Decided once, before addButtons and ToolDisplay read it: an ad that becomes ready later does
    // not bring the double button back.
    m_canDouble = m_guide || isAdReady();

    addModalBackdrop(this);
    initDailyInfo();
    addButtons();
    QHUtilities::DoPopDialogAnim(this, [this] { BgFadeFinishCall(); });
    if (m_guide) timers().once("startGuide", 1.3f, [this] { startGuide(); });
    return true;
}

void UI_DailyBonusReward::initDailyInfo() {
    const bool coins = m_reward.id == kPropCoins;
    const int digits = std::min(digitCount(m_reward.count), 3);
    // Moves the icon left to make room for longer counts, up to three digits. With a pitch of 40,
    // a count of 250 gives 40 * 0.45 * 2 = 36, so the icon sits 96 left of the middle.
    const float nudge = digits > 1 ? digitPitch() * 0.45f * (digits - 1) : coins ? 0 : 5;
    const Vec2 at = point(0.5f, 0.55f) - Vec2{60 + nudge, 0};
    m_icon = add(Sprite::create(coins ? "Icon/tub1.png" : "Icon/tub8.png"),
                 {.at = at, .z = kAboveCoverZ, .scale = coins ? 2 : 1});
    m_icon->setVisible(false);

    m_count = add(QHUtilities::font_win_number(), {.z = kAboveCoverZ, .scale = kCountScale, .name = "count"});
    m_count->setTextWithSpace(fmt::format("+{}", m_reward.count), kDigitSpace);
    // The text must be set first, since its width decides the place: a width of 100 puts the label
    // 70 + 45 = 115 right of the icon.
    m_count->setPosition(at + Vec2{70 + m_count->getLableContenSize().width * kCountScale / 2, 0});
    m_count->setVisible(false);
}

void UI_DailyBonusReward::addButtons() {
    m_claimButton = add(makeRewardButton(
                            "button_done", [this] { toDoneMenuItem(); },
                            m_canDouble ? UI_SETTING_BUTTON_HUANG : UI_SETTING_BUTTON_GREEN),
                        {.at = point(0.5f, 0.52f) - Vec2{0, 230}});
    m_doubleButton = add(makeRewardButton(
        "x2", [this] { toVideoDoubleMenuItem(); }, UI_SETTING_BUTTON_GREEN, 48));
    // Half of both heights plus 30 leaves a gap of 30 between the buttons: heights of 100 and 120
    // put them 140 apart.
    m_doubleButton->setPosition(m_claimButton->getPosition() -
                                Vec2{0, (m_claimButton->height() + m_doubleButton->height()) / 2 + 30});
    if (!m_guide) addVideoMark(m_doubleButton);
    m_claimButton->setVisible(false);
    m_doubleButton->setVisible(false);
}

void UI_DailyBonusReward::BgFadeFinishCall() {
    timers().once("ToolIconsFlyIn", 0.2f, [this] { ToolIconsFlyIn(); });
}

void UI_DailyBonusReward::ToolIconsFlyIn() {
    if (m_reward.id == kPropCoins) {
        QHUtilities::flyGemsToTop(
            {.amount = m_reward.count, .from = m_from, .to = m_icon->worldPosition(), .notifyFlight = false});
    } else {
        ToolFlyIn();
    }
    timers().once("ToolDisplay", 0.8f, [this] { ToolDisplay(); });
}

// The flying copy lands after 0.31 + 0.5 = 0.81 s and removes itself, just as ToolDisplay, due at
// 0.8 s, shows the real icon in the same place.
void UI_DailyBonusReward::ToolFlyIn() {
    auto* prop = add(makePropIcon(m_reward.id), {.at = toLocal(m_from), .z = 6, .scale = 0});
    prop->run(sequence(delay(0.31f), spawn(moveTo(0.5f, m_icon->getPosition()), scaleTo(0.5f, 1)), removeSelf()));
}

void UI_DailyBonusReward::ToolDisplay() {
    auto* glow = add(makeTurningGlow(kStarBoxGlow), {.at = point(0.5f, 0.55f), .scale = 0});
    glow->setOpacity(120);
    glow->run(backOut(scaleTo(0.3f, 0.9f)));
    m_icon->setVisible(true);
    m_count->setVisible(true);
    m_claimButton->setVisible(true);
    m_canDouble ? m_doubleButton->setVisible(true) : dropDoubleButton();
}

void UI_DailyBonusReward::startGuide() {
    m_guideCover = QHUtilities::addColorPopLayer(this, 180, kGuideCoverZ);
    // The icon and count were created at this height already, so they stay above the cover too,
    // while the claim button remains beneath it.
    m_doubleButton->setZ(kAboveCoverZ);
    QHUtilities::addfingerTip(m_doubleButton, m_doubleButton->point(0.48f, 0.5f) + Vec2{-4, 4}, 1);
}

// Centres the claim button in the space of both: from heights of -230 and -370 it goes to -300.
// The move is relative to where the button is now, so a second call would shift it again.
void UI_DailyBonusReward::dropDoubleButton() {
    m_doubleButton->setVisible(false);
    m_claimButton->setPosition(mix(m_claimButton->getPosition(), m_doubleButton->getPosition(), 0.5f));
}

void UI_DailyBonusReward::toVideoDoubleMenuItem() {
    if (m_claiming) return;
    playButtonSound();
    if (m_guide) {
        QHUtilities::removeColorPopLayer(m_guideCover);
        player().setUIToolTipDone(kDoubleTip, true);
        return doubleReward();
    }
    showAdFor(m_doubleButton, m_ad, ADRewardType::GoodInterstitial, AdRequest::DailyBonusVideo, placementLevel(),
              {.onWatched = QHUtilities::resetBounsPara, .onEarned = [this] {
                   doubleReward();
                   countWatchedVideo();
               }});
}

void UI_DailyBonusReward::doubleReward() {
    // Blocks both button handlers until the count has shrunk and grown again, 1.2 s later.
    m_claiming = true;
    dropDoubleButton();
    // Must be worked out before the count is doubled. Going from 60 to 120 gains one digit, so the
    // label moves right by half a pitch to make up for growing on both sides.
    const int digitsGained = digitCount(m_reward.count * 2) - digitCount(m_reward.count);
    m_reward.count *= 2;
    const auto showDoubled = [this, digitsGained] {
        m_count->setText(fmt::format("+{}", m_reward.count));
        m_count->setPositionX(m_count->getPositionX() + digitPitch() * digitsGained / 2);
    };
    m_count->run(sequence(scaleTo(0.6f, 0), call(showDoubled), scaleTo(0.6f, kCountScale),
                          call([this] { m_claiming = false; })));
}

void UI_DailyBonusReward::toDoneMenuItem() {
    // Nothing resets the flag after this point, so a reward is claimed once per dialog, and a tap
    // during the doubling animation is ignored.
    if (std::exchange(m_claiming, true)) return;
    m_ad.cancel();
    m_claimButton->setEnabled(false);
    m_doubleButton->setEnabled(false);
    playButtonSound();
    daily_bonus::claim(m_reward, m_day);

    const auto close = [this] { QHUtilities::DoCloseDialogAnim(this, [this] { ExitFinishCall(); }); };
    if (m_reward.id != kPropCoins) return close();
    flyCoins(m_reward.count, m_icon->worldPosition(), m_coinTarget);
    // Leaves the coins 0.9 s to fly before the dialog closes; other rewards close at once.
    timers().once("close", 0.9f, close);
}

void UI_DailyBonusReward::ExitFinishCall() {
    if (auto* delegate = std::exchange(m_delegate, nullptr)) delegate->RemoveBonusRewarCall();
}
