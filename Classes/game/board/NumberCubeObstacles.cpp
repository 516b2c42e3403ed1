/*
 * Dresses a card as its obstacle. A kind with a skeleton gets one through showCardSpecialAni,
 * which builds it on first use and then plays the wanted stage; a kind without one gets a flat
 * picture as soon as the kind is set. Looks are not stored but looked up from specialType and
 * boxStackNum at each step, so both must still hold the old state while a trigger or break starts.
 * Debris goes to the card's parent, where it can outlive the card.
 */
#include "game/board/NumberCube.h"
#include "game/model/NewGamePlayManager.h"

namespace {

using enum CubeSpecialType;

// The first orders children within the card, the second nodes beside the card in its parent, so
// the two are not compared with each other.
constexpr int kObstacleZ = 60, kDebrisZ = 600;

// An obstacle's skeleton and the names of its animations.
struct ObstacleLook {
    // Null means the look has no such animation: playThenRest then goes straight to the idle loop,
    // and Ice, lacking both trigger and die, gets particles instead.
    const char *skeleton, *appear, *idle, *trigger, *die;
};

// Null for a kind without a skeleton. showCardSpecialAni checks for that once, and the helpers it
// calls dereference the result unchecked. The layers matter only to BoxStack.
const ObstacleLook* lookOf(CubeSpecialType type, int layers) {
    static constexpr ObstacleLook kIce{"daoju_ice", "appear", "idle", nullptr, nullptr};
    static constexpr ObstacleLook kVine{"daoju_tm", "appear_1", "idle", "chufa_da", "die"};
    static constexpr ObstacleLook kTwoBoxes{"daoju_muxiang", "appear", "idle_1", "chufa_1", "sui_1"};
    static constexpr ObstacleLook kLastBox{"daoju_muxiang", nullptr, "idle_2", "chufa_2", "sui_2"};
    static constexpr ObstacleLook kUprightGlue{"daoju_js", "appear", "jz", "chufa_s_da", "die"};
    static constexpr ObstacleLook kLevelGlue{"daoju_js", "appear_heng", "jz_heng", "chufa_h_da", "die_heng"};
    switch (type) {
        case Ice: return &kIce;
        case Vine: return &kVine;
        // Both looks share one skeleton, so a stack that loses a layer keeps its node and merely
        // changes animations.
        case BoxStack: return layers == kBoxStackLayers ? &kTwoBoxes : &kLastBox;
        case GlueLeft:
        case GlueRight: return &kUprightGlue;
        case GlueUp:
        case GlueDown: return &kLevelGlue;
        default: return nullptr;
    }
}

// The kinds that have no skeleton, and would otherwise pass for ordinary cards.
const char* markOf(CubeSpecialType type) {
    switch (type) {
        case Flip: return "cards/marks/flip.png";
        case FlipLock: return "cards/marks/flip_lock.png";
        case Box: return "cards/marks/box.png";
        case BoxLock: return "cards/marks/box_lock.png";
        default: return nullptr;
    }
}

Skeleton* makeSkeleton(const ObstacleLook& look) {
    return Skeleton::create(fmt::format("spines/v14/{}.json", look.skeleton),
                            fmt::format("spines/v14/{}.atlas", look.skeleton));
}

// The rest loop is queued on track 0 behind the single run, so the skeleton does not freeze on the
// last frame.
void playThenRest(Skeleton* skeleton, const char* animation, const char* rest) {
    if (!animation) return skeleton->loop(rest);
    skeleton->play(animation);
    skeleton->addAnimation(0, rest, true);
}

// Runs a callback when its parent leaves the stage.
class ExitWatch : public Node {
public:
    bool init(Callback left) {
        m_left = std::move(left);
        return true;
    }

protected:
    void onExit() override { m_left(); }

private:
    Callback m_left;
};

}  // namespace

// The kind is stored first, because updateSpecialMark reads it. Only the flat mark follows at
// once; a skeleton waits for showCardSpecialAni.
void NumberCube::setCardSpecialType(CubeSpecialType type, bool) {
    specialType = type;
    setNumber(type == Firework ? kFireworkNumber : type == Stone ? 0 : number);
    updateSpecialMark();
}

void NumberCube::updateSpecialMark() {
    // The old picture goes first, so a card carries at most one mark, and none after a change to a
    // kind without a picture.
    if (m_specialMark) std::exchange(m_specialMark, nullptr)->removeFromParent();
    if (const char* picture = markOf(specialType)) {
        m_specialMark = add(Sprite::create(picture), {.at = centre(), .z = kObstacleZ});
    }
}

void NumberCube::showCardSpecialAni(bool show, CubeSpecialAniType aniType) {
    const ObstacleLook* look = lookOf(specialType, boxStackNum);
    // A false `show` does nothing at all; it does not hide a skeleton that is already there.
    if (!show || !look) return;
    // A vine may come to a card that still holds the hidden skeleton of the glue it has lost.
    if (specialAni && specialAni->getName() != look->skeleton) std::exchange(specialAni, nullptr)->removeFromParent();
    if (!specialAni) addSpecialAni();
    // Set on every call, to 10 above half the card's height, replacing the y that addSpecialAni
    // gave.
    if (specialType == Vine) specialAni->setPositionY(height() / 2 + 10);

    switch (aniType) {
        case CubeSpecialAniType::Appear: return playThenRest(specialAni, look->appear, look->idle);
        case CubeSpecialAniType::Idle: return specialAni->loop(look->idle);
        case CubeSpecialAniType::Trigger: return playTrigger();
        case CubeSpecialAniType::Break: return playBreak();
        // No idle is queued behind this one; a caller that wants the vine to rest again has to ask
        // for Idle.
        case CubeSpecialAniType::VineMove:
            if (specialType == Vine) specialAni->play("appear_2");
    }
}

void NumberCube::addSpecialAni() {
    const ObstacleLook& look = *lookOf(specialType, boxStackNum);
    const IntVec2 side = stepped(IntVec2::ZERO, glueSideOf(specialType));
    // Puts glue on the middle of its edge. A side of row 0, col 1 shifts it by half a width to the
    // right; row 1, col 0 shifts it half a height down, the minus being there because rows count
    // downwards and y grows upwards.
    const Vec2 at = centre() + Vec2{side.col * width() / 2, -side.row * height() / 2};
    // The name is what showCardSpecialAni compares to tell whether the skeleton still suits the
    // kind.
    specialAni = add(makeSkeleton(look), {.at = at, .z = kObstacleZ, .name = look.skeleton});
    // A skeleton removed in mid-trigger never reports completion, so a new one must not inherit
    // its busy flag.
    specialAniBusy = false;
}

void NumberCube::playTrigger() {
    // Repeated triggers are dropped, sound included, until the running one ends: for Ice when its
    // particles leave the stage, for the others when an animation completes.
    if (specialAniBusy) return;
    if (specialType == Ice) {
        auto* chips = addParticlesToParent("particles/v14/ice_diaoluo.plist", getPosition() - Vec2{0, height() / 2});
        // Leaves before the busy flag is set, since without particles nothing would clear it
        // again.
        if (!chips) return;
        // The particles hang on the parent and may outlast the card, hence the weak reference.
        chips->addChild(make<ExitWatch>([card = WeakRef<NumberCube>(this)] {
            if (card) card->specialAniBusy = false;
        }));
    } else {
        const ObstacleLook& look = *lookOf(specialType, boxStackNum);
        playThenRest(specialAni, look.trigger, look.idle);
        // Whatever completes next: the trigger may be cut short by a break, and must not stay busy then.
        specialAni->onComplete([this](const std::string&) { specialAniBusy = false; });
    }
    specialAniBusy = true;
    NewGamePlayManager::getInstance()->playTypeAniSound(specialType, CubeSpecialAniType::Trigger, 0);
}

void NumberCube::playBreak() {
    const ObstacleLook& look = *lookOf(specialType, boxStackNum);
    // A full stack breaks on its own skeleton and settles into the idle of the last box. This
    // needs boxStackNum to be still at its old value, which is why setBoxStackNum lowers it
    // afterwards.
    if (specialType == BoxStack && boxStackNum == kBoxStackLayers) {
        return playThenRest(specialAni, look.die, lookOf(BoxStack, 1)->idle);
    }

    if (specialType == Ice) {
        addParticlesToParent("particles/v14/suikuai_3_2.plist", getPosition());
    } else if (Node* parent = getParent()) {
        // A copy breaks, because the card itself may be on its way out.
        auto* copy =
            parent->add(makeSkeleton(look), {.at = parent->toLocal(getCardSpecialAniWorldPos()), .z = kDebrisZ});
        copy->play(look.die);
        copy->onComplete([copy](const std::string&) { copy->removeFromParent(); });
    }

    // Comes after the debris, whose position is read from specialAni.
    if (specialType == Ice || specialType == Vine) {
        std::exchange(specialAni, nullptr)->removeFromParent();
    } else {
        // Glue and the last box keep their node, merely hidden, so specialAni stays non-null.
        specialAni->setVisible(false);
    }
}

// `at` is in the parent's coordinates, like the card's own position. Returns null when the card
// has no parent or the effect cannot be created.
ParticleSystem* NumberCube::addParticlesToParent(const std::string& file, Vec2 at) {
    auto* particles = getParent() ? ParticleSystem::create(file) : nullptr;
    if (!particles) return nullptr;
    // Also what ends the trigger of Ice: the removal takes the ExitWatch off the stage with it.
    particles->setRemoveWhenFinished(true);
    particles->setBlend(Blend::Normal);
    return getParent()->add(particles, {.at = at, .z = kDebrisZ});
}

void NumberCube::scaleAndRemoveSpecialAni() {
    // The pointer is cleared at once, so the card can take a new skeleton while the old one is
    // still shrinking.
    if (specialAni) std::exchange(specialAni, nullptr)->run(sequence(scaleTo(0.3f, 0), removeSelf()));
}

void NumberCube::setCardSpecialAniOpcity(float opacity) {
    if (m_specialMark) m_specialMark->setOpacity(static_cast<int>(opacity));
    if (!specialAni) return;
    specialAni->setCascadeOpacity(true);
    specialAni->setOpacity(static_cast<int>(opacity));
}

Vec2 NumberCube::getCardSpecialAniWorldPos() const { return specialAni ? specialAni->worldPosition() : Vec2{}; }

void NumberCube::setBoxStackNum(int layers, bool animate) {
    if (layers == boxStackNum) return;
    // Only leaving the full count plays a break here, and it must run before the assignment,
    // because the look is chosen by the old count.
    if (boxStackNum == kBoxStackLayers && animate) showCardSpecialAni(true, CubeSpecialAniType::Break);
    boxStackNum = layers;
}

// Accepts any kind and ignores those without a glue side, so callers need not check.
void NumberCube::addCubeGlueByType(CubeSpecialType type) {
    if (glueSideOf(type) != CubeGlueDirection::None) addCubeGlue(glueSideOf(type));
}

void NumberCube::deleteGlue(CubeGlueDirection side, float) {
    glueSides.erase(side);
    // A card that has become something other than glue keeps its kind.
    if (isGlueType()) specialType = Normal;
    if (specialAni) specialAni->setVisible(false);
}

// Starts from begin() on each pass, because deleteGlue erases the element and would invalidate a
// running iterator.
void NumberCube::deleteAllGlue(float delay) {
    while (!glueSides.empty()) deleteGlue(*glueSides.begin(), delay);
}

bool NumberCube::checkTouchGlue(Vec2 world) {
    if (!isGlueType() || !specialAni) return false;
    const bool upright = specialType == GlueLeft || specialType == GlueRight;
    // Half extents around the skeleton's origin: 25 to each side across the strip, and along it
    // half the card less 3. A card 140 high gives an upright strip a reach of 25 by 67.
    const Vec2 reach = upright ? Vec2{25, height() / 2 - 3} : Vec2{width() / 2 - 3, 25};
    const Vec2 point = specialAni->toLocal(world);
    if (std::abs(point.x) > reach.x || std::abs(point.y) > reach.y) return false;
    // The touch counts as a hit even when a trigger is still running and this one is dropped.
    showCardSpecialAni(true, CubeSpecialAniType::Trigger);
    return true;
}
