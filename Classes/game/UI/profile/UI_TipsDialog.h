// A full-screen guide to one feature, in three pictures. Creating it marks the guide as seen.
#pragma once

#include "common/SaDialog.h"

// The numbers are those of GameDataService::getFirstShowActionGuide.
enum class TipsType { Rank = 0, Activity = 1, Challenge = 2 };

class UI_TipsDialog : public SaDialog {
public:
    static UI_TipsDialog* create(TipsType type) { return make<UI_TipsDialog>(type); }
    bool init(TipsType type);

private:
    void initLayer(TipsType type);
    Sprite* popIn(const std::string& picture, Vec2 offset, float wait, Callback shown = {});
    bool onTouchBegan();

    bool m_canClose = false;
};
