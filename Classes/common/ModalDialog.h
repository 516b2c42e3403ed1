// The standard dialog: a titled frame with a close button, over a dimmed screen that takes no touch.
#pragma once

#include "common/DialogParts.h"
#include "common/SaDialog.h"

class ModalDialog : public SaDialog {
public:
    static ModalDialog* create(const FrameLook& look) { return make<ModalDialog>(look); }
    // Builds the backdrop and the frame. Unless `look` has an onClose, the close button sounds and calls close().
    bool init(FrameLook look);

    NineSlice* frame() const { return m_frame; }
    // Call it once the frame is filled.
    void popOpen(Callback opened = {});
    // Fades away, calls `closed` and removes itself. Meanwhile touches and further calls are ignored.
    void close(Callback closed = {});
    bool isClosing() const { return m_closing; }

private:
    NineSlice* m_frame = nullptr;
    bool m_closing = false;
};
