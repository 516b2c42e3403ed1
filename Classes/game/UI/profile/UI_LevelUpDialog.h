// Congratulates the player on a new level: the badge before and after, and the experience carried into it. Levels go
// up silently in this version, so nothing opens it.
#pragma once

#include "Prelude.h"
#include "game/UI/finish/WeakDelegate.h"

class UI_LevelUpDelegate {
public:
    virtual ~UI_LevelUpDelegate() = default;
    virtual void LevelUpCloseCall() = 0;
};

class UI_LevelUpDialog : public Layer {
public:
    static UI_LevelUpDialog* create(UI_LevelUpDelegate* delegate) { return make<UI_LevelUpDialog>(delegate); }
    bool init(UI_LevelUpDelegate* delegate);

private:
    void addBadges(Node* frame, int level);
    void toCloseMenuItem();

    WeakDelegate<UI_LevelUpDelegate> m_delegate;
    bool m_isClosing = false;
};
