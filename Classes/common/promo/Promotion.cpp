#include "common/promo/Promotion.h"

#include "data/GameSharedService.h"
#include "rules/QHUtilities.h"

namespace promo {

void playClick() { QHUtilities::playEffect("sub_button.mp3"); }

Action throb() { return sequence(scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1), scaleTo(0.1f, 0.8f), scaleTo(0.1f, 1)); }

Node* addOverlay() {
    Node* root = GameSharedService::getGameInstance()->getNotificationRootNode();
    return root ? root->add(Node::create(), {.z = std::numeric_limits<int>::max()}) : nullptr;
}

}  // namespace promo
