// A time zone with daylight saving, for as long as it lives. In 2026 it changes on 29 March and 25 October.
#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

class CentralEuropeanTime {
public:
    CentralEuropeanTime() {
        if (const char* zone = std::getenv("TZ")) m_previous = zone;
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }

    ~CentralEuropeanTime() {
        m_previous ? setenv("TZ", m_previous->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> m_previous;
};
