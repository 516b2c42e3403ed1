// A device on which the game has never run: an empty store in memory, a temporary writable folder, no remote settings,
// American English, and a clock that stands at noon on Wednesday 16 December 2026.
#pragma once

#include <string>
#include <string_view>

class FreshDevice {
public:
    FreshDevice();
    ~FreshDevice();
    FreshDevice(const FreshDevice&) = delete;
    FreshDevice& operator=(const FreshDevice&) = delete;

    /// The writable folder, ending in "/".
    const std::string& home() const { return m_home; }

    /// Local time.
    static void setClock(int year, int month, int day, int hour = 12, int minute = 0, int second = 0);
    static void setRemoteSettings(std::string_view json);

private:
    std::string m_home;
    std::string m_packageRoot;
};
