/*
 * Lays out a panel with a card for the pack, a coin button and a video button, and takes the
 * payment through one of them. A derived dialog calls build from its init, which creates the
 * buttons that setPayable and close rely on. Each tap leads through the derived class's report
 * methods to its delegate and then to close. A video that is not ready goes to onNoVideo instead,
 * where the derived class decides whether the dialog stays open.
 */
#include "game/scene/BuyPropDialog.h"

#include "common/VideoOffer.h"
#include "data/Coins.h"
#include "game/scene/round/Round.h"
#include "platform/ZPAD.h"

using namespace in_round;

namespace {

constexpr float kInnerWidth = 640;

Label* makeCaption(const std::string& key, float size, float width) {
    auto* caption = UIResMgr::creatFontLabel(key, size, 0, kWhite, {outline_color, 3}, kFaintShadow);
    QHUtils::ScaleLabel(caption, width);
    return caption;
}

Vec2 captionPlace(const Node* button) { return button->point(0.5f, 0.53f) + Vec2{0, 3}; }

}  // namespace

Node* BuyPropDialog::build(const Pack& pack) {
    addModalBackdrop(this);
    auto* panel = add(makeDialogFrame({.picture = UI_RES_DIALOG_MID, .size = {0, pack.videoOffered ? 950 : 850}}));
    const Vec2 top = panel->point(0.5f, 1);
    panel->add(makeTitle(pack.titleKey, panel->width() * 0.6f), {.at = top - Vec2{0, 48}});
    m_closeButton =
        panel->add(makeCloseButton([this] { OnClose(); }), {.at = panel->topRight() + UI_POS_CLOSE_DIFF, .z = 1});
    panel->add(NineSlice::create(UI_RES_DIALOG_INNER_FRAME, {kInnerWidth, panel->height() - 160}),
               {.at = top - Vec2{0, 115}, .anchor = anchor::kTop});

    addCard(panel, pack);
    // Without a video the panel is 100 lower and the coin button moves down from 300 to 180, near
    // the place of the hidden video button.
    addCoinButton(panel, pack.videoOffered ? 300 : 180);
    addVideoButton(panel);
    // The button is created even when it is not offered, because setPayable and close use it
    // without a check.
    m_videoButton->setVisible(pack.videoOffered);
    QHUtilities::DoPopDialogAnim(this);
    return panel;
}

void BuyPropDialog::addCard(Node* panel, const Pack& pack) {
    auto* card =
        panel->add(Sprite::create(UI_RES_DIALOG_INNER_FRAME_WHITE_0), {.at = panel->point(0.5f, 1) - Vec2{0, 340}});
    auto* ground = card->add(Sprite::create("UI/common/itemBg.png"));
    ground->setPosition(card->width() / 2 - ground->width() / 2 + 20, 270);
    ground->add(pack.picture, {.at = ground->centre()});
    card->add(UIResMgr::creatStringLabel(pack.amount, 72, 0, {191, 58, 32}),
              {.at = ground->getPosition() + Vec2{ground->width() / 2 + 30, 0}, .anchor = anchor::kLeft});
    auto* description = card->add(UIResMgr::creatFontLabel(pack.descriptionKey, 40, kInnerWidth * 0.9f, {181, 125, 87}),
                                  {.at = Vec2{card->width() / 2, 80}});
    QHUtilities::ScaleNodeHV(description, card->width() - 40, 140);
}

void BuyPropDialog::addCoinButton(Node* panel, float y) {
    constexpr float kGap = 10;
    m_coinButton = panel->add(Button::create(UI_SETTING_BUTTON_HUANG, [this] { OnBuy(); }),
                              {.at = Vec2{panel->width() / 2, y}, .name = "buy"});
    auto* text = m_coinButton->add(makeCaption("button_buy", 44, 220), {.anchor = anchor::kLeft});
    auto* coin = m_coinButton->add(Sprite::create(kCoinPicture), {.anchor = Vec2{0, 0.6061f}, .scale = 0.7f});
    auto* price = m_coinButton->add(makeCaption(std::to_string(kPrice), 40, 220), {.anchor = anchor::kLeft});

    // Text, coin and price are centred as one row. With widths of 100, 50 and 40, the coin starts
    // at 110 and the price at 170; the row is 210 wide, so it starts 105 left of the caption's
    // place.
    const float toCoin = text->scaledSize().width + kGap, toPrice = toCoin + coin->scaledSize().width + kGap;
    const Vec2 start = captionPlace(m_coinButton) - Vec2{(toPrice + price->width()) / 2, 0};
    text->setPosition(start);
    coin->setPosition(start + Vec2{toCoin, 3});
    price->setPosition(start + Vec2{toPrice, 0});
}

void BuyPropDialog::addVideoButton(Node* panel) {
    m_videoButton = panel->add(Button::create(UI_SETTING_BUTTON_GREEN, [this] { OnVideo(); }),
                               {.at = Vec2{panel->width() / 2, 140}, .name = "video"});
    m_videoButton->add(makeCaption("button_free", 44, 360), {.at = captionPlace(m_videoButton), .z = 2});
    addVideoMark(m_videoButton);
}

// Leaves the close button alone, so the player can still leave while a video is pending.
void BuyPropDialog::setPayable(bool payable) {
    m_coinButton->setEnabled(payable);
    m_videoButton->setEnabled(payable);
}

void BuyPropDialog::close() {
    // Several paths can end here, such as a tap on the close button followed by the end of a
    // video. Only the first may start the closing animation.
    if (std::exchange(m_closing, true)) return;
    setPayable(false);
    m_closeButton->setEnabled(false);
    QHUtilities::DoCloseDialogAnim(this);
}

void BuyPropDialog::onExit() {
    // The video's callbacks hold this dialog, so the request is cancelled before the dialog leaves
    // the scene.
    m_ad.cancel();
    SaDialog::onExit();
}

void BuyPropDialog::OnClose() {
    playCloseSound();
    close();
}

void BuyPropDialog::OnBuy() {
    playButtonSound();
    // Exactly 120 coins are enough. The coins are taken before the delegate hears of it, so
    // whatever it saves can include the payment. With too few, nothing is charged, but the
    // delegate is still told and the dialog still closes.
    const bool paid = player().getCurrentCoins() >= kPrice;
    if (paid) chargeCoins(kPrice, coins_for::kProps);
    reportPurchase(paid);
    close();
}

void BuyPropDialog::OnVideo() {
    playButtonSound();
    setPayable(false);
    const auto earned = [this] {
        // The video counts as watched only if a delegate was there to grant the reward.
        if (reportVideoReward()) countWatchedVideo();
        close();
    };
    const std::string token = ZPAD::getToken(AdRequest::PropVideo, placementLevel());
    if (!m_ad.showVideoIfReady(token, {.onEarned = earned, .onSkipped = [this] { close(); }})) onNoVideo();
}
