// A bar that slides in from the right to invite the player to watch a video.
#pragma once

#include "Prelude.h"

class QHAutoWarnVideo {
public:
    static QHAutoWarnVideo* getInstance();

    // Both take effect on the next frame.
    void showWarnVideo();
    void removeWarn();
    void menuCloseCallback() { removeWarn(); }
    bool getManuallyCloseWarn() const { return m_manuallyCloseWarn; }
    void setManuallyCloseWarn(bool closed) { m_manuallyCloseWarn = closed; }

private:
    void _showWarnVideo();
    void _removeWarnSchedule();
    void _removeWarn();

    Timers m_timers;
    WeakRef<Node> m_container, m_bar;
    bool m_manuallyCloseWarn = false;
};
