/*
 * Shows up to two months of trophies side by side on a shelf. The stands and month names are built
 * by init, while SetData creates each trophy on its first call and afterwards only refreshes it,
 * so a cell can be reused for other rows. A tap compares the list's position at touch and at
 * release, and opens the detail dialog only if the list has not moved.
 */
#include "game/UI/daily/UI_ChallengeTableViewCell.h"

#include "common/Kit.h"
#include "game/UI/events/UI_CollectionDescDialog.h"

namespace {

// Used for the empty half of a row with one month. Its zero days make it incomplete, so its button
// stays disabled.
constexpr ChallengeData kNoMonth{.year = 2024, .month = 1};

std::string monthKey(int month) { return fmt::format("chart_month_{}", month); }

}  // namespace

bool UI_ChallengeTableViewCell::init(const std::vector<ChallengeData>& entries) {
    setContentSize({winSize().width, kHeight});
    auto* shelf = add(Sprite::create("UI/hall/collection/challenge/muban.png"), {.at = Vec2{width() / 2, 36}});
    shelf->setContentSize({width(), shelf->height()});

    for (std::size_t side = 0; side < m_halves.size(); ++side) {
        const bool filled = side < entries.size();
        auto* stand = add(Sprite::create("UI/hall/collection/challenge/hongbu.png"),
                          {.at = point(side == 0 ? 0.25f : 0.75f, 0), .z = 1, .anchor = anchor::kBottom});
        stand->setVisible(filled);
        stand->add(Sprite::create("UI/hall/collection/challenge/daosui.png"),
                   {.at = stand->point(0.5f, 0.85f), .anchor = anchor::kBottom});
        auto* name = UIResMgr::creatLabel(monthKey(filled ? entries[side].month : 1), 30, {220, 127, 79},
                                          stand->width() * 0.95f);
        m_halves[side] = {.stand = stand, .monthName = stand->add(name, {.at = stand->point(0.5f, 0.42f), .z = 3})};
    }
    return true;
}

void UI_ChallengeTableViewCell::SetData(const std::vector<ChallengeData>& entries) {
    for (std::size_t side = 0; side < m_halves.size(); ++side) {
        Half& half = m_halves[side];
        const bool filled = side < entries.size();
        const ChallengeData& entry = filled ? entries[side] : kNoMonth;
        const std::string picture = trophyPicture(entry.month, entry.isComplete());
        if (!half.trophy) addTrophy(half, picture);

        half.trophy->setPicture(picture);
        half.progress->setText(fmt::format("{}/{}", entry.wonDays, entry.daysInMonth));
        half.progress->setVisible(!entry.isComplete());
        half.button->setEnabled(entry.isComplete());
        half.monthName->setText(localized(monthKey(entry.month)));
        half.monthName->setKey(monthKey(entry.month));
        half.year = entry.year;
        half.month = entry.month;
        half.stand->setVisible(filled);
        // The trophy is a child of the cell, not of the stand, so hiding the stand would not hide
        // it.
        half.trophy->setVisible(filled);
    }
}

// Must run only once per half, after init has placed the stand that gives the trophy its position.
void UI_ChallengeTableViewCell::addTrophy(Half& half, const std::string& picture) {
    auto* trophy = half.trophy =
        add(Sprite::create(picture),
            {.at = half.stand->getPosition() + Vec2{0, half.stand->height() - 30}, .z = 2, .anchor = anchor::kBottom});
    half.progress = trophy->add(UIResMgr::creatLabel("", 24, {255, 238, 156}, trophy->width() * 0.5f),
                                {.at = trophy->point(0.5f, 0.1f) + Vec2{0, 2}});
    half.progress->setOutline({91, 35, 29}, 2);

    // Without a background, so that no fade-in of the page can bring a second picture to light.
    half.button =
        trophy->add(QHLockCtlButton::createLockItem(NineSlice::create(), [this, &half] { toChooseItem(half); }),
                    {.at = trophy->centre()});
    half.button->setContentSize(trophy->getContentSize());
    half.button->onTouchDown([this, &half] { toTouchItem(half); });
    half.button->setZoomOnTouch(false);
}

// Without a scrolling parent both readings are 0, so a tap always counts as unscrolled.
float UI_ChallengeTableViewCell::listOffset(const Half& half) const {
    const ScrollView* list = half.button->getParentScrollView();
    return list ? list->getOffset().y : 0;
}

void UI_ChallengeTableViewCell::toTouchItem(const Half& half) { m_offsetAtTouch = listOffset(half); }

void UI_ChallengeTableViewCell::toChooseItem(const Half& half) {
    // A list touched at 120 and released at 135 was dragged, so no dialog opens. A movement of up
    // to 1 is forgiven.
    const bool scrolled = std::abs(listOffset(half) - m_offsetAtTouch) > 1;
    // The check of instance keeps a second tap from stacking another dialog on an open one.
    if (scrolled || UI_CollectionDescDialog::instance || half.year == 0 || half.month == 0) return;
    QHUtilities::showTransparentMask(0.5f);
    playButtonSound();
    showOverScene(UI_CollectionDescDialog::create(S_DescCollectionData{.year = half.year, .month = half.month}));
}
