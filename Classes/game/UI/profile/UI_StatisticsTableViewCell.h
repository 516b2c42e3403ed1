// The rows of the statistics tab. A row holds one record.
#pragma once

#include "Prelude.h"

struct StatisticsData {
    // Chooses the icon.
    int type = 0;
    bool titleRow = false;
    std::string key, value;
    bool showSeparator = false;
};

struct StatisticsDisplayConf {
    std::string icon;
};

// Keyed by StatisticsData::type. The map is const, so operator[] does not compile: use find, or
// at, which throws for a type that has no entry.
extern const std::unordered_map<int, StatisticsDisplayConf> gStatisticsDisplayConf;

// The player's records in one play model.
std::vector<StatisticsData> statisticsRows(int playModel);

// Has no label for a value and no separator, so those fields of a record have nowhere to appear in
// this cell.
class UI_StatisticsTitleTableViewCell : public TableCell {
public:
    static UI_StatisticsTitleTableViewCell* create(const StatisticsData& record) {
        return make<UI_StatisticsTitleTableViewCell>(record);
    }
    bool init(const StatisticsData& record);
    void SetData(const StatisticsData& record);

private:
    Sprite* m_icon = nullptr;
    Label* m_title = nullptr;
};

class UI_StatisticsTableViewCell : public TableCell {
public:
    static UI_StatisticsTableViewCell* create(const StatisticsData& record) {
        return make<UI_StatisticsTableViewCell>(record);
    }
    bool init(const StatisticsData& record);
    // Takes a whole record again, so that an existing cell can be given another row.
    void SetData(const StatisticsData& record);

private:
    Sprite *m_icon = nullptr, *m_separator = nullptr;
    Label *m_title = nullptr, *m_value = nullptr;
};
