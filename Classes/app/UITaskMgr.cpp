/*
 * Walks the tasks in order: ShowTaskUI opens the first one that is willing, and that task's
 * TaskUIEnd calls ShowTaskUI again until the list runs out.
 */
#include "app/UITaskMgr.h"

#include "app/UITaskDailyBonus.h"
#include "app/UITaskPromotionBuy.h"
#include "app/UITaskRateUs.h"
#include "common/Overlays.h"

void UITaskBase::TaskUIEnd() { UITaskMgr::getGameInstance()->ShowTaskUI(); }

void UITaskBase::present(Node* dialog) {
    if (!dialog) return TaskUIEnd();
    showOverScene(dialog);
}

UITaskMgr* UITaskMgr::getGameInstance() {
    static UITaskMgr instance;
    return &instance;
}

void UITaskMgr::initTask() {
    m_nextIndex = 0;
    m_isQueueEnded = false;
}

UITaskMgr::UITaskMgr()
    : m_taskList{UITaskDailyBonus::getInstance(), UITaskPromotionBuy::getInstance(), UITaskRateUs::getInstance()} {}

void UITaskMgr::ShowTaskUI() {
    // After StopCheckTask, a dialog that closes late must not open another.
    if (m_isQueueEnded) return;
    while (m_nextIndex < m_taskList.size()) {
        // The index moves first, because a task without a dialog ends, and so re-enters this
        // method, inside its own ShowTaskUI.
        if (UITaskBase* task = m_taskList[m_nextIndex++]; task->bShowPopTaskUI()) return task->ShowTaskUI();
    }
    m_isQueueEnded = true;
    Notifications::post("NOTIFICATION_ALLTASKEND_CHANGE");
}
