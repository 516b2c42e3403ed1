/*
 * Shows the offer as a dial whose ring and digit run down, and declines by itself when the time is
 * up. init builds the dial first, since the buttons, the contest stake and the title are placed
 * from it. update drives the clock once the opening animation has called ShowFinish; it stands
 * still while the dialog is closing, setCounting has stopped it, or the exit or pause layer is up.
 * Payment and the reporting of the answer are left to ReviveOffer.
 */
#include "game/scene/UI_ResueLayer.h"

#include "common/VideoOffer.h"
#include "game/UI/hall/UI_ExitLayer.h"
#include "game/events/CollectActConfigManager.h"
#include "game/scene/UI_PauseLayer.h"
#include "game/scene/round/Round.h"

using namespace in_round;

namespace {

constexpr int kFirstDigit = 9;

std::string digitPicture(int digit) { return fmt::format("UI/rescue/{}.png", digit); }

}  // namespace

UI_ResueLayer::~UI_ResueLayer() {
    if (instance == this) instance = nullptr;
}

bool UI_ResueLayer::init() {
    instance = this;
    // Under IsABTestV16_C the free button is there even with no video to watch; showNoAdTips then
    // answers the tap.
    const bool withVideo = isVideoOnOffer() || QHUtilities::IsABTestV16_C();
    const bool inContest = CollectActConfigManager::instance()->isInCollectActMode();
    addModalBackdrop(this, 205);

    auto* dial = addDial();
    // Placed from the dial before it is raised. In a contest with a video the buttons drop 130 and
    // the dial then rises 120, which opens 250 for the stake; without a video, 70 and 60 make 130.
    addButtons(dial->boundingBox().y, withVideo, !inContest ? 0 : withVideo ? 130 : 70);
    if (inContest) {
        dial->setPositionY(dial->getPositionY() + (withVideo ? 120 : 60));
        addContestStake(dial->boundingBox().y);
    }
    auto* title = add(UIResMgr::creatFontLabel("reviveAskTitle", 72, 0, {255, 255, 214}));
    title->setPosition(winCentre().x, dial->boundingBox().top() + title->height() / 2 + 100);
    QHUtils::ScaleLabel(title, winSize().width * 0.8f);

    scheduleUpdate();
    QHUtilities::DoPopDialogAnim(this, [this] { ShowFinish(); });
    return true;
}

Node* UI_ResueLayer::addDial() {
    auto* dial = add(Sprite::create("UI/rescue/tiao13.png"), {.at = winSize().point(0.5f, 13.0f / 23)});
    m_ring = dial->add(ProgressBar::create("UI/rescue/tiao12.png", ProgressBar::Fill::Anticlockwise),
                       {.at = dial->centre() - Vec2{0, 1}, .z = 2});
    m_ring->setPercentage(100);
    m_digit = dial->add(Sprite::create(digitPicture(kFirstDigit)), {.at = dial->centre(), .z = 3});
    return dial;
}

void UI_ResueLayer::addButtons(float dialBottom, bool withVideo, float drop) {
    const auto hang = [&](Node* button, float gap) {
        return add(button, {.at = Vec2{winCentre().x, dialBottom - drop - gap - button->height() / 2}, .z = 1});
    };
    Node* lowest = hang(makeContinueButton(), withVideo ? 220 : 120);
    Node* freeButton = withVideo ? hang(makeFreeButton(), 80) : nullptr;
    if (QHUtilities::IsABTestV16_C()) {
        // Hides the coin button and makes the free one the lowest, which exists here because the
        // same test made withVideo true. The hidden button is still needed: ReviveOffer locks it
        // when the free one is tapped.
        std::exchange(lowest, freeButton)->setVisible(false);
        m_noAdTip = add(NoAdTip::create(winCentre() + Vec2{0, 100}), {.z = 1});
    }

    auto* word = UIResMgr::creatFontLabel("button_skip", 44, 0, {228, 181, 132});
    word->setUnderline(true);
    m_skip = add(MenuItem::create(word, [this] { OnSkip(); }),
                 {.at = Vec2{winCentre().x, lowest->boundingBox().y - 50}, .z = 1});
    m_skip->setVisible(false);
}

void UI_ResueLayer::addContestStake(float dialBottom) {
    auto* note = add(UIResMgr::creatFontLabel("collect_rank_reborn", 44, 0, {255, 244, 68}),
                     {.at = Vec2{winCentre().x, dialBottom - 40}, .anchor = anchor::kTop});
    QHUtils::ScaleLabel(note, winSize().width * 0.95f);
    const Vec2 foot{winCentre().x, note->boundingBox().y};
    // The label shows the difference between the two counts: 30 and 10 give +20.
    const int stake = model().getCollectActResCfgNum(true, -1) - model().getCollectActResCfgNum(false, -1);
    add(Sprite::create(CollectActConfigManager::instance()->getCurCollectActResPath()),
        {.at = foot - Vec2{35, 35}, .scale = 0.35f});
    add(UIResMgr::creatStringLabel(fmt::format("+{}", stake), 46, 0, {108, 219, 46}), {.at = foot + Vec2{35, -30}});
}

void UI_ResueLayer::ShowFinish() {
    m_opened = true;
    update(0);
}

void UI_ResueLayer::setCounting(bool counting) {
    m_running = counting;
    // Not everything that stops the countdown starts it again, and the player must still be able to decline.
    if (!counting) m_skip->setVisible(true);
}

void UI_ResueLayer::update(float dt) {
    if (!m_opened || !m_running || isClosing() || UI_ExitLayer::instance || UI_PauseLayer::instance) return;
    m_remaining -= dt;
    m_sinceRefresh += dt;
    m_ring->setPercentage(m_remaining * 100 / kSeconds);
    if (m_remaining <= 0) return closeWith(Answer::Declined);
    if (m_sinceRefresh < kRefreshSeconds) return;
    // Subtracting instead of zeroing keeps the surplus, so late frames do not slow the refreshes
    // down.
    m_sinceRefresh -= kRefreshSeconds;
    Refresh();
}

void UI_ResueLayer::Refresh() {
    // 12.4 seconds left show 9 and 8.7 show 8, so the skip link appears once fewer than 9 seconds
    // remain.
    const int digit = std::min(kFirstDigit, static_cast<int>(m_remaining));
    if (digit < kFirstDigit) m_skip->setVisible(true);
    // Without this, each refresh would restart the animation while the digit stays the same.
    if (std::exchange(m_shownDigit, digit) == digit) return;
    m_digit->stopAllActions();
    m_digit->setPicture(digitPicture(digit));
    // Starts by restoring full opacity and size, since the action just stopped may have left the
    // sprite half faded and enlarged.
    m_digit->run(
        sequence(spawn(fadeIn(0.01f), scaleTo(0.01f, 1)), spawn(scaleTo(0.9f, 1.2f), fadeOut(0.9f)), scaleTo(0, 1)));
}

bool UI_ResueLayer::showNoAdTips() {
    if (!m_noAdTip) return false;
    resumeTimer();
    m_noAdTip->flash();
    return true;
}
