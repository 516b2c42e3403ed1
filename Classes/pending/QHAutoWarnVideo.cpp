/*
 * Shares one lazily built object; removing a warning does nothing.
 */
#include "common/QHAutoWarnVideo.h"

QHAutoWarnVideo* QHAutoWarnVideo::getInstance() {
    static QHAutoWarnVideo instance;
    return &instance;
}

void QHAutoWarnVideo::removeWarn() {}
