// One store purchase, as the host reports it.
#pragma once

#include <rapidjson/fwd.h>

#include <cstdint>
#include <string>

struct ZBPurchase {
    std::string productId;
    int quantity = 1;
    std::int64_t purchaseTime = 0;
    bool hasAutoRenewing = false;
    bool autoRenewing = false;

    static ZBPurchase build(const std::string& productId);
    static ZBPurchase parse(const char* json);
    bool parse(const rapidjson::Value& record);
};
