// A bar that slides in to invite the player to watch a video.
#pragma once

class QHAutoWarnVideo {
public:
    static QHAutoWarnVideo* getInstance();

    void removeWarn();
    bool getManuallyCloseWarn() const { return manuallyCloseWarn; }
    void setManuallyCloseWarn(bool closed) { manuallyCloseWarn = closed; }

private:
    bool manuallyCloseWarn = false;
};
