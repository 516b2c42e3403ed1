// The game's view of time, the local calendar and the country.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace plinvo {

class Sta {
public:
    struct Date {
        int year = 0;
        int month = 0;  // 1 to 12
        int day = 0;
        int hour = 0;
        int minute = 0;
        int second = 0;
        int weekday = 0;  // 0 is Sunday

        bool operator==(const Date&) const = default;
    };

    // The kind of reminder that brought a player back.
    enum class NoticeType { Pause = 2, Daily = 3 };

    static double getTimeSinceEpoch();
    static Date localDate(int64_t seconds);
    static Date today();
    // The C library's breakdown, for those who need the day of the year.
    static std::tm localFields(int64_t seconds);
    static std::string getCountryCode();
};

}  // namespace plinvo
