// The end of the tutorial: on to a first real game, or through the tutorial once more.
#pragma once

#include "Prelude.h"

class GuideFinishLayer : public Node {
public:
    static GuideFinishLayer* create() { return make<GuideFinishLayer>(); }
    bool init();

private:
    void openBanner(Skeleton* banner);
    void addChoices();
    void onBtnContinue();
    void onBtnReplay();
    void endGuide();

    Control* m_continueButton = nullptr;
    Control* m_replayItem = nullptr;
};
