/*
 * Supplies the store's product ids and the language list, and keeps price requests from
 * overlapping: ValidateIAPIds sends the ids joined with "|" and raises iapIsValidating, and the
 * price event lowers it again whether the request succeeded or failed.
 */
#include "data/GameDataMgr.h"

#include <fmt/ranges.h>

#include "Prelude.h"
#include "commerce/IapMgr.h"
#include "platform/ZPIAP.h"

GameDataMgr* GameDataMgr::getGameInstance() {
    static GameDataMgr instance;
    return &instance;
}

std::vector<std::string> GameDataMgr::GetAllProductIDs() const {
    return {"varnisk.coin1", "varnisk.coin2", "varnisk.coin3",   "varnisk.coin4",
            "varnisk.coin5", "varnisk.coin6", "varnisk.funpack", "varnisk.bigsale"};
}

void GameDataMgr::ValidateIAPIds() {
    log("GameDataMgr::ValidateIAPIds {:d}", iapIsValidating);
    if (iapIsValidating) return;
    // The kept handle limits this to one registration; otherwise each request would add another
    // handler.
    if (!priceEventHandle) {
        priceEventHandle = IapMgr::sEventRequestPrice.add([this](bool ok) { OnIabValidateFinished(ok); });
    }

    const std::string ids = fmt::format("{}", fmt::join(GetAllProductIDs(), "|"));
    log("GameDataMgr::ValidateIAPIds:{}", ids);
    ZPIAP::validateProductIdentifiers(ids);
    iapIsValidating = true;
}

void GameDataMgr::OnIabValidateFinished(bool /*ok*/) { iapIsValidating = false; }

rapidjson::Document GameDataMgr::GetLanguageJson() const {
    constexpr std::string_view kPath = "xdata/language.json";
    const std::string text = Files::exists(kPath) ? Files::read(kPath) : "{}";
    // Text of fewer than two characters skips the parser and gives a null root.
    return text.size() > 1 ? json::parse(text) : json::Document();
}
