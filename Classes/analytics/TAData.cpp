/*
 * Sets up the analytics session and paces the uploads of the user properties. The first
 * getInstance() call builds the object, pushes the super properties and settles the send gate.
 * Launch() then logs the player in and assigns the user properties, which wait in memory until
 * OnUpdateTime(), counting seconds, finds an upload due. The gate, the launch time and the login
 * id are kept in Saved entries, so each launch builds on the one before.
 */
#include "analytics/TAData.h"

#include <array>

#include "Prelude.h"
#include "analytics/Event.h"
#include "common/LocalizedMgr.h"
#include "common/QHUtils.h"
#include "data/GameDataService.h"
#include "platform/ZBAppsFlyer.h"
#include "platform/ZPPlugin.h"
#include "platform/ZPTA.h"

namespace {

enum Gate { kUndecided = -1, kOff, kOn };

// Undecided is the starting value and is never written back, so the decision is made a single
// time.
constexpr Saved<int> kSendGate{"TASendData", kUndecided};
constexpr Saved<double> kLaunchTime{"TALaunchTime"};
constexpr Saved<int> kLaunched{"TALaunched"};
constexpr Saved<std::string> kLoginId{"TALoginID"};

// Seconds from one upload to the next; the last entry repeats.
constexpr std::array kUploadSchedule{3, 120, 180, 300};
constexpr float kLaunchEventDelay = 2;
constexpr int kLastVersionWithHostAccounts = 11;

// A player who has played before would appear with half a history, so only new players are followed.
void decideSendGate() {
    // The stored decision wins. A new player who was let in stays followed later, when hasPlayed
    // would have become true.
    if (kSendGate.get() != kUndecided) return;
    const bool enabled = ZPTA::isUserEnabled();
    const bool hasPlayed = GameDataService::getGameInstance()->getPlayTimes() >= 1;
    kSendGate.set(enabled && !hasPlayed ? kOn : kOff);
    if (enabled && hasPlayed) ZPTA::userEnable(false);
}

std::string inheritedLoginId() {
    // An empty result, here or from the host, sends Login() on to ownLoginId().
    if (GameDataService::getGameInstance()->GetDiffVersion() > kLastVersionWithHostAccounts) return "";
    std::string id = ZPTA::getAccountId();
    engine::log("talog login oldID: {}", id);
    return id;
}

std::string ownLoginId() {
    std::string id = kLoginId.get();
    if (id.empty()) {
        // The fraction of the second is dropped: device id "abc" at 1700000000.9 gives
        // "abc1700000000". Login() stores the result, so later calls find it and make no new one.
        id = ZPPlugin::getPersistentDeviceIdEx() + std::to_string(static_cast<long>(plinvo::Sta::getTimeSinceEpoch()));
    }
    engine::log("talog login newID: {}", id);
    return id;
}

}  // namespace

std::unique_ptr<TAData> TAData::instance;

TAData* TAData::getInstance() {
    if (!instance) {
        // The pointer is set before InitData() and the gate run, so a call that comes back here
        // from either of them finds the object instead of building another.
        instance = std::make_unique<TAData>();
        instance->common.InitData();
        decideSendGate();
    }
    return instance.get();
}

void TAData::destroyInstance() { instance.reset(); }

bool TAData::isSending() { return kSendGate.get() == kOn; }

void TAData::Launch() {
    const double now = plinvo::Sta::getTimeSinceEpoch();
    const Time launchTime = FormatTime(static_cast<long>(now));
    // Has to come before the new launch time is stored, or the comparison would be with itself.
    // Only the index restarts, not the tick count: with 100 ticks already counted, the very next
    // one uploads.
    if (!QHUtils::IsSameDay(now, kLaunchTime.get())) m_scheduleIndex = 0;
    kLaunchTime.set(now);
    Login();

    if (kLaunched.get() == 0) {
        // Guards the zeros in describeNewPlayer(), which would overwrite the player's real totals
        // at a second launch.
        kLaunched.set(1);
        describeNewPlayer(launchTime);
    }
    user.setOnce.bundle_id.setValue(plinvo::DeviceInfoManager::getInstance()->getBundleId());
    user.set.country_code.setValue(plinvo::Sta::getCountryCode());
    user.set.last_login_time.setValue(launchTime);
}

void TAData::Login() {
    std::string id = inheritedLoginId();
    if (id.empty()) id = ownLoginId();
    // An id that came from the host is stored too, so ownLoginId() carries on with it once
    // inheritedLoginId() gives nothing.
    kLoginId.set(id);
    ZPTA::login(id);
    ZBAppsFlyer::setCustomerUserId(id);
}

void TAData::describeNewPlayer(const Time& launchTime) {
    user.setOnce.first_game_start_time.setValue(launchTime);
    user.setOnce.channel.setValue("google play");

    GameDataService* data = GameDataService::getGameInstance();
    User::SetGroup& set = user.set;
    set.current_level.setValue(data->getPlayerLevel());
    set.language.setValue(LocalizedMgr::getLanguageCode());
    set.total_login.setValue(data->getTotalLoadTimes());
    set.device_id.setValue(ZPTA::getDeviceId());
    set.total_num.setValue(data->getPlayTimes());
    set.best_point.setValue(analytics::bestPoint());
    set.last_coin.setValue(data->getCurrentCoins());
    set.last_tool.setValue(data->getGamePropTipsNum());
    // One list can hold these because they are all ModelU<int>. The two float properties below
    // have another type and are set apart.
    for (auto* counter :
         {&set.total_fs_ad_time, &set.total_rv_ad_time, &set.total_treasure, &set.total_time, &set.difficulty,
          &set.earned_coin, &set.used_coin, &set.used_tool, &set.total_common, &set.total_challenge,
          &set.total_activity, &set.total_start_round, &set.total_end_round, &set.round_history_max,
          &set.awards_challenge, &set.awards_activity, &set.rank_best_total, &set.rank_best_high}) {
        counter->setValue(0);
    }
    set.round_winnum.setValue(0);
    set.start_round_1.setValue(0);
}

void TAData::OnUpdateTime() {
    // With one call a second, uploads fall due at seconds 3, 123, 303 and 603, then every 300. A
    // due upload moves the schedule on even when User::Upload() finds nothing to send.
    if (++m_tickCount < kUploadSchedule[m_scheduleIndex]) return;
    m_tickCount = 0;
    user.Upload();
    if (m_scheduleIndex + 1 < kUploadSchedule.size()) ++m_scheduleIndex;
}

void TAData::SendEventAppLaunch(bool isProcessStart) {
    if (isProcessStart) {
        getInstance()->m_timers.once("TA_APP_LAUNCH", kLaunchEventDelay, [] { _SendEventAppLaunch(true); });
    } else {
        _SendEventAppLaunch(false);
    }
}

void TAData::_SendEventAppLaunch(bool isProcessStart) {
    // is_first_launch is true at every start of the process, not just the first on the device, and
    // false for a return after a long absence.
    analytics::Event::BaseEvent("app_launch", {{"is_first_launch", isProcessStart}}).Send();
}
