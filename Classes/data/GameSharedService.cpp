/*
 * Hands events from host callbacks to the engine thread and turns them there into dialogs, coins
 * and notifications. The public methods post a task to the Scheduler, and the underscored method
 * of the same name does the work when that task runs. State such as m_videoReward is read inside
 * the task, so its value at that moment counts.
 */
#include "data/GameSharedService.h"

#include "data/Coins.h"
#include "platform/ZPPlugin.h"

namespace {

constexpr int kGiftCoins = 100;

}  // namespace

GameSharedService* GameSharedService::getGameInstance() {
    // Lives until the program ends, so the queued tasks below may capture a plain this.
    static GameSharedService instance;
    return &instance;
}

bool GameSharedService::getIsPlayMusic() const { return Store::shared().getBool("PLAY_MUSIC"); }

void GameSharedService::unlockFitness() {
    Scheduler::shared().post([this] { _unlockFitness(); });
}

void GameSharedService::addCoins() {
    Scheduler::shared().post([this] { _addCoins(); });
}

void GameSharedService::onVideoCompleted() {
    Scheduler::shared().post([this] { _onVideoCompleted(); });
}

void GameSharedService::onUnityAdsVideoCompleted() {
    Scheduler::shared().post([this] { _onUnityAdsVideoCompleted(); });
}

void GameSharedService::_unlockFitness() { Notifications::post("NOTIFICATION_FITNESS_SPA_UNLOCK_FITNESS"); }

void GameSharedService::_addCoins() {
    ZPPlugin::showMessageDialog("Congratulations!", fmt::format("You've got {} coins!", kGiftCoins), "ok");
    payCoins(kGiftCoins, coins_for::kOther);
}

void GameSharedService::_onVideoCompleted() {
    Notifications::post(m_sceneUnlocked ? "NOTIFICATION_VIDEO_COMPLETED_UNLOCK_TOOL"
                                        : "NOTIFICATION_VIDEO_COMPLETED_UNLOCK_SCENE");
    m_sceneUnlocked = true;
}

void GameSharedService::_onUnityAdsVideoCompleted() {
    if (m_videoReward == VideoReward::Coins) {
        // Called directly, since this already runs inside a posted task; the payment is made
        // before the coin notification goes out.
        _addCoins();
        Notifications::post("NOTIFICATION_COINS_NUM_CHANGE");
    } else if (m_videoReward == VideoReward::Item) {
        Notifications::post("NOTIFICATION_UNITYADS_UNLOCK_ITEM_SUCCESS");
    }
}
