// The rules of the collection contest, in three pictures. Creating it marks them as seen.
#pragma once

#include "game/UI/profile/PictureGuide.h"

// The contest's theme less one: 0 to 2.
using ThemeType = int;

class UI_CollectActTipsDialog : public PictureGuide {
public:
    static UI_CollectActTipsDialog* create(ThemeType theme) { return make<UI_CollectActTipsDialog>(theme); }
    static UI_CollectActTipsDialog* getInstance() { return instance; }
    UI_CollectActTipsDialog() { instance = this; }
    ~UI_CollectActTipsDialog() override;
    bool init(ThemeType theme);

private:
    static inline UI_CollectActTipsDialog* instance = nullptr;
};
