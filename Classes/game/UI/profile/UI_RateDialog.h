// Asks for one to five stars, and may send the player on to the store's review sheet.
#pragma once

#include "common/UI_RateDelegate.h"
#include "game/UI/finish/WeakDelegate.h"
#include "game/UI/profile/ProfileParts.h"

class UI_RateDialog : public profile_ui::QuietDialog {
public:
    // The delegate may be null.
    static UI_RateDialog* create(UI_RateDelegate* delegate, bool fromSettings) {
        return make<UI_RateDialog>(delegate, fromSettings);
    }
    bool init(UI_RateDelegate* delegate, bool fromSettings);

private:
    void addStars(Node* well);
    void toStarMenuItem(int rating);
    void toDoneMenuItem();
    void toCloseMenuItem() override;
    void ExitFinishCall() override;

    WeakDelegate<UI_RateDelegate> m_delegate;
    std::vector<MenuItem*> m_stars;
    Button* m_doneButton = nullptr;
    int m_rating = 0;
    bool m_toStore = false, m_fromSettings = false;
};
