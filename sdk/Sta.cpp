/*
 * Reads the clock and breaks seconds down into calendar fields in the device's time zone.
 */
#include "sdk/Sta.h"

#include "sdk/Clock.h"
#include "sdk/DeviceInfoManager.h"

namespace plinvo {

double Sta::getTimeSinceEpoch() { return Clock::now(); }

std::tm Sta::localFields(int64_t seconds) {
    const std::time_t time = seconds;
    std::tm fields{};
    return localtime_r(&time, &fields) ? fields : std::tm{};
}

Sta::Date Sta::localDate(int64_t seconds) {
    const std::tm t = localFields(seconds);
    // The C fields count years from 1900 and months from 0, so 126 and 11 become 2026 and 12.
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_wday};
}

Sta::Date Sta::today() { return localDate(static_cast<int64_t>(Clock::now())); }

std::string Sta::getCountryCode() { return DeviceInfoManager::getInstance()->getCountryCode(); }

}  // namespace plinvo
