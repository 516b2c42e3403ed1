// Says that no video is available, or offers to show how to play.
#pragma once

#include "common/SaDialog.h"

class UI_CommonTipDelegate {
public:
    virtual ~UI_CommonTipDelegate() = default;
    virtual void OKCall() = 0;
};

class UI_CommonTipDialog : public SaDialog {
public:
    void setDelegate(UI_CommonTipDelegate* delegate) { m_delegate = delegate; }

private:
    UI_CommonTipDelegate* m_delegate = nullptr;
};
