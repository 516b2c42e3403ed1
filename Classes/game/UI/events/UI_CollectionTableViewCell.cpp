#include "game/UI/events/UI_CollectionTableViewCell.h"

#include "common/Kit.h"
#include "game/UI/events/EventParts.h"
#include "game/UI/events/UI_CollectionDescDialog.h"

namespace {

S_DescCollectionData descriptionOf(const CollectionData& entry) {
    const bool medal = entry.resId == kMedalResId;
    const int tier = entry.level >= 1 && entry.level <= 3 ? entry.level : 4;
    const std::string title = localized(medal ? fmt::format("medalTips{}", tier) : entry.name);
    return {.kind = medal ? UI_CollectionDescDialog::kMedal : UI_CollectionDescDialog::kPostcard,
            .id = entry.activityId,
            .level = entry.level,
            .text = title,
            .subText = entry.date};
}

}  // namespace

bool UI_CollectionTableViewCell::init() {
    m_slots = {addSlot(0), addSlot(1)};
    return true;
}

UI_CollectionTableViewCell::Slot UI_CollectionTableViewCell::addSlot(int index) {
    auto* board =
        add(NineSlice::create("UI/hall/collection/challenge/jiangbeiban.png"),
            {.at = Vec2{winCentre().x + (static_cast<float>(index) - 0.5f) * 340, 30}, .anchor = Vec2{0.5f, 0}});
    board->setVisible(false);
    board->add(Sprite::create("UI/hall/collection/challenge/yun.png"), {.at = board->centre()});
    auto* picture = board->add(Sprite::create(postcardPath(0, 1)), {.at = board->point(0.5f, 0.62f), .scale = 0.7f});

    auto* hitArea = QHLockCtlButton::createLockItem(NineSlice::create(), [this, index] { toChooseItem(index); });
    hitArea->setContentSize(picture->scaledSize());
    hitArea->setZoomOnTouch(false);
    hitArea->onTouchDown([this] { toTouchItem(); });
    board->add(hitArea, {.at = picture->getPosition(), .tag = index, .name = "collected"});

    const float middle = board->width() / 2;
    return {.board = board,
            .picture = picture,
            .name = board->add(UIResMgr::creatLabel("", 24, kEventAccentColor, 240), {.at = Vec2{middle, 68}}),
            .date = board->add(UIResMgr::creatLabel("", 20, title_color_1, picture->width() * 0.9f),
                               {.at = Vec2{middle, 42}})};
}

void UI_CollectionTableViewCell::SetData(std::vector<CollectionData> entries) {
    m_entries = std::move(entries);
    for (size_t index = 0; index < m_slots.size(); ++index) {
        const Slot& slot = m_slots[index];
        slot.board->setVisible(index < m_entries.size());
        if (index >= m_entries.size()) continue;
        const CollectionData& entry = m_entries[index];
        slot.picture->setPicture(entry.resId == kMedalResId
                                     ? QHUtilities::getMatchCollectionPath(entry.activityId, entry.level)
                                     : postcardPath(entry.resId, entry.level + 1));
        slot.name->setText(localized(entry.name));
        slot.date->setText(entry.date);
    }
}

float UI_CollectionTableViewCell::listOffsetY() const {
    for (const Node* node = getParent(); node; node = node->getParent()) {
        if (const auto* list = dynamic_cast<const ScrollView*>(node)) return list->getOffset().y;
    }
    return 0;
}

void UI_CollectionTableViewCell::toChooseItem(int index) {
    const bool scrolled = std::abs(listOffsetY() - m_touchOffsetY) > 1;
    if (scrolled || UI_CollectionDescDialog::instance || index >= std::ssize(m_entries)) return;
    QHUtilities::showTransparentMask(0.5f);
    playButtonSound();
    showOverScene(UI_CollectionDescDialog::create(descriptionOf(m_entries[index])));
}
