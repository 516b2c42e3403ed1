/*
 * Sorts item ids by a four-part key, reading the unlock times from the player's saved data.
 */
#include "game/UI/shop/FaceShopGoods.h"

#include "rules/Player.h"

std::vector<int> listInShopOrder(const FaceShopItems& items, const std::string& unlockTimeName) {
    std::vector<int> ids;
    for (const auto& [id, item] : items) ids.push_back(id);
    std::ranges::sort(ids, {}, [&](int id) {
        const double unlocked = rules::player().getItemBuyTimeStamp(id, unlockTimeName);
        const FaceShopItem& item = items.at(id);
        // False sorts before true; without `unlocked == 0`, a time of 0 would precede real times.
        return std::tuple(item.unlockType != UnlockType::Free, unlocked == 0, unlocked, item.sortIndex);
    });
    return ids;
}
