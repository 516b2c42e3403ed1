// Invites the player to the collection contest.
#pragma once

#include "Prelude.h"

class UI_CollectActOpenDialog : public Layer {
public:
    static inline UI_CollectActOpenDialog* instance = nullptr;

    // 0 when it opens by itself, 1 when the player asks for it.
    static UI_CollectActOpenDialog* create(int openType);
};
