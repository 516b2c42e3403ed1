// The prizes of a collection contest that has ended.
#pragma once

#include "Prelude.h"

class UI_CollectActRewardDialog : public Layer {
public:
    static inline UI_CollectActRewardDialog* instance = nullptr;

    static UI_CollectActRewardDialog* create(bool withHeadFrame);
};
