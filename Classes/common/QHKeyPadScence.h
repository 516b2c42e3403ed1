// A layer that answers the back key with the host's own exit confirmation.
#pragma once

#include "Prelude.h"

class QHKeyPadScence : public Layer {
public:
    static QHKeyPadScence* create() { return make<QHKeyPadScence>(); }
    bool init();

protected:
    virtual void onKeyPressed(int code);
};
