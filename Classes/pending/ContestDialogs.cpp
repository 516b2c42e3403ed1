/*
 * Both factories return null whatever the argument, so callers must test the result.
 */
#include "game/UI/events/UI_CollectActOpenDialog.h"
#include "game/UI/events/UI_CollectActRewardDialog.h"

UI_CollectActOpenDialog* UI_CollectActOpenDialog::create(int) { return nullptr; }
UI_CollectActRewardDialog* UI_CollectActRewardDialog::create(bool) { return nullptr; }
