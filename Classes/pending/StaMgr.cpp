#include "app/StaMgr.h"

void StaMgr::onEventLevelPassed(int) {}
void StaMgr::onEventLevelEnd() {}
