/*
 * Keeps one small card for each collect target on a bar above the board, then flies particle
 * trails and plays the bar's closing animation. build() makes the slots hidden, showSlots() gives
 * them their numbers and reveals them, and refreshSlots() rewrites the missing counts from the
 * model. Slots and targets are paired by index, so the model must keep its targets in the order
 * they had when the bar was built. After the closing animation forget() empties the bar's state,
 * and the later calls find nothing to change.
 */
#include "game/board/top/CollectBar.h"
#include "common/Kit.h"
#include "game/board/AnimationQueue.h"
#include "game/board/BoardGeometry.h"
#include "game/board/Effects.h"
#include "game/board/NumberCube.h"
#include "game/board/top/BoardHud.h"
#include "game/model/CurrentGame.h"

namespace {

constexpr float kSlotWidth = 80, kSlotGap = 40, kSlotScale = 0.65f;
constexpr char kCountName[] = "LabelNum", kTickName[] = "SpriteMark";

// The count and the tick are divided by kSlotScale to undo the slot's own shrinking: at 0.65 the
// count still shows at full size within the bar.
NumberCube* makeSlot(const CollectItemData& target) {
    auto* slot = NumberCube::create(target.cubeNumber);
    slot->setVisible(false);
    slot->showCollectCardMask(true);
    slot->add(UIResMgr::creatFontLabel(std::to_string(target.targetNum), 40, 0, kWhite, {{99, 35, 9}, 3}),
              {.at = Vec2{slot->width(), 20}, .z = 60, .scale = 1 / kSlotScale, .name = kCountName});
    slot->add(Sprite::create(kAssetRoot + "collect/duihao.png"),
              {.at = Vec2{slot->width() + 5, 20}, .z = 60, .scale = 0.6f / kSlotScale, .name = kTickName})
        ->setVisible(false);
    return slot;
}

void refreshSlot(Node* slot, const CollectItemData& target) {
    // Collecting more than the target makes this negative, so the tests below treat anything from
    // zero down as complete.
    const int missing = target.targetNum - target.collectedNum;
    auto* count = slot->getChildByName<Label>(kCountName);
    count->setText(std::to_string(missing));
    count->setVisible(missing > 0);

    Node* tick = slot->getChildByName(kTickName);
    // The tick pops only on the change from hidden to visible. Later refreshes of a complete slot
    // leave it alone.
    if (missing <= 0 && !tick->isVisible()) {
        tick->stopAllActions();
        tick->setScale(0);
        tick->run(sequence(scaleTo(0.2f, 1.1f), scaleTo(0.1f, 0.95f), scaleTo(0.05f, 1)));
    }
    tick->setVisible(missing <= 0);
}

}  // namespace

void CollectBar::build() {
    collectBarBg =
        m_board.add(NineSlice::create(kAssetRoot + "collect/di.png"),
                    {.at = m_board.point(0.5f, 1) + Vec2{0, 10}, .anchor = anchor::kBottom, .name = "collectBarBg"});
    const std::vector<CollectItemData> targets = model().getCollectItemDatas();
    // There is one gap fewer than slots: three targets need 3 * 120 - 40 = 320.
    const float needed = targets.size() * (kSlotWidth + kSlotGap) - kSlotGap;
    // The row takes at most 80% of the bar, so 320 asks for a width of 400. A picture that is
    // already wider keeps its width.
    collectBarBg->setContentSize({std::max(collectBarBg->width(), needed / 0.8f), collectBarBg->height()});

    // Centres the row: with three slots the first stands at (80 - 320) / 2 = -120 from the middle,
    // the next at 0 and the last at 120.
    Vec2 at = collectBarBg->centre() + Vec2{(kSlotWidth - needed) / 2, 0};
    for (const CollectItemData& target : targets) {
        // Until its card lands, a slot shows as a hollow in the bar.
        collectBarBg->add(Sprite::create(kAssetRoot + "collect/kong.png"), {.at = at, .scale = kSlotScale});
        collectCardSlots.push_back(collectBarBg->add(makeSlot(target), {.at = at, .scale = kSlotScale}));
        at.x += kSlotWidth + kSlotGap;
    }
}

void CollectBar::numberSlots() {
    const std::vector<CollectItemData> targets = model().getCollectItemDatas();
    // The shorter of the two lists sets the limit, so this does nothing once forget() has emptied
    // the slots.
    for (size_t i = 0; i < std::min(targets.size(), collectCardSlots.size()); ++i)
        collectCardSlots[i]->setNumber(targets[i].cubeNumber);
}

void CollectBar::showSlots() {
    numberSlots();
    for (NumberCube* slot : collectCardSlots) slot->setVisible(true);
}

void CollectBar::refreshSlots() {
    const std::vector<CollectItemData> targets = model().getCollectItemDatas();
    for (size_t i = 0; i < std::min(targets.size(), collectCardSlots.size()); ++i)
        refreshSlot(collectCardSlots[i], targets[i]);
}

void CollectBar::updateScale() {
    // Dividing by the board's scale keeps the bar the same size while the board is scaled: at 0.5
    // the bar gets 1.4. A scale of zero or less counts as 1.
    if (collectBarBg) collectBarBg->setScale(0.7f / (m_board.getScale() > 0 ? m_board.getScale() : 1));
}

void CollectBar::redrawSlots() {
    for (NumberCube* slot : collectCardSlots) {
        slot->setNumber(slot->getNumber());
        slot->updateCollectCardMask();
    }
}

NumberCube* CollectBar::slotFor(int number) const {
    // The first match wins, which matters when several targets were left with the number 0.
    const auto slot = std::ranges::find(collectCardSlots, number, [](NumberCube* card) { return card->getNumber(); });
    return slot == collectCardSlots.end() ? nullptr : slot->get();
}

void CollectBar::slotPosAndScale(int index, Vec2& world, float& scale) const {
    if (index < 0 || index >= std::ssize(collectCardSlots)) return;
    world = collectCardSlots[index]->worldPosition();
    // A slot is a child of the bar and the bar of the board, so the three scales multiply: 0.65 *
    // 0.7 * 1 = 0.455. The index test above also covers a forgotten bar, whose slot list is empty.
    scale = collectCardSlots[index]->getScale() * collectBarBg->getScale() * m_board.getScale();
}

void CollectBar::forget() {
    collectBarBg = nullptr;
    collectCardSlots.clear();
}

void BoardHud::showTargetCards() { m_collectBar.showSlots(); }
void BoardHud::updateTopCollectCards() { m_collectBar.refreshSlots(); }
void BoardHud::updateTopCollectBgScale() { m_collectBar.updateScale(); }

void BoardHud::getCollectCardPosAndScale(int index, Vec2& world, float& scale) const {
    m_collectBar.slotPosAndScale(index, world, scale);
}

void BoardHud::showCollectCardParticles(Vec2 fromWorld, Vec2 toWorld, Callback arrived) {
    auto* trail = QHUtilities::createParticle("particles/shouji_tuowei.plist");
    // Without a particle the callback still runs, as an action on the board, so whoever waits for
    // the arrival is not left hanging.
    if (!trail) return m_board.run(call(std::move(arrived)));
    // The trail emits until removeSelf() ends it, after a dip of 0.3 s and a flight of 0.5 s.
    trail->setDuration(ParticleSystem::kEndless);
    runningScene()->add(trail, {.at = fromWorld, .z = 10, .scale = 0.7f});
    trail->run(sequence(moveTo(0.3f, fromWorld + Vec2{0, -50}), easeIn(moveTo(0.5f, toWorld), 1.5f),
                        call(std::move(arrived)), removeSelf()));
}

void BoardHud::showCollectCardsAllDone(Callback done) {
    if (!m_collectBar.bar()) {
        if (done) done();
        return;
    }
    Node* bar = m_collectBar.bar();
    // Makes the bar span 85% of the board: a board of 1000 and a bar of 400 give 2.125.
    const float scale = m_board.width() * 0.85f / bar->width();
    bar->setZ(BoardGeometry::kEffectZ + 1);
    bar->setPosition(m_board.centre());
    QHUtilities::recourseCascadeOpacityEnabled(bar, true);
    bar->setOpacity(0);
    bar->setScale(1.2f * scale);

    const Action settle = sequence(scaleTo(0.2f, 0.9f * scale), scaleTo(0.08f, 1.05f * scale), scaleTo(0.05f, scale));
    // forget() must come before removeSelf(), because collectBarBg is a plain pointer and would
    // dangle. The callback runs earlier still, while the bar exists but is shrunk to nothing.
    m_animations.add(bar, sequence(spawn(settle, fadeIn(0.3f)), delay(0.8f), scaleTo(0.2f, 0), call(std::move(done)),
                                   call([this] { m_collectBar.forget(); }), removeSelf()));

    Node* grid = &m_grid;
    playOnceOn(grid, "spines/mahjong/spine_peng.skel", "boom", grid->centre() + Vec2{0, 80}, 2.5f);
    QHUtilities::playEffect("sound/collectCardDone.mp3");
}
