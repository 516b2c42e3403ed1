// Shows the prizes of a collection contest that has ended. The hall has already granted them.
#pragma once

#include "common/SaDialog.h"

class UI_CollectActRewardDialog : public SaDialog {
public:
    static inline UI_CollectActRewardDialog* instance = nullptr;

    static UI_CollectActRewardDialog* create(bool withHeadFrame) {
        return make<UI_CollectActRewardDialog>(withHeadFrame);
    }
    UI_CollectActRewardDialog() { instance = this; }
    ~UI_CollectActRewardDialog() override;
    bool init(bool withHeadFrame);

    void showReward();
    void PlayParticle();

private:
    // Answers the height of its lower edge.
    float addBanner();
    void addLines(float top, int place);
    void addBox(int place);
    void addRewardRow(int place);
    bool onTouchBegan();

    bool m_withHeadFrame = false, m_closeEnabled = false, m_rewardShown = false;
    Node* m_rewardRow = nullptr;
    Skeleton* m_box = nullptr;
};
