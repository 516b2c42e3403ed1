/*
 * Sounds and announces a dialog; set the flag before showing, since both hooks read it.
 */
#include "common/SaDialog.h"

#include "common/Presentation.h"

void SaDialog::onEnter() {
    Presentation::playEffect("sound/popDialog.mp3");
    if (m_sendEvent) Notifications::post<Node*>(EVENT_DIALOG_POP, this);
}

void SaDialog::onExit() {
    if (m_sendEvent) Notifications::post<Node*>(EVENT_DIALOG_CLOSE, this);
}
