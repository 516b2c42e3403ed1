// Where the player is. Nothing is looked up on the network: the country is that of the device's locale.
#pragma once

#include <string>
#include <string_view>

#include "sdk/Singleton.h"
#include "sdk/Sta.h"

namespace plinvo {

class IPServer : public Singleton<IPServer> {
public:
    // Empty for what is not known.
    static std::string get(std::string_view field) { return field == "country" ? Sta::getCountryCode() : ""; }
};

}  // namespace plinvo
