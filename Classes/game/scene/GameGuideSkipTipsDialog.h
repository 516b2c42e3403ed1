// Asks whether the player really wants to skip the tutorial. A yes is posted as "NOTICE_GAME_GUIDE_SKIP".
#pragma once

#include "common/SaDialog.h"

class GameGuideSkipTipsDialog : public SaDialog {
public:
    static GameGuideSkipTipsDialog* create() { return make<GameGuideSkipTipsDialog>(); }
    bool init();

private:
    Button* addChoice(const std::string& picture, const std::string& key, float y, Callback tapped);
    void onBtnSkip();
    void onBtnContinue();
    void close(Callback closed);

    Node* m_panel = nullptr;
    Button* m_skipButton = nullptr;
    Button* m_continueButton = nullptr;
};
