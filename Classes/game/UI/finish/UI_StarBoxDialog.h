// The chest that stars fill. Full, it pays three cards of coins as it opens, and a video triples them; otherwise it
// tells how many stars are missing.
#pragma once

#include "Prelude.h"
#include "commerce/RewardedAd.h"
#include "game/UI/finish/UI_StarBoxDelegate.h"
#include "game/UI/finish/WeakDelegate.h"

class UI_StarBoxDialog : public Layer {
public:
    static UI_StarBoxDialog* create(UI_StarBoxDelegate* delegate, bool full) {
        return make<UI_StarBoxDialog>(delegate, full);
    }
    bool init(UI_StarBoxDelegate* delegate, bool full);
    void setBagIconPt(Vec2 point) { m_bagIconPoint = point; }

protected:
    void onExit() override;

private:
    struct Card {
        int coins = 0;
        Sprite* picture = nullptr;
        Label* amount = nullptr;
    };

    void initBg();
    void initNornal();
    void initRewardTool();
    void initReWard();
    void addCards();
    void PlayParticle(Node* box);
    void toolPlayAniamtion();
    void moveToEnd();
    void toVideoDoubleMenuItem();
    void numTextScale();
    void toClaim();
    void toCloseMenuItem();
    void disableButtons();
    void removeSp();

    WeakDelegate<UI_StarBoxDelegate> m_delegate;
    bool m_isFull = false, m_hasVideo = false;
    std::array<Card, 3> m_cards;
    Vec2 m_bagIconPoint;
    RewardedAd m_ad;
    NineSlice *m_frame = nullptr, *m_innerFrame = nullptr;
    Button *m_closeButton = nullptr, *m_claimButton = nullptr, *m_videoButton = nullptr;
};
