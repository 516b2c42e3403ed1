/*
 * Shows the purchase options as rows, of which just one carries a check mark. A tap moves the mark
 * through choose, and the buy button turns the marked row's tag into an index for the delegate.
 * Buying and cancelling both end in closeMenu.
 */
#include "common/store/QHUnionAlertView.h"

#include "common/LocalizedFormat.h"
#include "common/promo/Promotion.h"
#include "data/GameConstants.h"
#include "platform/ZPSpread.h"

namespace {

// Option rows are tagged 4000, 4001 and so on, so taking 4000 away gives back the index.
constexpr int kBuyTag = 1000, kCancelTag = 1001, kFirstOptionTag = 4000, kCheckTag = 8000;

}  // namespace

QHUnionAlertView* QHUnionAlertView::spriteWithFileName(const std::string& background) {
    return make<QHUnionAlertView>(background);
}

bool QHUnionAlertView::init(const std::string& background) {
    if (!initWithFile(background)) return false;
    add(MenuItem::create("ui_button_buy.png", "", [this] { clickMenuButton(); }),
        {.at = point(0.7f, 0.12f), .tag = kBuyTag});
    add(MenuItem::create("ui_button_cancel.png", "", [this] { closeMenu(); }),
        {.at = point(0.3f, 0.12f), .tag = kCancelTag});
    addOptions();
    return true;
}

void QHUnionAlertView::addOptions() {
    const int rows = ZPSpread::shouldShowReward() ? 3 : 2;
    // Whole steps only: a width of 750 gives 2, and so a font size of 32.
    const float unit = std::floor(kSizeDevice.width / 320);
    for (int index = 0; index < rows; ++index) {
        auto* row = add(MenuItem::create("ui_xb.png", "", nullptr), {.tag = kFirstOptionTag + index});
        // The handler is set after creation because it needs the row itself.
        row->onTap([this, row] { optionMenuClick(row); });
        // Centres the rows about one height: three rows sit at +1, 0 and -1 steps, two at +0.5 and
        // -0.5.
        row->setPosition(point(0.5f, 0.58f) + Vec2{0, ((rows - 1) / 2.0f - index) * (row->height() + 25)});
        auto* label = Label::create(index == 0 ? localized("store_unlock_all") : "",
                                    {.font = "Arial", .size = 16 * unit, .color = {99, 63, 63}},
                                    {.size = {row->width(), 22 * unit}, .shrink = true});
        m_labels.push_back(row->add(label, {.at = row->centre() + Vec2{10 * unit, 0}}));
        // One row is chosen from the start, so clickMenuButton can read m_chosen without a null
        // check.
        if (index == 0) choose(row);
    }
}

void QHUnionAlertView::onEnter() { run(sequence(scaleTo(0.2f, 1.1f), scaleTo(0.1f, 1))); }

void QHUnionAlertView::setDisplayTypeMessage(const std::string& message) {
    for (Label* label : std::span(m_labels).subspan(1)) label->setText(message);
}

void QHUnionAlertView::choose(MenuItem* row) {
    // The old mark goes first, so a second tap on the same row still leaves one mark.
    if (m_chosen) m_chosen->removeChildByTag(kCheckTag);
    m_chosen = row;
    row->add(Sprite::create("ui_gx.png"), {.at = row->point(0.89f, 0.5f), .z = 1, .tag = kCheckTag});
}

void QHUnionAlertView::optionMenuClick(MenuItem* row) {
    promo::playClick();
    choose(row);
}

void QHUnionAlertView::clickMenuButton() {
    // The delegate is told before the shrinking starts, while the dialog is still on screen.
    if (m_delegate) m_delegate->didClickButtonAtIndex(this, m_chosen->getTag() - kFirstOptionTag);
    run(sequence(scaleTo(0.1f, 1.1f), scaleTo(0.2f, 0.1f), call([this] { closeMenu(); })));
}

void QHUnionAlertView::closeMenu() {
    promo::playClick();
    if (getParent()) getParent()->removeFromParent();
}
