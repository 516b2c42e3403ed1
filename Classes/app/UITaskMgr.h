// The pop-ups that may follow a game: the daily bonus, an offer, the request for a rating. Each is asked once, in turn;
// after the last, "NOTIFICATION_ALLTASKEND_CHANGE" is posted.
#pragma once

#include <array>
#include <cstddef>

class UITaskBase;

class UITaskMgr {
public:
    static UITaskMgr* getGameInstance();

    // Starts the queue anew.
    void initTask();
    // Shows the next task that wants to show, or ends the queue.
    void ShowTaskUI();
    // Ends the queue without a word to those who wait for it.
    void StopCheckTask() { m_isQueueEnded = true; }
    bool bFinished() const { return m_isQueueEnded; }

private:
    UITaskMgr();

    // In the order in which they are asked.
    std::array<UITaskBase*, 3> m_taskList;
    std::size_t m_nextIndex = 0;
    bool m_isQueueEnded = false;
};
