/*
 * Takes the player from the settings to places outside: the system's sharing, social pages,
 * feedback mail, privacy policy and terms. Each way out puts up a transparent mask against double
 * taps. Sharing and the social pages leave the dialog open, while mail and the legal pages remove
 * it first.
 */
#include "analytics/TAData.h"
#include "game/UI/profile/OutwardLinks.h"
#include "game/UI/profile/ProfileParts.h"
#include "game/UI/profile/UI_SettingDialog.h"
#include "platform/ZPAD.h"
#include "platform/ZPPlugin.h"
#include "platform/ZPShare.h"
#include "platform/ZPSpread.h"

using namespace profile_ui;

namespace {

void visitPage(std::string_view network, std::optional<TaEventBtnType> counted) {
    QHUtilities::showTransparentMask(kDoubleTapGuard);
    // An empty value means the visit is not counted, as with TikTok.
    if (counted) TAData::SendEventButton(*counted);
    const auto page = outward_links::socialPage(network);
    ZPShare::openSocialLink(page.app, page.web);
}

}  // namespace

void UI_SettingDialog::toShareMenuItem() {
    QHUtilities::showTransparentMask(kDoubleTapGuard);
    TAData::SendEventButton(TaEventBtnType::SetShare);
    // Subscribed before sharing starts, so that even an immediate result is received. The
    // subscription is kept in m_shareResult until that result arrives.
    m_shareResult = ZPShare::sEventShare.subscribe([this](bool shared) { sysShareMessageCallback(shared); });
    ZPAD::setIsPausedByApp(true);
    ZPShare::viaOS(localized("fb_content"), outward_links::shareLink(LocalizedMgr::getLanguageCode()), "", 0, 0, 0, 0,
                   true);
}

void UI_SettingDialog::sysShareMessageCallback(bool shared) {
    // One result belongs to one share; the next share subscribes anew.
    m_shareResult.reset();
    if (shared) QHUtilities::showTransparentMask(1);
}

void UI_SettingDialog::toFaceBookMenuItem() { visitPage("facebook", TaEventBtnType::SetFacebook); }
void UI_SettingDialog::toInstagramMenuItem() { visitPage("instagram", TaEventBtnType::SetInstagram); }
void UI_SettingDialog::toYoutubeMenuItem() { visitPage("youtube", TaEventBtnType::SetYouTube); }
void UI_SettingDialog::toTikTokMenuItem() { visitPage("tiktok", std::nullopt); }

void UI_SettingDialog::toMailMenuItem() {
    QHUtilities::showTransparentMask(1);
    playButtonSound();
    // Removal may destroy the dialog, so the code after it uses no members.
    removeFromParent();
    ZPPlugin::openURL(outward_links::feedbackMail(localized("email_title"), localized("email_body"),
                                                  {.version = ZPSpread::getAppVersion(),
                                                   .app = ZPPlugin::getAppName(),
                                                   .device = ZPPlugin::getDeviceModel(),
                                                   .system = ZPPlugin::getSystemVersion()}));
}

void UI_SettingDialog::toPravicyMenuItem() { leaveFor(ZPSpread::showPrivacyPolicy); }
void UI_SettingDialog::toServiceBtnItem() { leaveFor(ZPSpread::showTerms); }

// Takes a plain function, which needs nothing from the dialog and can still be called once that
// has been removed.
void UI_SettingDialog::leaveFor(void (*showPage)()) {
    playButtonSound();
    removeFromParent();
    QHUtilities::showTransparentMask(kDoubleTapGuard);
    showPage();
}
