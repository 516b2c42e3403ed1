// A full-screen guide to one feature, in three pictures. Creating it marks the guide as seen.
#pragma once

#include "game/UI/profile/PictureGuide.h"

// The numbers are those of GameDataService::getFirstShowActionGuide.
enum class TipsType { Rank = 0, Activity = 1, Challenge = 2 };

class UI_TipsDialog : public PictureGuide {
public:
    static UI_TipsDialog* create(TipsType type) { return make<UI_TipsDialog>(type); }
    bool init(TipsType type);

private:
    void willClose() override;
};
