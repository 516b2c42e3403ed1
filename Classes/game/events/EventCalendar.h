// What the two event calendars have in common: which event is current, its notices, and the player's records.
#pragma once

#include "game/events/EventSchedule.h"

class EventCalendar {
public:
    virtual ~EventCalendar() = default;
    // The calendar that runs this player's matches.
    static EventCalendar* ofMatches();

    // The current event: the one running, else the next to come.
    bool getIsOpen() const { return m_isOpen; }
    int getID() const { return m_id; }
    int getType() const { return m_type; }
    int getResId() const { return m_resId; }
    int64_t getStartTime() const { return m_startTime; }
    int64_t getEndTime() const { return m_endTime; }
    // Its start notice, or its end notice, is still to be shown.
    bool getStartTips() const { return m_startTips; }
    bool getEndTips() const { return m_endTips; }
    // The red dot: a reward that the player has not looked at.
    bool getIsTips() const { return m_isTips; }
    void setActivityTips(bool on);

    // Loads everything and decides which event is current. Does nothing until events are open to the player.
    void initData();
    void openActivity() { initData(); }
    // The one-second tick, which opens and ends events.
    virtual void update();
    // The player has seen the start notice.
    void startActivity();
    // The end has been dealt with; the next event becomes current.
    void endActivity();
    virtual void initConfig() = 0;
    void initNextActivity();
    void initActivityInfo();

    // Matches run on the server's clock, postcard events on the device's.
    double getNowTime(int id) const;
    double getServerTime() const { return events::serverClock(); }
    double getNowActivityLeftTime() const { return static_cast<double>(m_endTime) - getNowTime(m_id); }

    // Any event of the schedule. Type and picture set are -1 for an unknown id; levels count from 1.
    int64_t getActivityStartTime(int id) const;
    int64_t getActivityEndTime(int id) const;
    int getActivityType(int id) const;
    int getActivityResId(int id) const;
    // A language key.
    std::string getActivityName(int id) const;
    std::vector<int> getActivityLevels(int id) const;
    int getActivityLevelCount(int id) const { return static_cast<int>(getActivityLevels(id).size()); }
    int getActivityModuleId(int id, int level) const;
    virtual std::vector<int> getActivityGameParam(int id, int level) const { return {}; }
    std::vector<int> getMatchIds() const { return m_activityConfig.badgeSeries(); }
    int getActIdByResId(int resId) const;

    void enterActivityGame(int level);
    // Records a won level of the current event; true when it ends a group of seven.
    bool endLevel(int level);
    bool isComplete() const { return getIsActivityComplete(m_id); }
    bool getIsActivityComplete(int id) const;
    ActivityData* getCurrActivityData();
    void addTestData(int id, int level);

    // The tiers reached by best score and by total score; 0 earns nothing.
    void setMatchGameReword(int tierA, int tierB);
    // Lights the red dot, and tells the hall.
    void announceReward();
    // Newest first.
    std::vector<ARewardData> getAllRewardData() const;
    int getCurrentRewardCount() const;
    int getTotalRewardCount() const;
    void updateTaRewardData() const;

    void readActivityData();
    void saveActivityData() const;
    bool readTips() const { return Saved<bool>{m_names.tips}.get(); }
    void saveTips(bool on) const { Saved<int>{m_names.tips}.set(on); }
    bool readStartTips() const { return Saved<bool>{m_names.startSeen}.get(); }
    void saveStartTips(bool seen) const { Saved<bool>{m_names.startSeen}.set(seen); }
    bool readEndTips() const { return Saved<bool>{m_names.endHandled}.get(); }
    void saveEndTips(bool handled) const { Saved<bool>{m_names.endHandled}.set(handled); }
    int readCurrId() const { return Saved<int>{m_names.id}.get(); }
    void saveCurrId(int id) const { Saved<int>{m_names.id}.set(id); }

    // "01d 05h" from a day on, else "03h 07m".
    static std::string GetActivityTimeString(long seconds);
    // "2024.5.1"
    static std::string ConvertDoubleDateToString(double seconds);
    static int64_t string2time(const std::string& text) { return events::parseLocalTime(text); }
    static std::string time2string(int64_t seconds);

protected:
    // Its keys in the store, its file, and the notification of a start.
    struct Names {
        std::string_view id, tips, startSeen, endHandled, records, file, started;
    };
    struct Habits {
        bool startsAtEight;
        // Otherwise an ended event waits for the player to see its end dialog.
        bool endsByItself;
        bool skipsFinishedPostcards;
    };

    explicit EventCalendar(const Names& names) : m_names(names) {}
    EventCalendar(EventCalendar&&) = default;
    EventCalendar& operator=(EventCalendar&&) = default;

    virtual Habits habits() const = 0;
    virtual void didLoadRecords() {}
    void makeCurrent(int id);
    bool isRunning(int id) const;

    EventSchedule m_activityConfig;
    ActivityRecords m_activityDatas;
    bool m_startTips = false;

private:
    void resumeSavedEvent();
    void noticeEnd();
    ActivityData newRecord() const;

    Names m_names;
    bool m_isInited = false, m_isOpen = false, m_endTips = false, m_isTips = false;
    int m_id = -1, m_type = kPostCardEvent, m_resId = 0;
    int64_t m_startTime = 0, m_endTime = 0;
};
