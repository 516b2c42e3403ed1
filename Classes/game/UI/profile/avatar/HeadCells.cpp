/*
 * Translates avatar pictures and frames between their running number in the list, their type and
 * index, and the player's stored choice, and draws them as rows of buttons. A cell builds its
 * buttons once, and setData refills them for whichever row they have to show. A tap goes the other
 * way: the button's tag is turned back into an item and handed to the open dialog, which equips it
 * or shows what it costs.
 */
#include "game/UI/profile/HeadCells.h"

#include "game/UI/profile/ProfileParts.h"
#include "game/UI/profile/UI_HeadSculptureDialog.h"

using namespace profile_ui;

namespace {

// An equipped item is stored as its type in this slot and its index in the next.
int typeSlot(HeadKind kind) { return kind == HeadKind::Sign ? 0 : 2; }

}  // namespace

// The lookups write type and index into the variables passed to them. The two kinds use different
// enums, so each needs a type variable of its own.
HeadItem HeadItem::listed(HeadKind kind, int overall) {
    HeadSignType signType = kHeadSignBasic;
    HeadFrameType frameType = kHeadFrameBasic;
    int index = 0;
    if (kind == HeadKind::Sign) {
        QHUtilities::getHeadSignType(overall, signType, index);
        return {kind, signType, index};
    }
    QHUtilities::getHeadFrameType(overall, frameType, index);
    return {kind, frameType, index};
}

// Signs use slots 0 and 1, frames 2 and 3. A frame of type 1 and index 2 is thus stored as 1 in
// slot 2 and 2 in slot 3; equip must write the same pairs.
HeadItem HeadItem::equipped(HeadKind kind) {
    return {kind, player().getHeadSculptureData(typeSlot(kind)), player().getHeadSculptureData(typeSlot(kind) + 1)};
}

void HeadItem::equip() const {
    player().setHeadSculptureData(typeSlot(kind), type);
    player().setHeadSculptureData(typeSlot(kind) + 1, index);
}

// Goes back from type and index to the running number; the integer division then drops the
// position within the row.
int HeadItem::row() const {
    return (kind == HeadKind::Sign ? QHUtilities::getHeadSignIndex : QHUtilities::getHeadFrameIndex)(type, index) /
           kPerRow;
}

bool HeadItem::isLocked() const {
    if (kind == HeadKind::Frame) return QHUtilities::frameIsLocked(type, index);
    // Basic signs are free, extra ones stay locked until bought, and a sign of another type counts
    // as locked whatever the player owns.
    return type == kHeadSignExtra ? !player().getToBuyHeadData(static_cast<int>(kind), index) : type != kHeadSignBasic;
}

std::string HeadItem::picture() const {
    return fmt::format("UI/head/{}/{}/{}.png", kind == HeadKind::Sign ? "sign" : "frame", type, index);
}

bool HeadCell::init(HeadKind kind) {
    m_kind = kind;
    for (int position = 0; position < HeadItem::kPerRow; ++position) addPlace(position);
    return true;
}

void HeadCell::addPlace(int position) {
    const bool isSign = m_kind == HeadKind::Sign;
    // Places are 145 apart around 326, half the cell width of 652: positions 0 to 3 sit at x =
    // 108.5, 253.5, 398.5 and 543.5.
    auto* button = add(QHLockCtlButton::createLockItem(HeadItem{}.picture()),
                       {.at = Vec2{326 + 145 * (position - 1.5f), 80}, .scale = isSign ? 0.9f : 1});
    button->onTouchDown([this] { toTouchItem(); });
    button->onTap([this, button] { toChooseItem(button->getTag()); });
    button->getBackground()->setVisible(isSign);
    const auto decorate = [button](const std::string& picture, Vec2 at, int z = 2) {
        return button->add(Sprite::create(picture), {.at = at, .z = z});
    };
    auto* frame = decorate(HeadItem{HeadKind::Frame}.picture(), button->centre() + (isSign ? Vec2{1, -1} : Vec2{}));
    // For signs the button's background carries the picture and the added frame is a fixed border.
    // For frames the background is hidden and the added sprite carries the picture.
    m_places.push_back({
        .button = button,
        .picture = isSign ? button->getBackground() : frame,
        .lock = decorate("UI/head/lock.png", button->point(0.95f, 0.15f)),
        .highlight = decorate(isSign ? "UI/head/kuang.png" : "UI/head/frame_xuanzhong.png", button->centre(), -1),
        .tick = decorate("UI/head/duihao.png", button->point(0.9f, 0.9f) + Vec2{1, 1}),
    });
}

void HeadCell::setData(int row, int count, const HeadItem& focused) {
    int overall = row * HeadItem::kPerRow;
    for (const Place& place : m_places) {
        // Places past the end are hidden but still need a valid item: with 17 signs, number 17 is
        // looked up as 16.
        const HeadItem item = HeadItem::listed(m_kind, std::min(overall, count - 1));
        place.button->setVisible(overall < count);
        place.button->setTag(overall++);
        place.picture->setPicture(item.picture());
        place.lock->setVisible(item.isLocked());
        place.highlight->setVisible(item == focused);
        // Read from the player's stored data, so a new choice has to be equipped before the row is
        // refreshed.
        place.tick->setVisible(item == HeadItem::equipped(m_kind));
    }
}

float HeadCell::listOffset() const { return getParent() ? getParent()->getPositionY() : 0; }

void HeadCell::toChooseItem(int overall) {
    if (m_kind == HeadKind::Sign) QHUtilities::showTransparentMask(0.1f);
    // A list that has moved more than one unit from m_offsetAtTouch was being scrolled, so the tap
    // is not taken as a choice.
    if (std::abs(listOffset() - m_offsetAtTouch) > 1 || !UI_HeadSculptureDialog::instance) return;
    playButtonSound();
    UI_HeadSculptureDialog::instance->choose(HeadItem::listed(m_kind, overall));
}
