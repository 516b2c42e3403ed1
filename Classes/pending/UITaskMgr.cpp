/*
 * Shares one task manager; ShowTaskUI opens nothing and just posts NOTIFICATION_ALLTASKEND_CHANGE
 * to its listeners.
 */
#include "app/UITaskMgr.h"

#include "Prelude.h"

UITaskMgr* UITaskMgr::getGameInstance() {
    static UITaskMgr instance;
    return &instance;
}

void UITaskMgr::initTask() {}
void UITaskMgr::ShowTaskUI() { Notifications::post("NOTIFICATION_ALLTASKEND_CHANGE"); }
