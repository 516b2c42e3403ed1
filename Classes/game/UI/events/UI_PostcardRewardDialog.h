// Shows what a completed group of seven levels earned. It grants nothing: the level's end has.
#pragma once

#include "Prelude.h"

class UI_PostcardRewardDialog : public Layer {
public:
    // Groups count from 0. With `giftOnly` there are hints but no postcard.
    static UI_PostcardRewardDialog* create(int group, bool giftOnly) {
        return make<UI_PostcardRewardDialog>(group, giftOnly);
    }
    bool init(int group, bool giftOnly);

    void toDoneMenuItem();
    void removeSp() { removeFromParent(); }

private:
    Node* makePrizePanel(int group);

    bool m_giftOnly = false;
    Node* m_cardPicture = nullptr;
    Button* m_button = nullptr;
};
