/*
 * Offers a fixed number of coins for sharing the game and pays them when a share is reported as
 * successful. A tap on the share button subscribes to the result and opens the system's share
 * sheet; the answer arrives in sysShareMessageCallback. A failure leaves the dialog open for
 * another try, while a success saves the coins, flies them to the counter, tells the delegate and
 * closes the dialog shortly after.
 */
#include "game/UI/profile/UI_ShareDialog.h"

#include "app/GameToolsMgr.h"
#include "game/UI/profile/OutwardLinks.h"
#include "game/UI/profile/ProfileParts.h"
#include "platform/ZPAD.h"
#include "platform/ZPShare.h"

using namespace profile_ui;

namespace {

// The amount shown on the coin, the amount in the text and the amount paid all come from here, so
// they cannot drift apart.
constexpr int kRewardCoins = 50;

// Five languages have their lines written here; the others use the localized title and content.
std::string invitation() {
    static const std::map<std::string, std::pair<std::string, std::string>> kOwnLines{
        {"id", {"Ingat game puzzle gabungan klasik ini?", "Silakan bermain dengan saya!"}},
        {"ms", {"Ingat permainan puzzle gabungan ini?", "Tolong bermain dengan saya!"}},
        {"ar", {"تذكر هذه لعبة اللغز دمج الكلاسيكية؟", "يرجى العب معي!"}},
        {"th", {"จำเกมตัวต่อปริศนาคลาสสิกนี้ได้หรือไม่", "กรุณาเล่นกับฉัน!"}},
        {"vi", {"Ghi nhớ trò chơi giải đố hợp nhất cổ điển này?", "Hãy chơi với tôi!"}},
    };
    const std::string code = LocalizedMgr::getLanguageCode();
    // "in" is the older code for Indonesian, and some systems still report it, so it shares the
    // entry of "id".
    const auto own = kOwnLines.find(code == "in" ? "id" : code);
    return own == kOwnLines.end() ? localized("fb_title") + localized("fb_content")
                                  : own->second.first + own->second.second;
}

}  // namespace

bool UI_ShareDialog::init(Vec2 coinTarget, UI_ShareSuccessDelegate* delegate) {
    m_coinTarget = coinTarget;
    m_delegate = delegate;
    addModalBackdrop(this);
    QHUtilities::playEffect("sound/popDialog.mp3");
    auto* frame = add(UIResMgr::createDialog([this] { toCloseMenuItem(); }, "share_sh1"), {.z = 2});
    m_closeButton = frame->getChildByTag<Button>(UIResMgr::kCloseTag);
    addOffer(frame);
    m_shareButton = frame->add(QHLockCtlButton::createLockItem(UI_BUTTON_GREEN, [this] { toShareMenuItem(); }),
                               {.at = Vec2{frame->width() / 2, 125}});
    addCaption(m_shareButton, "start_share", {.fontSize = 38});
    QHUtilities::DoPopDialogAnim(this);
    return true;
}

void UI_ShareDialog::addOffer(Node* frame) {
    auto* well = frame->add(NineSlice::create(UI_RES_DIALOG_INNER_FRAME, {580, 390}),
                            {.at = frame->point(0.5f, 1) - Vec2{0, 153}, .anchor = anchor::kTop});
    // The well is 580 wide, so its centre is at x 290. The light is then at 240, the coin at 230,
    // and the amount starts at 305.
    const Vec2 light = well->centre() - Vec2{50, 0};
    well->add(UIResMgr::createFXLight(), {.at = light});
    m_coin = well->add(UI_Creator::createCoinSpine(1.5f), {.at = light - Vec2{10, 0}});
    well->add(UIResMgr::creatTTFLabel(fmt::format("+{}", kRewardCoins), 60, green_color_B2, 0, 0, true,
                                      {outline_gray_color, 2}),
              {.at = m_coin->getPosition() + Vec2{75, 0}, .anchor = anchor::kLeft});

    const TextStyle plain = UIResMgr::languageStyle(40, normalFont_color_B3);
    auto* pitch = RichText::create({{localized("share_shhua_1"), plain},
                                    {fmt::format(" {} ", kRewardCoins), UIResMgr::languageStyle(40, green_color_B2)},
                                    {localized("share_shhua_2"), plain}},
                                   {.size = {570, 0}, .align = Align::Centre});
    // A negative y puts the text below the well, on the dialog's own frame.
    QHUtils::ScaleLabelH(well->add(pitch, {.at = Vec2{well->width() / 2, -70}}), 160);
}

void UI_ShareDialog::toShareMenuItem() {
    m_shareButton->setDisableWithReset(true, kDoubleTapGuard);
    playButtonSound();
    // Subscribed before the share sheet opens, so that a result which comes at once is not missed.
    m_shareResult = ZPShare::sEventShare.subscribe([this](bool shared) { sysShareMessageCallback(shared); });
    ZPAD::setIsPausedByApp(true);
    ZPShare::viaOS(invitation(), outward_links::rewardedShareLink(), "");
}

void UI_ShareDialog::sysShareMessageCallback(bool shared) {
    // One tap takes one result; the next tap subscribes anew.
    m_shareResult.reset();
    m_shareButton->setEnabled(!shared);
    if (!shared) return m_closeButton->setEnabled(true);

    // The tap started a timed disabling of the button. Cancelling it keeps the button from coming
    // back while the reward is shown, which would allow a second payment.
    m_shareButton->cancelSchedule();
    // The coins are saved before the animation starts, so leaving during the flight does not lose
    // them.
    GameToolsMgr::getGameInstance()->SaveLocalRewardProp({kPropCoins, kRewardCoins}, false, true);
    if (m_coinTarget == Vec2{}) m_coinTarget = QHUtilities::getTopGemsIconPtW();
    QHUtilities::flyGemsToTop({.amount = kRewardCoins, .from = m_coin->worldPosition(), .to = m_coinTarget});
    // The dialog stays for 0.9 seconds while the coins fly. The delegate is called right away,
    // while the dialog is still on screen.
    run(sequence(delay(0.9f), call([this] { removeSp(); })));
    if (m_delegate) m_delegate->ShareSuccessCall();
}

void UI_ShareDialog::toCloseMenuItem() {
    // Both buttons are switched off first, so that a second tap cannot start another close or a
    // share during the closing animation.
    m_closeButton->setEnabled(false);
    m_shareButton->setEnabled(false);
    playCloseSound();
    removeSp();
}

void UI_ShareDialog::removeSp() { QHUtilities::DoCloseDialogAnim(this); }
