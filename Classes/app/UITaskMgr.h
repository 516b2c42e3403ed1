// The queue of pop-ups after a game. Its end is posted as "NOTIFICATION_ALLTASKEND_CHANGE".
#pragma once

class UITaskMgr {
public:
    static UITaskMgr* getGameInstance();
    void initTask();
    void ShowTaskUI();
};
