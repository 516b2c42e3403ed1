// Shows the step from one level's badge to the next, and the experience that is carried over.
#pragma once

#include "game/UI/finish/FinishDelegates.h"
#include "game/UI/finish/WeakDelegate.h"
#include "game/UI/profile/ProfileParts.h"

class UI_LevelUpDialog : public profile_ui::QuietDialog {
public:
    // Applies a level-up that is still pending. The delegate may be null.
    static UI_LevelUpDialog* create(UI_LevelUpDelegate* delegate) { return make<UI_LevelUpDialog>(delegate); }
    bool init(UI_LevelUpDelegate* delegate);

private:
    void addBadges(int level);
    void toDoneMenuItem();
    void ExitFinishCall() override;

    WeakDelegate<UI_LevelUpDelegate> m_delegate;
};
