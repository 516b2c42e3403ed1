// The key that the package's tables were scrambled with. It is a setting of the package.
#pragma once

#include <string>

#include "engine/core/Json.h"
#include "engine/storage/Files.h"

namespace plinvo {

// Empty when the package names none.
inline std::string resourceKey() {
    return engine::json::getString(engine::json::parse(engine::Files::read("xdata/sdk.json")), "kS3EncryptedResKey");
}

}  // namespace plinvo
