// Celebrates a star and some experience: the star flies into the star box's bar, then the experience flies off.
// It grants nothing itself; that is for its delegate.
#pragma once

#include "Prelude.h"
#include "game/UI/finish/FinishDelegates.h"
#include "game/UI/finish/UI_StarBoxDelegate.h"
#include "game/UI/finish/WeakDelegate.h"

class StarBar;

class UI_FinishGetStarDialog : public Layer, public UI_StarBoxDelegate {
public:
    static UI_FinishGetStarDialog* create(UI_FinishGetStarDelegate* delegate) {
        return make<UI_FinishGetStarDialog>(delegate);
    }
    bool init(UI_FinishGetStarDelegate* delegate);

    void StarBoxClaimCall() override;
    // With a delegate, the pop-up stays until this is called.
    void removeSp();

private:
    void addFrame();
    void addStar();
    void addExperience();
    void addBar();
    void addContinueItem();
    void starStarMove();
    void StarMoveEnd();
    void StarProgressMoveEnd();

    WeakDelegate<UI_FinishGetStarDelegate> m_delegate;
    Sprite *m_frame = nullptr, *m_expIcon = nullptr, *m_barStar = nullptr;
    WeakRef<Sprite> m_bigStar;
    Label *m_plusLabel = nullptr, *m_expLabel = nullptr;
    StarBar* m_bar = nullptr;
    MenuItem* m_continueItem = nullptr;
};
