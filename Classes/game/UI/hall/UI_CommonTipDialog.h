// A small dialog that says there is no video to watch, or offers to show how the game is played.
#pragma once

#include "common/SaDialog.h"

class UI_CommonTipDelegate {
public:
    virtual ~UI_CommonTipDelegate() = default;
    // The play button has closed the dialog.
    virtual void OKCall() = 0;
};

class UI_CommonTipDialog : public SaDialog {
public:
    static constexpr int kNoVideo = 0, kHowToPlay = 1;

    static UI_CommonTipDialog* create(int type) { return make<UI_CommonTipDialog>(type); }
    bool init(int type);

    void setDelegate(UI_CommonTipDelegate* delegate) { m_delegate = delegate; }

private:
    void toOKMenuItem() { close(true); }
    void toCloseMenuItem() { close(false); }
    void close(bool okPressed);
    void exitFinishCall();

    int m_type = kNoVideo;
    bool m_isClosing = false, m_isOkPressed = false;
    UI_CommonTipDelegate* m_delegate = nullptr;
};
