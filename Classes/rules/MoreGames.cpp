// The list of our other games, and the game events that the host is told of.
#include "Prelude.h"
#include "commerce/QrxMgr.h"
#include "platform/ZPUnityGame.h"
#include "rules/Player.h"
#include "rules/QHUtilities.h"

using namespace rules;

// Fetches the list of other games, decides on the coin gift for visiting it, and passes game
// events to the host. QrxMgr reports progress to loadMoreGameCall, which stores the list and posts
// an event once all items are cached. The callback holds this object, which must therefore outlive
// it.
void QHUtilities::cacheMoreItems() {
    QrxMgr::cacheMoreItems();
    QrxMgr::sMoreRefreshCallback = [this](uint64_t cached, uint64_t total) { loadMoreGameCall(cached, total); };
}

void QHUtilities::loadMoreGameCall(unsigned long cached, unsigned long total) {
    if (cached != total) return;
    // An empty list also counts as finished, but posts no event.
    setCachMoreFinish(true);
    if (total == 0) return;
    setMore(QrxMgr::getMoreItems());
    Notifications::post("EVENT_MORE_LOADFINISH");
}

void QHUtilities::setMore(std::vector<plinvo::AppMoreItem> items) {
    if (!items.empty()) m_moreItems = std::move(items);
}

bool QHUtilities::bShouldDisplayMoreCoin() {
    const double now = getServerTime();
    const double lastGift = player().getGameMoreGetCoinsTime();
    // Without a valid server time no coins are offered, so the device's clock cannot stand in. A
    // last gift time of 0 means none was taken.
    return now > 0 && (lastGift == 0 || bPastDays(lastGift, now));
}

void QHUtilities::SendGameEvent(const std::string& name, int id) {
    // Doubled braces are fmt's escape for single ones: id 7 gives {"id":7}.
    ZPUnityGame::onGameEvent(name, fmt::format(R"({{"id":{}}})", id));
}
