/*
 * Lays out a vertically scrolling path of levels in repeating groups, with a reward slot beside
 * the last level of each group. Progress comes in as one zero-based index of the last level won,
 * -1 for none, and decides each button's state, the filled path and the locks. Levels are built
 * first, then the slots, and at the end the view is scrolled to the progress. The slot pictures
 * are kept with tags, so a postcard's place can be looked up later.
 */
#include "game/UI/events/postcard/PostcardPath.h"

#include "common/Kit.h"
#include "game/UI/events/EventParts.h"
#include "game/events/PostcardProgress.h"

using namespace postcards;

namespace {

constexpr float kGroupHeight = 557.3f;
constexpr float kDeadZone = 30;
constexpr float kSlotScale = 0.88f;
// Lies outside the postcard numbers 1 to 4, so a search for a postcard never lands on a gift box.
constexpr int kGiftTag = 99;

// A level's place in its group, and the piece of path that leads to it.
struct Step {
    // From the window's centre line and the group's foot.
    Vec2 place;
    // Picks the pictures of both the empty track and its coloured fill.
    int piece;
    Vec2 pieceAnchor, pieceAt, fillOffset;
};

// The path runs right to left at 189, climbs on the left to 365, runs back to the right and ends
// at the gift on the far right. Each piece hangs on the level it leads to, so its anchor points
// back towards the level before.
constexpr Step kSteps[kLevelsPerGroup] = {
    {{157, 189}, 1, {0, 1}, {11, 11}, {2, 3}},     {{0, 189}, 2, {0, 0.5f}, {}, {}},
    {{-168, 189}, 2, {0, 0.5f}, {}, {}},           {{-168, 365}, 3, {1, 1}, {-11, 11}, {-2, 0}},
    {{0, 365}, 2, {1, 0.5f}, {11, 0}, {}},         {{168, 365}, 2, {1, 0.5f}, {11, 0}, {}},
    {{253, 546.3f}, 4, {1, 1}, {11, 11}, {2, -2}},
};

// Numbered like the buttons' pictures.
enum class LevelState { Locked = 1, Current, Done };

std::string inFolder(std::string_view name) { return fmt::format("UI/activity/postcard/{}.png", name); }

void addPathPiece(Node* level, const Step& step, int colours, bool reached) {
    auto* track = level->add(Sprite::create(inFolder(fmt::format("progressBg_{}", step.piece))),
                             {.at = step.pieceAt, .anchor = step.pieceAnchor});
    auto* fill = Sprite::create(inFolder(fmt::format("progress_{}/progress_{}", colours, step.piece)));
    // The fill is created for unreached levels as well, merely hidden.
    track->add(fill, {.at = track->centre() + step.fillOffset})->setVisible(reached);
}

void addNumber(Node* button, int number, bool current) {
    const bool compact = QHUtilities::IsABTestV1_C();
    const Color colour = current ? white_color : Color{136, 57, 27};
    // In the compact variant numbers above 9 drop from 50 to 38, so two digits fit the button.
    button->add(UIResMgr::creatLabel(std::to_string(number), compact && number > 9 ? 38 : 50, colour, 75),
                {.at = button->centre() + Vec2{0, compact ? 3.0f : 5.0f}});
}

void markAsCurrent(Node* level, const Node* button, bool gift) {
    // The glow lies below the button, which has z 2, and the arrow above it.
    auto* glow = level->add(Sprite::create(inFolder(gift ? "gift_xuanzhong" : "btn_xuanzhong")),
                            {.at = button->getPosition(), .z = 1});
    glow->setOpacity(0);
    glow->run(forever(sequence(fadeTo(1, 60), fadeTo(1, 255))));
    auto* arrow =
        level->add(Sprite::create(inFolder("arrow")),
                   {.at = button->getPosition() + Vec2{0, button->height() / 2}, .z = 3, .anchor = Vec2{0.5f, 0}});
    // The two moves cancel out, so the arrow does not drift however long it bobs.
    arrow->run(forever(sequence(moveBy(0.5f, {0, -20}), moveBy(0.5f, {0, 20}))));
}

}  // namespace

bool PostcardPath::init(const Setup& setup) {
    if (!ObtuseScrollView::init(setup.view, Direction::Vertical)) return false;
    setObtuseOffsetX(kDeadZone);
    setObtuseOffsetY(kDeadZone);
    // The extra 200 leaves room above the last gift, which sits close to the top of its group.
    setInnerSize({width(), kGroups * kGroupHeight + 200});
    for (int index = 0; index < kLevels; ++index) addLevel(index, setup);
    for (int group = 0; group < kGroups; ++group) addCardSlot(group, setup);
    // Brings the last won level to the middle of the view. Without a win the index -1 is raised to
    // 0. `clampOffset` stops the ends from scrolling past the content, so the inner size must be
    // set before this.
    setOffset(clampOffset({0, height() / 2 - levelPosition(std::clamp(setup.lastDoneLevel, 0, kLevels - 1)).y}));
    return true;
}

Vec2 PostcardPath::levelPosition(int index) const {
    // Index 9 is step 2 of group 1: 168 left of the centre line, at 557.3 + 189 = 746.3.
    return kSteps[index % kLevelsPerGroup].place + Vec2{width() / 2, kGroupHeight * static_cast<float>(groupOf(index))};
}

void PostcardPath::addLevel(int index, const Setup& setup) {
    using enum LevelState;
    // With -1 the first level is current; once the last one is won, none is.
    const LevelState state = index <= setup.lastDoneLevel ? Done : index == setup.lastDoneLevel + 1 ? Current : Locked;
    const bool gift = index % kLevelsPerGroup == kLevelsPerGroup - 1;

    // Earlier levels lie on top, so each button covers the end of the next level's piece of path.
    auto* level = getContainer()->add(Node::create(), {.at = levelPosition(index), .z = kLevels - index});
    // The piece leading to the current level is filled too, as that level is already reached.
    addPathPiece(level, kSteps[index % kLevelsPerGroup], setup.barColours, state != Locked);

    // The state's number is part of the file name, so the current level uses `btn_2` or `gift_2`.
    // Reordering the enum would swap the pictures.
    const std::string picture = inFolder(fmt::format("{}_{}", gift ? "gift" : "btn", static_cast<int>(state)));
    auto* button = level->add(Button::create(picture, setup.levelTapped), {.at = Vec2{0, gift ? 3.0f : 0}, .z = 2});
    button->setName(fmt::format("level{}", index + 1));
    button->setEnabled(state == Current);
    if (!gift) addNumber(button, index + 1, state == Current);
    if (state == Current) markAsCurrent(level, button, gift);
}

void PostcardPath::addCardSlot(int group, const Setup& setup) {
    // Group 0 ends at index 6, group 1 at 13.
    const int giftLevel = (group + 1) * kLevelsPerGroup - 1;
    auto* frame = Sprite::create(isGiftOnly(group) ? inFolder("itemReward/diBoarder") : kPostcardFrame);
    getContainer()->add(frame, {.at = Vec2{width() / 2 - 30, levelPosition(giftLevel).y}, .scale = kSlotScale});

    const std::string postcard = setup.postcardFile(cardOf(group));
    // A postcard whose file is absent is shown as a gift box and tagged as one, so
    // `postcardPosition` will not find it.
    const bool showsPostcard = !isGiftOnly(group) && Files::exists(postcard);
    auto* picture = mountPicture(frame, showsPostcard ? postcard : inFolder("itemReward/giftBox"));
    picture->setTag(showsPostcard ? cardOf(group) : kGiftTag);
    m_slotPictures.push_back(picture);

    // The slot opens when the group's last level is won, not before.
    const bool locked = setup.lastDoneLevel < giftLevel;
    auto* lock = picture->add(Sprite::create(inFolder("card_lock")), {.at = picture->centre(), .name = "cardLock"});
    lock->add(Sprite::create(inFolder("suo")), {.at = lock->centre()});
    lock->setVisible(locked);
    auto* glitter =
        picture->add(Skeleton::create("spines/spine_hddj.skel", "spines/spine_hddj.atlas"), {.at = picture->centre()});
    glitter->setVisible(locked);
    glitter->loop(locked ? "idle" : "idle_wusuo");
}

Vec2 PostcardPath::postcardPosition(int number) const {
    const auto slot =
        std::ranges::find_if(m_slotPictures, [number](Node* picture) { return picture->getTag() == number; });
    // Taken at the moment of the call, so scrolling afterwards makes the result stale.
    return slot == m_slotPictures.end() ? winCentre() : (*slot)->worldPosition();
}
