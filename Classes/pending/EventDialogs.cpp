/*
 * Both factories return null for any open type, so callers test before use.
 */
#include "game/UI/events/UI_CollectActRankDialog.h"
#include "game/UI/events/UI_MatchDialog.h"

UI_MatchDialog* UI_MatchDialog::create(E_MatchOpenType) { return nullptr; }
UI_CollectActRankDialog* UI_CollectActRankDialog::create(E_CollectActOpenType) { return nullptr; }
