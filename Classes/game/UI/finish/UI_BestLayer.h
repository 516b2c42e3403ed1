// The trophy for a new all-time best score. A touch pays its gift of coins and closes it.
#pragma once

#include "common/SaDialog.h"
#include "game/UI/finish/FinishDelegates.h"
#include "game/UI/finish/WeakDelegate.h"

class UI_BestLayer : public SaDialog {
public:
    static UI_BestLayer* create(int score) { return make<UI_BestLayer>(score); }
    bool init(int score);

    UI_BestLayerDelegate* getDelegate() const { return m_delegate.get(); }
    void setDelegate(UI_BestLayerDelegate* delegate) { m_delegate = delegate; }
    void WillClose();

private:
    void addFireworks();

    WeakDelegate<UI_BestLayerDelegate> m_delegate;
    bool m_canClose = false, m_closing = false;
    Skeleton* m_trophy = nullptr;
    Node* m_gift = nullptr;
};
