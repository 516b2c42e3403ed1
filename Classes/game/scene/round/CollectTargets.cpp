// The opening of a collect-cards game: the cards to gather are shown, then fly to their slots above the board.
#include "game/board/NumberCube.h"
#include "game/scene/round/Round.h"

using namespace in_round;

namespace {

// On the panel a card is 80 wide (4/7 of its size on the board), with 40 between cards.
constexpr float kCardWidth = 80, kCardGap = 40;
constexpr float kCardScale = 4.0f / 7;

Node* makePanel(float rowWidth, float widthLimit) {
    auto* panel = NineSlice::create(kAssetRoot + "collect/di_2.png");
    panel->setContentSize({std::max(panel->width(), rowWidth / 0.8f), panel->height()});
    panel->setScale(std::min(1.0f, widthLimit / panel->width()));
    return panel;
}

Node* makeTargetCard(const CollectItemData& target) {
    auto* card = NumberCube::create(target.cubeNumber);
    card->showCollectCardMask(true);
    card->add(UIResMgr::creatStringLabel(std::to_string(target.targetNum), 60, 0, kWhite, {{99, 35, 9}, 3}),
              {.at = Vec2{card->width(), 20}, .z = 60});
    return card;
}

}  // namespace

void GameScene::showGameCardeTargetTips(Callback done) {
    const std::vector<CollectItemData> targets = model().getCollectItemDatas();
    const int count = static_cast<int>(targets.size());
    if (count == 0) return done();

    auto* container = add(Layer::create(), {.z = scene_z::kBlocker, .name = "cardTargets"});
    auto* shade = addModalBackdrop(container, 100, true);
    const float rowWidth = (kCardWidth + kCardGap) * count - kCardGap;
    auto* panel =
        container->add(makePanel(rowWidth, width() * 0.85f), {.at = point(0.5f, 0.55f), .anchor = anchor::kBottom});
    const Action clearTheWay = call([shade, panel] {
        shade->run(fadeOut(0.3f));
        panel->run(fadeOut(0.3f));
    });
    const Action finish = sequence(call(std::move(done)), call([container] { container->removeFromParent(); }));

    for (int i = 0; i < count; ++i) {
        Vec2 slot;
        float slotScale = 1;
        m_mapLayer->getCollectCardPosAndScale(i, slot, slotScale);
        const float x = (panel->width() - rowWidth + kCardWidth) / 2 + (kCardWidth + kCardGap) * i;
        auto* card = container->add(
            makeTargetCard(targets[i]),
            {.at = panel->toWorld({x, panel->height() / 2}), .z = 1, .scale = panel->getScale() * kCardScale});
        card->run(sequence(delay(1.3f + 0.02f * i), i == 0 ? clearTheWay : nullptr,
                           easeIn(spawn(moveTo(0.4f, slot), scaleTo(0.4f, slotScale)), 1.5f),
                           i == count - 1 ? finish : nullptr));
    }
}

// A leaderboard can also be closed during play; only the one that the game's end opened resumes that flow.
void GameScene::onNoticeMatchGameDialogClosed() {
    if (m_gameOverBlocker->isVisible()) run(sequence(delay(0.3f), call([this] { showBlocksDropDown(); })));
}

void GameScene::onNoticeCollectActDialogClose() {
    if (m_gameOverBlocker->isVisible()) run(sequence(delay(0.5f), call([this] { showBlocksDropDown(); })));
}
