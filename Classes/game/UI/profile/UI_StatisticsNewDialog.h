// The hall's page of records and collections.
#pragma once

#include "common/TabView.h"

class UI_StatisticsNewDialog : public CustomPageNode {
public:
    static inline UI_StatisticsNewDialog* instance = nullptr;

    static UI_StatisticsNewDialog* create(int tab, int subTab) { return make<UI_StatisticsNewDialog>(); }
    void setTabIdx(int, int) {}
    void setSubIdx(int) {}
    void refreshStatisticsData() {}
    void updateUI() {}
};
