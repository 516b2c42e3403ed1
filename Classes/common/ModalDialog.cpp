/*
 * Builds a framed dialog over a backdrop and leaves its opening and closing motion to
 * Presentation.
 */
#include "common/ModalDialog.h"

#include "common/Presentation.h"
#include "common/QHPopLayer.h"

bool ModalDialog::init(FrameLook look) {
    if (!look.onClose) {
        look.onClose = [this] {
            playButtonSound();
            close();
        };
    }
    addModalBackdrop(this);
    m_frame = add(makeDialogFrame(look), {.z = 2});
    return true;
}

void ModalDialog::popOpen(Callback opened) { Presentation::DoPopDialogAnim(this, std::move(opened)); }

void ModalDialog::close(Callback closed) {
    // The flag is set in the same step as it is tested, so a second call's `closed` is dropped.
    if (std::exchange(m_closing, true)) return;
    add(QHUI::QHPopLayer::createBlocker(), {.z = Presentation::kMaskZ});
    Presentation::DoCloseDialogAnim(this, std::move(closed));
}
