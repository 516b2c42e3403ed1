/*
 * Builds purchase records from a bare product id or from the host's JSON.
 */
#include "commerce/ZBPurchase.h"

#include <algorithm>

#include "sdk/JsonUtil.h"

using plinvo::JsonUtil;

ZBPurchase ZBPurchase::build(const std::string& productId) { return {.productId = productId}; }

ZBPurchase ZBPurchase::parse(const char* json) {
    ZBPurchase purchase;
    // Null is read as an empty text.
    purchase.parse(engine::json::parse(json ? json : ""));
    return purchase;
}

bool ZBPurchase::parse(const rapidjson::Value& record) {
    hasAutoRenewing = JsonUtil::contains("/autoRenewing", record);
    productId = JsonUtil::stringValue("/productId", record);
    purchaseTime = JsonUtil::int64Value("/purchaseTime", record);
    // A quantity of 0 or less counts as 1, and a record without one leaves the field as it was.
    if (JsonUtil::contains("/quantity", record)) quantity = std::max(1, JsonUtil::intValue("/quantity", record));
    if (hasAutoRenewing) autoRenewing = JsonUtil::booleanValue("/autoRenewing", record);
    return true;
}
