/*
 * Gives four queue tasks their condition and their pop-up. Two dialogs report their closing
 * through a delegate, the ad through a callback, and the language chooser has to be watched. All
 * these roads lead to TaskUIEnd, which moves the queue on.
 */
#include "app/SpareTasks.h"

#include "commerce/QrxMgr.h"
#include "common/UI_Creator.h"
#include "data/SaS3.h"
#include "platform/ZPSpread.h"
#include "rules/Player.h"
#include "rules/QHUtilities.h"

using rules::deviceTime;
using rules::player;

namespace {

// The comparison is strict: with equal versions, neither an update tip nor a reward is due.
bool isOlder(const std::string& version, const std::string& other) {
    return QHUtilities::ConvertVersionStringToNumber(version) < QHUtilities::ConvertVersionStringToNumber(other);
}

}  // namespace

bool UITaskCheckUpdate::bShowPopTaskUI() {
    return !SaS3::GetISAuditedVersion() && isOlder(ZPSpread::getAppVersion(), SaS3::GetCurrentVersion());
}

void UITaskCheckUpdate::ShowTaskUI() {
    const bool forced = isOlder(ZPSpread::getAppVersion(), SaS3::GetForceUpdateMinVersion());
    present(UI_Creator::createUpdateTipDialog(forced, {}, this));
}

bool UITaskCheckUpdateReward::bShowPopTaskUI() {
    return QHUtilities::bUpdateUser() && isOlder(player().GetLastVersion(), ZPSpread::getAppVersion());
}

void UITaskCheckUpdateReward::ShowTaskUI() { present(UI_Creator::createUpdateReward({}, this)); }

bool UITaskPopularize::bShowPopTaskUI() {
    constexpr int kFirstGame = 5;
    return player().getPlayTimes() >= kFirstGame &&
           !QHUtilities::bSameDayWithUnixTimestamp(player().getLastPopularizeTime(), deviceTime()) &&
           QrxMgr::hasInterstitial();
}

void UITaskPopularize::ShowTaskUI() {
    // The time is saved before the ad starts, so the day's turn is used up however the ad ends.
    player().setLastPopularizeTime(deviceTime());
    QrxMgr::showInterstitial([this] { TaskUIEnd(); });
}

bool UITaskSettingLanguage::bShowPopTaskUI() { return !m_hasAsked && player().ShouldGuide(); }

// The chooser tells nobody when it closes.
void UITaskSettingLanguage::ShowTaskUI() {
    m_hasAsked = true;
    Node* chooser = UI_Creator::createLanguageDialog();
    present(chooser);
    // present() has already ended the task when there is no chooser; going on would end it twice.
    if (!chooser) return;
    // The weak reference turns null once the chooser is gone. The timer stops before the task
    // ends, or the next frame would move the queue on again.
    m_timers.everyFrame("closed", [this, chooser = WeakRef(chooser)](float) {
        if (chooser) return;
        m_timers.cancelAll();
        TaskUIEnd();
    });
}
