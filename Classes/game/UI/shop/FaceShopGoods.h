// What the shop of themes and tile skins sells, and the order in which it lists it.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

enum class UnlockType { Free, Coins, Video };

struct FaceShopItem {
    int price = 0;
    UnlockType unlockType = UnlockType::Free;
    int sortIndex = 0;
    // The faces that preview a tile skin.
    std::vector<int> blockIds{};
};
using ThemeConfig = FaceShopItem;
using MaterialConfig = FaceShopItem;
using FaceShopItems = std::unordered_map<int, FaceShopItem>;

inline FaceShopItems themeInfoConf{
    {0, {.sortIndex = 0}}, {1, {.sortIndex = 1}}, {2, {.sortIndex = 2}}, {3, {.sortIndex = 3}}};
inline FaceShopItems gMaterialInfoConf{
    {0, {.sortIndex = 0, .blockIds = {31, 21, 11, 45, 46, 47}}},
    {1, {.price = 1000, .sortIndex = 1, .blockIds = {31, 21, 11, 45, 46, 47}}},
};

// The names under which the time of an unlock is saved.
inline constexpr char kThemeUnlockTime[] = "ThemeBuyId";
inline constexpr char kMaterialUnlockTime[] = "MaterialBuyId";

// Free items first, then the unlocked ones in the order of their unlocking, then the rest.
std::vector<int> listInShopOrder(const FaceShopItems& items, const std::string& unlockTimeName);
