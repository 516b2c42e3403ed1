/*
 * Shows the star box in one of two forms, chosen once in init. A full box runs through a fixed
 * chain: the coins are drawn and paid, the cards are built at scale zero, the box opens, the cards
 * fly out, and the last one to land reveals the buttons. From there the video adds the rest of the
 * tripled sum, while claiming pays nothing more: it shows the coin flight, tells the delegate and
 * closes. A box that is not full offers a play button that just closes it. Either way, the
 * delegate hears of the closing from onExit.
 */
#include "game/UI/finish/UI_StarBoxDialog.h"

#include "analytics/TAData.h"
#include "app/GameToolsMgr.h"
#include "common/Kit.h"
#include "common/VideoOffer.h"
#include "data/Coins.h"
#include "game/UI/finish/RewardParts.h"
#include "rules/Player.h"

using namespace reward_ui;

namespace {

constexpr int kLeastCoins = 15, kMostCoins = 25;
constexpr int kVideoFactor = 3;
constexpr int kStarBoxTip = 3;

using rules::player;

}  // namespace

bool UI_StarBoxDialog::init(UI_StarBoxDelegate* delegate, bool full) {
    QHUtilities::playEffect("sound/popDialog.mp3");
    m_delegate = delegate;
    m_isFull = full;
    // Asked once, before initBg, because the frame height, the claim button's place and the video
    // button all depend on the same answer.
    m_hasVideo = QHUtilities::hasAdReward(ADRewardType::GoodInterstitial, false);
    addModalBackdrop(this);
    initBg();
    full ? initReWard() : initNornal();
    QHUtilities::DoPopDialogAnim(this);
    return true;
}

void UI_StarBoxDialog::onExit() {
    // The ad's callback captures this dialog, so the ad is cancelled before the layer goes.
    m_ad.cancel();
    if (m_delegate) m_delegate->StartBoxCloseCall();
}

void UI_StarBoxDialog::initBg() {
    // Two stacked buttons are needed only when the box is full and a video is ready, hence 890
    // instead of 830.
    m_frame = add(makeDialogFrame({.size = {0, m_isFull && m_hasVideo ? 890 : 830}}));
    m_frame->setInsets({.left = 82, .top = 105, .right = 82, .bottom = 105});
    m_frame->add(makeTitle("starbox_starbox", m_frame->width() * 0.4f), {.at = m_frame->point(0.5f, 0.95f), .z = 4});
    m_innerFrame = m_frame->add(NineSlice::create(UI_RES_DIALOG_INNER_FRAME_WHITE_3, {630, 420}),
                                {.at = m_frame->point(0.5f, 0.83f), .z = 2, .anchor = anchor::kTop});
    m_closeButton = m_frame->add(makeCloseButton([this] { toCloseMenuItem(); }),
                                 {.at = m_frame->topRight() + UI_POS_CLOSE_DIFF, .z = 4});
    // Hidden on a full box, which leaves claiming as the way out among the dialog's own buttons.
    m_closeButton->setVisible(!m_isFull);
}

void UI_StarBoxDialog::initNornal() {
    const float middle = m_innerFrame->width() / 2;
    m_innerFrame->add(makeTurningGlow(kStarBoxGlow), {.at = Vec2{middle, 205}, .scale = 0.6f});
    m_innerFrame->add(UI_Creator::createNewStarBoxSpine(1), {.at = Vec2{middle, 160}});

    const std::string language = LocalizedMgr::getLanguageCode();
    const int textWidth = language == "ms" ? 660 : language == "ru" ? 650 : 600;
    const int missing = QHUtilities::getOpenBoxFullStar() - player().getStarPreNum();
    m_innerFrame->add(makeDialogSentence("starbox_needinfo", missing, {textWidth, 120}), {.at = Vec2{middle, -55}});

    const auto play = [this] {
        disableButtons();
        removeSp();
    };
    // Kept as the claim button so that disableButtons covers it too; the video button stays null
    // in this form.
    m_claimButton = m_frame->add(makeRewardButton("button_play", play), {.at = Vec2{m_frame->width() / 2, 100}});
}

// All is paid and counted now, so that quitting during the show loses nothing.
void UI_StarBoxDialog::initRewardTool() {
    int total = 0;
    // Stores each card's coins and sums them in one go: cards of 15, 20 and 25 pay 60.
    for (Card& card : m_cards) total += card.coins = randomInt(kLeastCoins, kMostCoins);
    player().setUIToolTipDone(kStarBoxTip, true);
    payCoins(total, coins_for::kStarBox, false);
    TAData::SendEventTreasureUnlock(total, 0);
    // Takes off the price of one box instead of resetting to zero, so surplus stars count towards
    // the next: two over the threshold leave two.
    player().setStarPreNum(player().getStarPreNum() - QHUtilities::getOpenBoxFullStar());
    player().setOpenStarBoxTimes(player().getOpenStarBoxTimes() + 1);
    TAData::getInstance()->user.set.total_treasure.setValue(player().getOpenStarBoxTimes());
}

// Pays first, because addCards prints the amounts that initRewardTool draws. Both buttons start
// hidden and wait for moveToEnd, which the last card calls.
void UI_StarBoxDialog::initReWard() {
    initRewardTool();
    auto* box = m_innerFrame->add(UI_Creator::createNewStarBoxAnimation(1),
                                  {.at = Vec2{m_innerFrame->width() / 2, 60}, .z = 5});
    addCards();

    const float middle = m_frame->width() / 2;
    m_claimButton = m_frame->add(makeRewardButton("button_claim", [this] { toClaim(); }),
                                 {.at = Vec2{middle, m_hasVideo ? 240 : 130}, .z = 3});
    m_videoButton = m_frame->add(
        makeRewardButton(
            fmt::format("x{}", kVideoFactor), [this] { toVideoDoubleMenuItem(); }, UI_SETTING_BUTTON_HUANG, 48),
        {.at = Vec2{middle, 107}, .z = 3, .name = "tripleVideo"});
    addVideoMark(m_videoButton, {30, 20});
    m_claimButton->setVisible(false);
    m_videoButton->setVisible(false);

    // Without a box there is no opening to wait for, so the cards start at once; otherwise the
    // buttons would stay hidden.
    if (!box) return toolPlayAniamtion();
    box->play("Box4_A3");
    box->addAnimation(0, "Box4_A4", true);
    whenBoxOpens(box, [this, box] {
        PlayParticle(box);
        toolPlayAniamtion();
    });
}

void UI_StarBoxDialog::addCards() {
    for (Card& card : m_cards) {
        auto* picture = card.picture = m_innerFrame->add(
            Sprite::create("UI/common/itemBg.png"), {.at = Vec2{m_innerFrame->width() / 2, 120}, .z = 5, .scale = 0});
        picture->add(Sprite::create("UI/starbox/jinbiicon.png"), {.at = picture->centre() + Vec2{0, 6}});
        card.amount = picture->add(UIResMgr::creatLabel(fmt::format("x{}", card.coins), 33, {191, 58, 32}),
                                   {.at = Vec2{picture->width() / 2, 40}, .name = "cardCoins"});
    }
}

void UI_StarBoxDialog::PlayParticle(Node* box) { box->add(makeEndlessParticles(kBoxParticles), {.at = Vec2{0, 30}}); }

void UI_StarBoxDialog::toolPlayAniamtion() {
    constexpr Vec2 kPlaces[] = {{-200, 260}, {0, 310}, {200, 260}};
    for (size_t i = 0; i < m_cards.size(); ++i) {
        const Vec2 place = m_innerFrame->point(0.5f, 0) + kPlaces[i];
        // Only the last card carries the call to moveToEnd. Cards start 0.15 s apart and take 0.4
        // s to reach their places, so the third begins at 0.3 s and lands at about 0.7 s.
        const Action arrived = i + 1 == m_cards.size() ? call([this] { moveToEnd(); }) : nullptr;
        m_cards[i].picture->run(sequence(delay(0.15f * i), playSound("sound/starBoxCard.mp3"),
                                         spawn(scaleTo(0.3f, 0.9f), moveTo(0.4f, place)), arrived));
    }
}

void UI_StarBoxDialog::moveToEnd() {
    m_claimButton->setVisible(true);
    m_videoButton->setVisible(m_hasVideo);
}

void UI_StarBoxDialog::toVideoDoubleMenuItem() {
    playButtonSound();
    // Once the video is earned, its button goes and the claim button moves midway between the two:
    // heights 240 and 107 give 173.5.
    const auto triple = [this] {
        m_videoButton->setVisible(false);
        m_claimButton->setPositionY((m_claimButton->getPositionY() + m_videoButton->getPositionY()) / 2);
        numTextScale();
    };
    if (showAdFor(m_videoButton, m_ad, ADRewardType::GoodInterstitial, AdRequest::StarBoxVideo, placementLevel(),
                  {.onEarned = triple})) {
        QHUtilities::showTransparentMask(1);
    }
}

// The single amount was paid on opening, so the video pays only the two further shares: a card of
// 20 saves 40 more and then shows +60. The saving must come before the multiplication, or 120
// would be added.
void UI_StarBoxDialog::numTextScale() {
    for (Card& card : m_cards) {
        GameToolsMgr::getGameInstance()->SaveLocalRewardProp({kPropCoins, card.coins * (kVideoFactor - 1)}, false,
                                                             false);
        card.coins *= kVideoFactor;
        // Changes the text while the label is shrunk to nothing. The reference stays valid because
        // the cards are members of the dialog that owns the label.
        const auto numTextScaleReset = [&card] { card.amount->setText(fmt::format("+{}", card.coins)); };
        card.amount->run(sequence(scaleTo(0.6f, 0), call(numTextScaleReset), scaleTo(0.6f, 0.9f)));
    }
}

// The flights show each card's final amount, tripled or not. The buttons are locked first so that
// a second tap cannot start the show again. The delegate hears of the claim now, and of the
// closing only after the one-second wait, when the layer leaves the scene.
void UI_StarBoxDialog::toClaim() {
    disableButtons();
    playButtonSound();
    const Vec2 counter = QHUtilities::getTopGemsIconPtW();
    for (const Card& card : m_cards) {
        QHUtilities::flyGemsToTop(
            {.amount = card.coins, .from = card.picture->worldPosition(), .to = counter, .holdDelay = 0.2f});
        Notifications::post("NOTIFICATION_COINS_NUM_CHANGE");
    }
    if (m_delegate) m_delegate->StarBoxClaimCall();
    run(sequence(delay(1), call([this] { removeSp(); })));
}

void UI_StarBoxDialog::toCloseMenuItem() {
    disableButtons();
    playCloseSound();
    removeSp();
}

void UI_StarBoxDialog::disableButtons() {
    for (auto* button : {m_closeButton, m_claimButton, m_videoButton}) {
        if (button) button->setEnabled(false);
    }
}

void UI_StarBoxDialog::removeSp() { QHUtilities::DoCloseDialogAnim(this); }
