// The settings, which are also the pause menu of a game. Bodies are in settings/.
#pragma once

#include "common/SaDialog.h"
#include "common/UI_RateDelegate.h"
#include "game/UI/hall/UI_CommonTipDialog.h"
#include "game/UI/profile/UI_SettingLanguageDelegate.h"

// A forward declaration is enough here, since the header only holds pointers to it. Code that
// calls its methods must include SettingSwitch.h.
class SettingSwitch;

// The delegate bases let the dialog hand itself over where one is asked for, as
// UI_RateDialog::create does.
class UI_SettingDialog : public SaDialog,
                         public UI_CommonTipDelegate,
                         public UI_SettingLanguageDelegate,
                         public UI_RateDelegate {
public:
    // The open dialog; null while it is closed.
    static inline UI_SettingDialog* sInstance = nullptr;

    static UI_SettingDialog* create(bool inGame, float playTime) { return make<UI_SettingDialog>(inGame, playTime); }
    // Set before init runs, so code called from there can already find the dialog. A second dialog
    // would take the first one's place.
    UI_SettingDialog() { sInstance = this; }
    ~UI_SettingDialog() override;
    bool init(bool inGame, float playTime);

    void update(float dt) override;
    void OKCall() override { StartToGuide(); }
    // As its delegate, the dialog hears from a UI_RateDialog at most once: after the closing
    // animation, or just before the store review opens. In the second case the rate dialog is
    // still on the screen.
    void UI_RateCloseCall() override;

protected:
    void onEnter() override;

private:
    using Handler = void (UI_SettingDialog::*)();

    // Layout.cpp
    void addPanel();
    void addRows();
    void addSocialRow(float y);
    void addBottomButtons();
    // The handler is a pointer to a method of this class that takes no arguments, such as
    // &UI_SettingDialog::toMailMenuItem.
    Node* addLink(const std::string& key, Handler handler);
    void addTestSwitch();
    void RefreshButtonPos();
    void RefreshButtonPos_V6D();
    // rateY may be empty, so it has to be tested before its value is read.
    void placeButtons(float replayY, std::optional<float> rateY, float privacyShare, float termsShare);
    Callback unlessClosing(Handler handler);

    // Switches.cpp
    void addSwitches();
    void refreshButton();
    void toSoundMenuItem();
    void toMusicMenuItem();
    void toVibrateMenuItem();
    void toRoleSoundMenuItem();
    void showSwitched(SettingSwitch* flipped, bool on, const char* tipKey);

    // Actions.cpp
    void close();
    void toCloseMenuItem();
    void toSetLanguageMenuItem();
    void toGuideMenuItem();
    void StartToGuide();
    void toBagMenuItem();
    void toRateMenuItem();
    void toReplayMenuItem();
    void toCalendarMenuItem();

    // Links.cpp
    void toShareMenuItem();
    // It takes an argument, so it does not fit Handler and cannot go through addLink or
    // unlessClosing.
    void sysShareMessageCallback(bool shared);
    void toFaceBookMenuItem();
    void toTikTokMenuItem();
    void toInstagramMenuItem();
    void toYoutubeMenuItem();
    void toMailMenuItem();
    void toPravicyMenuItem();
    void toServiceBtnItem();
    // A plain function pointer: a static function or a lambda without captures fits, while one
    // that captures `this` does not compile.
    void leaveFor(void (*showPage)());

    NineSlice* m_panel = nullptr;
    Sprite* m_rows = nullptr;
    SettingSwitch *m_sound = nullptr, *m_music = nullptr, *m_vibration = nullptr, *m_voice = nullptr;
    Button *m_closeButton = nullptr, *m_rateButton = nullptr, *m_replayButton = nullptr, *m_feedbackButton = nullptr;
    Node *m_privacy = nullptr, *m_terms = nullptr;
    // Held as a member, so the subscription object goes when the dialog does.
    Subscription m_shareResult;
    bool m_inGame = false, m_closing = false, m_rateShown = false, m_roleStyle = false;
    // How long the close button has been held; empty while it is not.
    std::optional<float> m_closeHoldTime;
};
