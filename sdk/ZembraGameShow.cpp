#include "sdk/ZembraGameShow.h"

#include <fmt/format.h>

#include "engine/storage/Saved.h"
#include "sdk/Sta.h"

namespace {

constexpr engine::Saved<std::string> kDeviceId{"sdk.deviceId"};

}  // namespace

std::string ZembraGameShow::getDeviceId() {
    // The microsecond of first use tells installations apart, and repeats with the clock.
    if (kDeviceId.get().empty()) {
        kDeviceId.set(fmt::format("{:016x}", static_cast<int64_t>(plinvo::Sta::getTimeSinceEpoch() * 1e6)));
    }
    return kDeviceId.get();
}

std::string ZembraGameShow::getCountryCode() { return plinvo::Sta::getCountryCode(); }
