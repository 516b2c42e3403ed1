#include "game/UI/events/UI_CollectActRankDialog.h"
#include "game/UI/events/UI_MatchDialog.h"
#include "game/UI/events/UI_PostCardLayer.h"

UI_MatchDialog* UI_MatchDialog::create(E_MatchOpenType) { return nullptr; }
UI_CollectActRankDialog* UI_CollectActRankDialog::create(E_CollectActOpenType) { return nullptr; }
UI_PostCardLayer* UI_PostCardLayer::create(bool, bool) { return nullptr; }
