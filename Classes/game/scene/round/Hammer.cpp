// The hammer, which smashes one special card or wall.
#include "game/scene/BuyHammerCntDialog.h"
#include "game/scene/GameUILayer.h"
#include "game/scene/MaskMultipleLayer.h"
#include "game/scene/PropButton.h"
#include "game/scene/round/Round.h"

using namespace in_round;

namespace {

// Runs the hammer from the button press to the strike. A press without hammers opens the purchase
// dialog; otherwise a mask marks the special items and a hammer appears, waiting for a target. The
// move notice sends it flying, and the end notice takes one from the stock and saves.
constexpr int kHammersPerPurchase = 5;

}  // namespace

void GameScene::onBtnHammerClicked() {
    if (player().getPropHammerCount() <= 0) {
        add(BuyHammerCntDialog::create(), {.z = scene_z::kDialog})->setDelegate(this);
        return;
    }
    removeHammerMask();
    std::vector<Vec2> topLefts, bottomRights;
    m_mapLayer->getAllSpecialItemRects(topLefts, bottomRights);
    // With nothing to smash, the selection does not begin and no hammer is spent.
    if (topLefts.empty() || bottomRights.empty()) return;

    m_hammerMask = add(MaskMultipleLayer::create(), {.z = scene_z::kDialog});
    m_hammerMask->drawRects(topLefts, bottomRights);
    model().setIsHammerSelecting(true);
    // A hammer still waiting from an earlier press is used again instead of adding a second.
    if (!m_hammerSpine) {
        m_hammerSpine = add(Skeleton::create("spines/v14/daoju_chuizi.json", "spines/v14/daoju_chuizi.atlas"),
                            {.at = m_hammerButton->worldPosition(), .z = scene_z::kOverDialog});
    }
    m_hammerSpine->play("appear");
    m_hammerSpine->addAnimation(0, "idle", true);
}

void GameScene::onNoticeHammerMove(Vec2 target) {
    // The striking hammer is on its own: a further press brings out a new one.
    Skeleton* hammer = std::exchange(m_hammerSpine, nullptr);
    if (!hammer) return;
    // The lock spans the half-second flight and the strike, and is given back when the strike's
    // animation completes.
    model().addBreakTouchCount();
    const auto strike = [hammer] {
        hammer->play("chufa");
        hammer->onComplete([hammer](const std::string&) {
            model().subBreakTouchCount();
            hammer->removeFromParent();
        });
        QHUtilities::playEffect("sound/v14/hammer_use.mp3");
    };
    hammer->run(sequence(easeIn(moveTo(0.5f, target), 1.5f), call(strike)));
}

void GameScene::onNoticeHammerEnd() {
    player().setPropHammerCount(std::max(player().getPropHammerCount() - 1, 0));
    updateLeftPropCnt();
    removeHammerMask();
    SaveGameData();
}

void GameScene::removeHammerMask() {
    // The pointer is cleared along with the mask, so a second call does nothing.
    if (Node* mask = std::exchange(m_hammerMask, nullptr)) mask->removeFromParent();
}

void GameScene::onBuyHammerCntEnd(bool paid) {
    if (!paid) return m_uiLayer->showAddGem(false);
    grantBoughtHammers();
}

void GameScene::onRewardHammerCntVByVideo() { grantBoughtHammers(); }

void GameScene::grantBoughtHammers() {
    // Adds to what is left: 2 hammers become 7. Payment and video both end here.
    player().setPropHammerCount(player().getPropHammerCount() + kHammersPerPurchase);
    updateLeftPropCnt();
    SaveGameData();
}
