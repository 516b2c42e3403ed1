// The first screen of every run. Two things go on side by side: learning the player's test group, and preloading the
// package. When both are done a new player goes into the first game, and anyone else to the hall.
#pragma once

#include <deque>

#include "Prelude.h"

class UI_LoadingScene : public Layer {
public:
    static Scene* createScene();
    static UI_LoadingScene* create() { return make<UI_LoadingScene>(); }
    bool init();

    void update(float dt) override;
    bool isFinished() const { return m_isFinished; }

    // Deletes an expert game that version 1.0.13 saved on a board size that is gone.
    static void CheckAndClearAbTestNewGamePlay();

    // Waits for the host's splash ad, though not for ever, and then finishes. This version shows none.
    void ProcessSplashAd();

private:
    void OnSplashDidFinish();
    void addLogoAndBar();
    void ShowConsentDlg();
    void continueLoading();

    void addGroupButtons();
    void onBtnTestVerClick(int tag);
    void pollGroup(float dt);
    void AckGroupAndSetAB() const;
    void onGroupKnown();

    void preparLoadingRes();
    void loadResByFrame();
    void onProgressAniEnd();
    void checkLoadingEnd();
    void waitForServerTime(float dt);
    void continueProgress();

    void FinishFirebaseAB() { FinishLoading(); }
    void FinishLoading();

    ProgressBar* m_progressBar = nullptr;
    std::deque<std::string> m_textureList, m_soundList, m_particleList;
    bool m_isBarDone = false, m_isAllLoaded = false, m_isResReady = false;

    std::string m_abGroup;
    float m_abPollTime = 0, m_abWaitLeft = 5;
    bool m_isAbKnown = false, m_testerChose = false;

    float m_timePollTime = 0, m_timeWaitLeft = 1;
    bool m_isWaitingServerTime = false, m_canContinueProgress = true;
    Subscription m_splashEnd;
    bool m_isFinished = false;
};
