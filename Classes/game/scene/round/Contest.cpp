// The collection contest in a game: the panel with the item count, and won items flying to it.
#include "game/UI/events/UI_CollectActRankDialog.h"
#include "game/events/CollectActConfigManager.h"
#include "game/scene/GameAnimLayer.h"
#include "game/scene/round/Round.h"

using namespace in_round;

namespace {

// Builds a panel that waits off the left edge and, when items are won, slides it in, flies
// pictures to its icon and counts its label up as they land. The won items must already be in the
// model's total when the flight starts, because the label is set back by that amount and then
// climbs to the total again. The last picture to land runs the closing step, which slides the
// panel out and, if asked, opens the leaderboard.
constexpr int kMostFlyingItems = 10;
constexpr float kIconScale = 0.3f;
constexpr float kPanelInX = -5;
constexpr float kItemGap = 0.08f;

void showWonCount(int count, Vec2 at) {
    auto* label = UIResMgr::creatWhiteMBoldFontLabel();
    label->setText(fmt::format("+{}", count));
    runningScene()->add(label, {.at = at, .z = scene_z::kOverDialog, .scale = 0.8f});
    label->run(sequence(delay(1), scaleTo(0.3f, 0), removeSelf()));
}

}  // namespace

void GameScene::initCollectActInfo() {
    auto* ground = Sprite::create(kAssetRoot + "v15/collectResBg.png");
    const float boardTop = m_mapLayer->toWorld(m_mapLayer->topLeft()).y;
    auto* panel = add(Node::create(), {.at = Vec2{kPanelInX, boardTop}, .z = scene_z::kHud, .anchor = anchor::kLeft});
    panel->setContentSize(ground->getContentSize());
    panel->add(ground, {.at = panel->centre()});

    m_collectActCountLabel =
        panel->add(UIResMgr::creatStringLabel(std::to_string(model().getCollectActResNum()), 36, 0, {254, 229, 108}),
                   {.at = panel->point(0.64f, 0.5f)});
    QHUtils::ScaleLabel(m_collectActCountLabel, 60);
    const std::string picture = CollectActConfigManager::instance()->getCurCollectActResPath();
    m_collectActIcon = panel->add(picture.empty() ? Sprite::create() : Sprite::create(picture),
                                  {.at = panel->point(0.25f, 0.5f), .scale = kIconScale});
    // Recorded while the panel still stands at its slid-in place. Taken after the move below, the
    // point would lie off screen and the items would fly there.
    model().setCollectIconPt(m_collectActIcon->worldPosition());

    panel->setPositionX(kPanelInX - panel->width());
    m_collectActPanel = panel;
}

void GameScene::slideContestPanel(bool in) {
    const float x = in ? kPanelInX : kPanelInX - m_collectActPanel->width();
    // Ends a slide still under way, so that an opposite one does not pull against it.
    m_collectActPanel->stopAllActions();
    m_collectActPanel->run(moveTo(0.3f, {x, m_collectActPanel->getPositionY()}));
}

void GameScene::showCollectRewardAnimate(Vec2 from, bool won, bool openLeaderboard, bool atGameOver) {
    const auto finish = [this, openLeaderboard] {
        if (m_collectActPanel) slideContestPanel(false);
        if (!openLeaderboard) return;
        add(UI_CollectActRankDialog::create(E_CollectActOpenType::AfterGame), {.z = scene_z::kDialog});
    };
    // checkStageLevelUp has already moved the model on to the next stage, so during play the
    // finished stage is one lower; at the game's end the level still stands.
    const int wonItems = model().getCollectActResCfgNum(won, model().getStageLevel() - (atGameOver ? 0 : 1));
    const std::string picture = CollectActConfigManager::instance()->getCurCollectActResPath();
    // The game's end waits for the leaderboard, so that opens even when nothing flies.
    if (picture.empty() || wonItems < 1 || !m_collectActPanel) return finish();

    const int before = model().getCollectActResNum() - wonItems;
    const int flying = std::min(wonItems, kMostFlyingItems);
    m_collectActCountLabel->setText(std::to_string(before));
    slideContestPanel(true);
    for (int i = 1; i <= flying; ++i) {
        const Vec2 offset{randomInt(-50, 50), randomInt(-30, 30)};
        auto* item = m_animLayer->add(Sprite::create(picture), {.at = from + offset, .scale = 0.0f});
        // Spreads the whole win over at most ten pictures. With 100 before, 25 won and 10 flying,
        // the first shows 100 + lround(2.5) = 103, the second 105 and the tenth 125, so the last
        // one lands on the exact total.
        const int shown = before + static_cast<int>(std::lround(1.0 * i * wonItems / flying));
        item->setOpacity(0);
        item->run(sequence(delay(kItemGap * (i - 1)), spawn(fadeIn(0.15f), scaleTo(0.15f, kIconScale * 1.5f)),
                           moveBy(0.1f, {0, -50}),
                           spawn(moveTo(0.35f, model().getCollectIconPt()), scaleTo(0.35f, kIconScale)),
                           call([this, shown] { landContestItem(shown); }), fadeOut(0.15f),
                           i == flying ? call(finish) : nullptr, removeSelf()));
    }
    showWonCount(wonItems, from - Vec2{0, 60});
}

void GameScene::landContestItem(int shownCount) {
    auto* sparks = Skeleton::create("spines/v15/collect/Game_Fankui.json", "spines/v15/collect/Game_Fankui.atlas");
    add(sparks, {.at = model().getCollectIconPt(), .z = scene_z::kDialog});
    sparks->play("lizi");
    sparks->onComplete([sparks](const std::string&) { sparks->removeFromParent(); });
    QHUtilities::playEffect("sound/v15/collectSound.mp3");

    // Landings come 0.08 seconds apart but a pulse lasts 0.12, so the previous one is often still
    // running. Both scales are absolute, so cutting it short does not shrink the icon for good.
    m_collectActIcon->stopAllActions();
    m_collectActIcon->run(sequence(scaleTo(0.08f, kIconScale * 0.85f), scaleTo(0.04f, kIconScale)));
    m_collectActCountLabel->setText(std::to_string(shownCount));
    QHUtils::ScaleLabel(m_collectActCountLabel, 60);
}
