// Announces a new version and the gift that waits in it. A forced notice cannot be closed.
#pragma once

#include "Prelude.h"
#include "game/UI/finish/WeakDelegate.h"

class UI_UpdateTipDelegate {
public:
    virtual ~UI_UpdateTipDelegate() = default;
    virtual void UpdateTipCloseCall() = 0;
};

class UI_UpdateTipDialog : public Layer {
public:
    static UI_UpdateTipDialog* create(bool forced, Vec2 /*unused*/, UI_UpdateTipDelegate* delegate) {
        return make<UI_UpdateTipDialog>(forced, delegate);
    }
    bool init(bool forced, UI_UpdateTipDelegate* delegate);

private:
    void toUpdateMenuItem();
    void toCloseMenuItem();
    void removeSp();

    bool m_forced = false;
    WeakDelegate<UI_UpdateTipDelegate> m_delegate;
    Button *m_closeButton = nullptr, *m_updateButton = nullptr;
};
