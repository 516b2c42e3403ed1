// The game makes no requests of its own; it only builds links for the host to open.
#pragma once

#include <string>
#include <string_view>

#include "sdk/Singleton.h"

namespace plinvo::network {

class HttpClient : public Singleton<HttpClient> {
public:
    // Percent-encodes every byte but ASCII letters, digits and "-._~".
    static std::string escapeURL(std::string_view text);
};

}  // namespace plinvo::network
