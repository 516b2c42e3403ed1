// The one source of wall-clock time. It follows the system's until it is set; then it moves only when told to.
#pragma once

#include <cstdint>

namespace plinvo {

class Clock {
public:
    // Seconds since the epoch.
    static double now();

    static void set(double seconds);
    static void advance(double seconds);
    static void followSystem();

    // The moment of a local date and time. Fields out of range carry over: day 32 lies in the next month.
    static int64_t localTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
};

}  // namespace plinvo
