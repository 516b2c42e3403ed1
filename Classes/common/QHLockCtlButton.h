// A button that takes only touches that the list around it accepts, and that can lock itself for a while.
#pragma once

#include "Prelude.h"

class QHLockCtlButton : public Button {
public:
    static QHLockCtlButton* createLockItem(NineSlice* background, Callback tapped = nullptr) {
        return make<QHLockCtlButton>(background, std::move(tapped));
    }
    static QHLockCtlButton* createLockItem(const std::string& picture, Callback tapped = nullptr) {
        return createLockItem(NineSlice::create(picture), std::move(tapped));
    }

    // The nearest one among its ancestors, or null.
    ScrollView* getParentScrollView() const;

    // Disables the button; with `reset`, only for that long.
    void setDisableWithReset(bool reset, float seconds);
    void delaReset() { setEnabled(true); }
    // Leaves a locked button locked.
    void cancelSchedule();

protected:
    bool onTouchBegan(const Touch& touch) override;
};
