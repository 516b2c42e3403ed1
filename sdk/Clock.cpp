/*
 * Keeps a mode and an offset, shared by all callers, from which the time is worked out.
 */
#include "sdk/Clock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace plinvo {
namespace {

std::atomic<bool> followsSystem = true;
std::atomic<double> offset = 0;

}  // namespace

double Clock::now() {
    // Once set, `offset` is the time itself, not a shift: after set(100) and advance(5) this gives
    // 105.
    if (!followsSystem) return offset;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count() + offset;
}

void Clock::set(double seconds) {
    followsSystem = false;
    offset = seconds;
}

void Clock::advance(double seconds) { offset += seconds; }

void Clock::followSystem() {
    followsSystem = true;
    offset = 0;
}

int64_t Clock::localTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    // Lets mktime find out whether daylight saving time applies on that date.
    fields.tm_isdst = -1;
    return std::mktime(&fields);
}

}  // namespace plinvo
