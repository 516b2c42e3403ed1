// What the two event calendars have in common: the current event, its notices and the player's rewards.
#pragma once

#include <cstdint>
#include <string>

constexpr int kPostCardEvent = 0;
constexpr int kMatchEvent = 1;

class EventCalendar {
public:
    virtual ~EventCalendar() = default;

    bool getIsOpen() const { return m_isOpen; }
    int getID() const { return m_id; }
    int getType() const { return m_type; }
    int64_t getStartTime() const { return m_startTime; }
    int64_t getEndTime() const { return m_endTime; }
    bool getStartTips() const { return m_startTips; }
    bool getEndTips() const { return m_endTips; }
    bool getIsTips() const { return m_isTips; }
    int getResId() const { return m_resId; }

    void initData();
    void openActivity() { initData(); }
    void update();

    std::string getActivityName(int id) const;
    int getActivityResId(int id) const;
    int getCurrentRewardCount() const;
    int getTotalRewardCount() const;

protected:
    bool m_isOpen = false;
    int m_id = -1;
    int m_type = kPostCardEvent;
    int64_t m_startTime = 0;
    int64_t m_endTime = 0;
    bool m_startTips = false;
    bool m_endTips = false;
    bool m_isTips = false;
    int m_resId = 0;
};
