// The row of tabs at the foot of the hall.
#pragma once

#include "common/TabView.h"
#include "game/UI/hall/HallParts.h"

class UI_HallTabNode : public TabNode {
public:
    static UI_HallTabNode* create(int count, int current) { return make<UI_HallTabNode>(count, current); }
    bool init(int count, int current);

    // The current tab is ignored.
    void changeTab(int index);

private:
    struct Tab {
        hall::Page page;
        Button* button;
        Sprite *icon, *dot;
        Label* label;
        Skeleton* spine;
    };

    Tab makeTab(int index);
    void refreshTabPos();
    void showAsChosen(int index, bool chosen);
    void refreshStatisticsDot();
    void refreshHomeDot();

    NineSlice* m_bar = nullptr;
    std::vector<Tab> m_tabs;
    int m_current = 0;
};
