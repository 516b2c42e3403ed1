/*
 * Locks by disabling the button and keeps at most one pending unlock, under a single timer key.
 */
#include "common/QHLockCtlButton.h"

namespace {

constexpr std::string_view kUnlockKey = "unlock";

}  // namespace

ScrollView* QHLockCtlButton::getParentScrollView() const {
    Node* ancestor = getParent();
    while (ancestor && !dynamic_cast<ScrollView*>(ancestor)) ancestor = ancestor->getParent();
    return static_cast<ScrollView*>(ancestor);
}

void QHLockCtlButton::setDisableWithReset(bool reset, float seconds) {
    setEnabled(false);
    // Otherwise the timer of an earlier lock would enable the button in the midst of this one,
    // even one without reset.
    cancelSchedule();
    if (reset) timers().once(kUnlockKey, seconds, [this] { delaReset(); });
}

void QHLockCtlButton::cancelSchedule() { timers().cancel(kUnlockKey); }

bool QHLockCtlButton::onTouchBegan(const Touch& touch) {
    const ScrollView* list = getParentScrollView();
    return (!list || list->acceptsTouch(touch)) && Button::onTouchBegan(touch);
}
