// The base of dialogs: plays the pop sound and announces its coming and going, so that others can count open dialogs.
#pragma once

#include "Prelude.h"

// Both carry the dialog, as a Node*.
inline constexpr char EVENT_DIALOG_POP[] = "EVENT_DIALOG_POP";
inline constexpr char EVENT_DIALOG_CLOSE[] = "EVENT_DIALOG_CLOSE";

class SaDialog : public Layer {
public:
    // Off, the dialog still sounds but posts nothing.
    void SetSendEvent(bool send) { m_sendEvent = send; }

protected:
    // An override calls these.
    void onEnter() override;
    void onExit() override;

private:
    bool m_sendEvent = true;
};
