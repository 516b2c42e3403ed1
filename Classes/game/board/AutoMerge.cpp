/*
 * Lets the board take pairs by itself, for one of two reasons: the player has merged a pair of
 * auto-merge cards, or a crowded board is down to its last pair. checkAndAutoMerge decides after a
 * merge and mergeAutomatically carries it out: the rules take the pair from the value, the cards
 * are lifted and shattered, and the usual merge notice goes out. The model keeps what has already
 * happened in this game and what has been announced, so the decision carries over from one merge
 * to the next.
 */
#include "common/UIResMgr.h"
#include "game/board/Effects.h"
#include "game/board/GameMapLayer.h"
#include "game/board/rules/AutoMergePairs.h"
#include "game/model/CurrentGame.h"
#include "rules/QHUtilities.h"

namespace {

// Why the board takes a pair by itself. Each happens once in a game.
constexpr int kNoAutoMerge = -1, kAfterAutoMergeCards = 0, kLastPairRescue = 2;
// With fewer cards than this, a single remaining pair is no reason for a rescue.
constexpr size_t kFewestCardsForRescue = 12;
constexpr int kAnnouncementBanner = 1, kRescueBanner = 2;

Node* makeShards(const std::string& file) {
    auto* shards = QHUtilities::createParticle(file);
    if (!shards) return nullptr;
    shards->setBlend(Blend::Normal);
    shards->setDuration(0.15f);
    return shards;
}

// Testers can try three other looks.
std::vector<Node*> makeShattering() {
    const int look = QHUtilities::IsTestMode("GameTest") ? model().testMergeEffect : 0;
    if (look == 1) return {makeShards("particles/v15/2sui_kuai1.plist"), makeShards("particles/v15/2sui_kuai2.plist")};
    if (look != 2 && look != 3) return {makeShards("particles/v15/sui_kuai.plist")};
    auto* pieces = Skeleton::create("spines/v15/xc_lz.json", "spines/v15/xc_lz.atlas");
    pieces->play(look == 2 ? "sui_1" : "sui_2");
    return {pieces};
}

// The card breaks into pieces where it stands.
void showCubeFragmentAni(NumberCube* cube) {
    if (!cube) return;
    // The number and the marks go at once, so that only the pieces are seen; the card node stays
    // as their parent and removes itself after 5 seconds.
    cube->showNumber(false);
    cube->showSelect(false);
    cube->showGuideTips(false);
    cube->showCollectCardMask(false);
    for (Node* effect : makeShattering()) cube->add(effect, {.at = cube->centre() - Vec2{0, 10}, .z = 60});
    // Above the other cards, or neighbours with a higher z-order would cover the pieces.
    cube->setZ(GameMapLayer::kEffectZ);
    cube->run(sequence(delay(5), removeSelf()));
}

void showAutoMergeBanner(Node* aniLayer, int banner, Vec2 world) {
    if (!aniLayer) return;
    const std::string file = fmt::format("spines/v15/autoMerge/teshu_{}", banner);
    auto* skeleton = aniLayer->add(Skeleton::create(file + ".json", file + ".atlas"), {.at = aniLayer->toLocal(world)});
    skeleton->play("animation");
    skeleton->onComplete([skeleton](const std::string&) { skeleton->removeFromParent(); });
    if (Node* slot = skeleton->getSlotNode("zi")) {
        const auto [key, room] = banner == kAnnouncementBanner ? std::pair{"special_chanllenge1", 520.0f}
                                                               : std::pair{"special_chanllenge2", 230.0f};
        auto* text = slot->add(UIResMgr::creatFontLabel(key, 36, 0, {255, 254, 227}, {{149, 77, 45}, 2}));
        // Shrinks a long text to the room on the banner but never enlarges a short one: 650 wide
        // in 520 gives 0.8, 400 wide stays at 1.
        text->setScale(std::min(room / text->width(), 1.0f));
    }
}

// Over the cards as they go, and the banner of a rescue in the grid's top right corner.
void showAutoMergeAni(Node* grid, Node* aniLayer, const std::vector<Vec2>& positions, int kind) {
    if (kind == kLastPairRescue)
        showAutoMergeBanner(aniLayer, kRescueBanner, grid->toWorld(grid->topRight() - Vec2{200, 100}));
    if (kind != kAfterAutoMergeCards) return;
    for (Vec2 position : positions) {
        // At the size that it has on screen whatever the board's scale.
        const float scale = grid->getParent()->getScale();
        playOnceOn(grid, "spines/v14/spine_dianzan1.json", "animation", position)->setScale(scale > 0 ? 1 / scale : 1);
        QHUtilities::playEffect("sound/v14/debuff_1.mp3");
    }
}

void showAutoMergeParticles(Node* aniLayer, Vec2 fromWorld, Vec2 toWorld) {
    if (!aniLayer) return;
    auto* streak = aniLayer->add(
        MotionStreak::create("plexory/v15/tuowei.png", {.fadeSeconds = 0.3f, .minSegment = 3, .width = 200}),
        {.at = aniLayer->toLocal(fromWorld)});
    // One second for each 1000 units, within limits: 400 apart takes 0.4 seconds, 100 still takes
    // 0.2, and 900 only 0.6.
    const float seconds = std::clamp(fromWorld.distanceTo(toWorld) / 1000, 0.2f, 0.6f);
    if (streak) streak->run(sequence(easeIn(moveTo(seconds, aniLayer->toLocal(toWorld)), 1.5f), removeSelf()));
}

}  // namespace

void GameMapLayer::initAutoMergeCards() {
    // The rule picks the two cells, and the cards there then show the auto-merge number. Cards
    // must already stand on the board; without a pair nothing changes.
    if (const auto pair = board_rules::makeAutoMergeCards(value(), model().chance())) {
        for (IntVec2 cell : *pair) cubeAt(cell)->setNumber(kAutoMergeNumber);
    }
}

void GameMapLayer::checkAndAutoMerge(IntVec2 firstCell, IntVec2 secondCell, int number, bool masterShown) {
    if (!isMapCanMerge()) return;
    // This reason comes first and drops a rescue that has been announced. It is used up only when
    // the board really takes a pair, because mergeAutomatically counts it after its own checks.
    if (number == kAutoMergeNumber && model().getAutoMergeTimes(kAfterAutoMergeCards) == 0 && !masterShown) {
        model().setNextAutoMergeIndex(kNoAutoMerge);
        return mergeAutomatically(firstCell, secondCell, kAfterAutoMergeCards);
    }
    // Once the rescue has happened, the board is not searched for a last pair again in this game.
    if (model().getAutoMergeTimes(kLastPairRescue) != 0) return;

    if (const int announced = model().getNextAutoMergeIndex(); announced >= 1) {
        // The announcement was made after an earlier merge and is now redeemed. It is cleared even
        // when masterShown prevents the rescue, which can then be announced anew, as its count is
        // still 0.
        model().setNextAutoMergeIndex(kNoAutoMerge);
        if (!masterShown) mergeAutomatically(firstCell, secondCell, announced);
    } else if (getAllCubes().size() >= kFewestCardsForRescue && getMapCanMergeCount(2) == 1) {
        // Only announced here: the player first makes one more merge, and the next call does the
        // rescue.
        model().setNextAutoMergeIndex(kLastPairRescue);
        showAutoMergeBanner(aniLayer, kAnnouncementBanner, winSize().centre() + Vec2{0, 100});
    }
}

void GameMapLayer::mergeAutomatically(IntVec2 firstCell, IntVec2 secondCell, int kind) {
    const auto taken = board_rules::takeAutoMergePair(value(), firstCell);
    if (!taken) return;
    const auto [first, second] = *taken;
    // The cards leave the grid at once, but their nodes stay in sight until they shatter. The
    // references keep them alive for the delayed call.
    const std::array<Ref<NumberCube>, 2> pair{m_cards.lift(first), m_cards.lift(second)};
    const auto world = [this](IntVec2 cell) { return getGridWorldPos(cell.row, cell.col); };
    showAutoMergeAni(gridNode, aniLayer, {cellCentre(firstCell), cellCentre(secondCell)}, kind);
    showAutoMergeParticles(aniLayer, world(firstCell), world(first));
    showAutoMergeParticles(aniLayer, world(secondCell), world(second));

    model().setAutoMergeTimes(kind, model().getAutoMergeTimes(kind) + 1);
    const MergeEndInfo info{.firstPos = world(first),
                            .secondPos = world(second),
                            .mergeValue = distanceBetween(first, second) + 1.0f,
                            .allowAutoMerge = false,
                            .firstCell = first,
                            .secondCell = second,
                            .cardNumber = pair[0]->getNumber()};
    const auto shatter = [pair] {
        for (NumberCube* cube : pair) showCubeFragmentAni(cube);
    };
    const auto announce = [info] {
        // The lock is given back before the notice, so whoever receives it finds this count
        // already released.
        model().subBreakTouchCount();
        Notifications::post(kNoticeMergeEnd, info);
    };
    // Touches are held off for the whole sequence: the cards break after 0.5 seconds, and the
    // notice follows at 0.7.
    model().addBreakTouchCount();
    run(sequence(delay(0.5f), call(shatter), delay(0.2f), call(announce)));
}
