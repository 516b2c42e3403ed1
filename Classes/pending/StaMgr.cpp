/*
 * Accepts level, ad and login reports and ignores them.
 */
#include "app/StaMgr.h"

void StaMgr::onEventLevelPassed(int) {}
void StaMgr::onEventLevelEnd() {}
void StaMgr::onAdClosed(plinvo::ZembraSta::AdType, bool) {}
void StaMgr::onEventLogin(int, int) {}
