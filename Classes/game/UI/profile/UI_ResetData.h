// Asks whether to reset one level type's records. Either answer only closes it: no record is ever cleared.
#pragma once

#include "Prelude.h"

class UI_ResetData : public Layer {
public:
    static inline UI_ResetData* instance = nullptr;

    static UI_ResetData* create(int levelType) { return make<UI_ResetData>(levelType); }
    UI_ResetData() { instance = this; }
    ~UI_ResetData() override;
    bool init(int levelType);

private:
    void onResetDataBtn() { onCloseBtn(); }
    void onCloseBtn();
};
