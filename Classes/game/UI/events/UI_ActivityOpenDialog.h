// Announces a new event, with its picture, name and time left, and offers to join it.
#pragma once

#include "Prelude.h"

class EventCalendar;

enum class EActivityOpenType { Activity = 0, Match = 1 };

class UI_ActivityOpenDialog : public Layer {
public:
    static UI_ActivityOpenDialog* create(EActivityOpenType type) { return make<UI_ActivityOpenDialog>(type); }
    bool init(EActivityOpenType type);

    void toCloseMenuItem();
    void toDoneMenuItem();
    void removeSp();

private:
    void initActivityOpenInfo();
    void initMatchOpenInfo();
    void showEvent(const EventCalendar& calendar, const std::string& picture, float scale);
    void lockButtons();

    bool m_isMatch = false;
    Node* m_innerFrame = nullptr;
    Label* m_timeLabel = nullptr;
    Button* m_closeButton = nullptr;
    Button* m_joinButton = nullptr;
};
