/*
 * Shows up to two collected things side by side and opens the large view of the one tapped. init
 * builds both slots empty and hidden; SetData keeps the entries and fills as many slots as there
 * are entries, so the same row can be filled again with others. A tap spans two calls: the press
 * notes the list's scroll offset, and the choice is dropped if the list has moved since.
 */
#include "game/UI/events/UI_CollectionTableViewCell.h"

#include "common/Kit.h"
#include "game/UI/events/EventParts.h"
#include "game/UI/events/Medal.h"
#include "game/UI/events/UI_CollectionDescDialog.h"
#include "game/UI/events/leaderboard/LeaderboardParts.h"

namespace {

constexpr float kCardScale = 0.7f;
constexpr Size kSlotSize{260, 168};

S_DescCollectionData descriptionOf(const CollectionData& entry) {
    const bool medal = entry.resId == kMedalResId;
    // Medal levels outside 1 to 3 share the fourth title: level 2 gives medalTips2, while 0 and 7
    // both give medalTips4. The level itself is passed on unchanged.
    const int tier = entry.level >= 1 && entry.level <= 3 ? entry.level : 4;
    const std::string title = localized(medal ? fmt::format("medalTips{}", tier) : entry.name);
    return {.kind = medal ? UI_CollectionDescDialog::kMedal : UI_CollectionDescDialog::kPostcard,
            .id = entry.activityId,
            .level = entry.level,
            .text = title,
            .subText = entry.date};
}

Sprite* makePicture(const CollectionData& entry) {
    const bool medal = entry.resId == kMedalResId;
    Sprite* picture = medal ? Medal::create(entry.activityId, entry.level)
                            : Sprite::create(postcardPath(entry.resId, entry.level + 1));
    picture->setScale(medal ? 0.8f : kCardScale);
    return picture;
}

}  // namespace

bool UI_CollectionTableViewCell::init() {
    m_slots = {addSlot(0), addSlot(1)};
    return true;
}

UI_CollectionTableViewCell::Slot UI_CollectionTableViewCell::addSlot(int index) {
    // Slot 0 lies 170 left of the window's middle and slot 1 170 right of it.
    auto* board =
        add(NineSlice::create("UI/hall/collection/challenge/jiangbeiban.png"),
            {.at = Vec2{winCentre().x + (static_cast<float>(index) - 0.5f) * 340, 30}, .anchor = Vec2{0.5f, 0}});
    board->setVisible(false);
    board->add(Sprite::create("UI/hall/collection/challenge/yun.png"), {.at = board->centre()});
    auto* holder = board->add(Node::create(), {.at = board->point(0.5f, 0.62f)});

    auto* hitArea = leaderboard::makeHitArea(kSlotSize, [this, index] { toChooseItem(index); });
    // Runs on the press, before toChooseItem, which needs the offset saved here.
    hitArea->onTouchDown([this] { toTouchItem(); });
    board->add(hitArea, {.at = holder->getPosition(), .tag = index, .name = "collected"});

    const float middle = board->width() / 2;
    return {.board = board,
            .holder = holder,
            .name = board->add(UIResMgr::creatLabel("", 24, kEventAccentColor, 240), {.at = Vec2{middle, 68}}),
            .date = board->add(UIResMgr::creatLabel("", 20, title_color_1, kSlotSize.width), {.at = Vec2{middle, 42}})};
}

void UI_CollectionTableViewCell::SetData(std::vector<CollectionData> entries) {
    m_entries = std::move(entries);
    for (size_t index = 0; index < m_slots.size(); ++index) {
        const Slot& slot = m_slots[index];
        slot.board->setVisible(index < m_entries.size());
        // With one entry the second board stays hidden and keeps its old content unseen.
        if (index >= m_entries.size()) continue;
        const CollectionData& entry = m_entries[index];
        // A refilled row still holds its former picture, which would show behind the new one.
        slot.holder->removeAllChildren();
        slot.holder->addChild(makePicture(entry));
        slot.name->setText(localized(entry.name));
        slot.date->setText(entry.date);
    }
}

float UI_CollectionTableViewCell::listOffsetY() const {
    // Climbs to the nearest scroll view above the row. Without one both readings are 0, so a tap
    // never counts as scrolling.
    for (const Node* node = getParent(); node; node = node->getParent()) {
        if (const auto* list = dynamic_cast<const ScrollView*>(node)) return list->getOffset().y;
    }
    return 0;
}

void UI_CollectionTableViewCell::toChooseItem(int index) {
    // An offset of 120 at the press and 135 now means the player was dragging the list, not
    // choosing; a shift of up to 1 is still a tap.
    const bool scrolled = std::abs(listOffsetY() - m_touchOffsetY) > 1;
    // The dialog's instance pointer keeps a second description from opening over the first.
    if (scrolled || UI_CollectionDescDialog::instance || index >= std::ssize(m_entries)) return;
    QHUtilities::showTransparentMask(0.5f);
    playButtonSound();
    showOverScene(UI_CollectionDescDialog::create(descriptionOf(m_entries[index])));
}
