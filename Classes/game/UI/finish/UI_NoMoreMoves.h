// Says, over a dark screen, that no match is left. Its owner removes it.
#pragma once

#include "common/SaDialog.h"

class UI_NoMoreMoves : public SaDialog {
public:
    static UI_NoMoreMoves* create(bool /*unused*/ = false) { return make<UI_NoMoreMoves>(); }
    bool init();
};
