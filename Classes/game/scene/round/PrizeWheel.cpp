// The prize wheel that the HUD's side panel opens.
#include "game/scene/GameAnimLayer.h"
#include "game/scene/GameUILayer.h"
#include "game/scene/PropButton.h"
#include "game/scene/round/Round.h"

using namespace in_round;

namespace {

constexpr int kWheelTag = 101;
constexpr int kWheelPlacement = 6;
constexpr int kGuidedUntilGame = 4;

enum PrizeCooldown { kAfterClaim = 1, kAfterRefusal = 2 };

}  // namespace

// The stored level is the play count at the last opening. If the wheel was last opened at 3 games,
// 3 < 4 and it opens guided; after an opening at 4 games it no longer does.
void GameScene::onShowBonusEvent() { showBonusLayer({}, player().getShowPrizeVideoLevel() < kGuidedUntilGame); }

void GameScene::showBonusLayer(Vec2 from, bool guided) {
    // The tag marks an open wheel, so a second request neither stacks another layer nor touches
    // the stored count.
    if (getChildByTag(kWheelTag)) return;
    const int games = player().getPlayTimes();
    add(UI_Creator::createPrizeDrawLayer(kWheelPlacement, games + 1, this, GetTopGemIconPos(), from, guided),
        {.z = scene_z::kDialog, .tag = kWheelTag});
    // The caller worked out guided before this write, so the new count affects the next opening
    // only.
    player().setShowPrizeVideoLevel(games);
}

void GameScene::withdrawBonusLayer() {
    if (!getChildByTag(kWheelTag)) return;
    removeChildByTag(kWheelTag);
    // The HUD's bonus is brought back only if it is not already showing.
    if (!m_uiLayer->isShowingBonus()) m_uiLayer->showBonus();
}

void GameScene::prizeCloseCall(bool claimed, int hintsWon) {
    if (!claimed) {
        m_uiLayer->showBonus();
        player().setShowPrizeCd(kAfterRefusal);
        return;
    }
    m_uiLayer->hideBonus();
    player().setShowPrizeCd(kAfterClaim);
    model().setBoxStatus(0);
    // hintsWon feeds the animation alone; the stock is not changed here.
    if (hintsWon > 0) {
        const Vec2 target = m_hintButton->worldPosition();
        // target and hintsWon are captured by value because the callback can run after this method
        // has returned. The label rises and fades for half a second, then the count on the button
        // is refreshed, and the label removes itself last.
        QHUtilities::flyBgToBag(m_winSize.centre(), target, "Icon/tub8.png", 0, 1, [this, target, hintsWon] {
            auto* label = m_animLayer->add(QHUtilities::font_fly_score(), {.at = target, .scale = 0.6f});
            label->setTextWithSpace(fmt::format("+{}", hintsWon), -8);
            label->setCascadeOpacity(true);
            label->run(sequence(spawn(moveBy(0.5f, {0, 60}), fadeOut(0.5f)), call([this] { updateLeftPropCnt(); }),
                                removeSelf()));
        });
    }
    SaveGameData();
}
