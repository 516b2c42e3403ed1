// Server time, in whole seconds. There is no server to ask, so it is the clock's own time.
#pragma once

#include <cstdint>

#include "sdk/Clock.h"
#include "sdk/Singleton.h"

namespace plinvo {

class TimeServer : public Singleton<TimeServer> {
public:
    void start(bool /*waitForAnswer*/) { learn(); }
    void onPause() { learn(); }
    void onResume() { learn(); }

    bool isValid() const { return m_reachable; }
    int64_t now() const { return static_cast<int64_t>(Clock::now()); }
    // The last server time learnt; 0 when there was none.
    int64_t last() const { return m_last; }

    // While the server is out of reach its time is not valid, and the game falls back on the device's.
    void setReachable(bool reachable) { m_reachable = reachable; }

private:
    void learn() {
        if (m_reachable) m_last = now();
    }

    bool m_reachable = true;
    int64_t m_last = 0;
};

}  // namespace plinvo
