// One page of the end dialog: a postcard, a medal, or an hourglass when the event gave nothing.
#pragma once

#include "Prelude.h"
#include "game/UI/events/EventOutcome.h"

class UI_ActivityEndTableViewCell : public TableCell {
public:
    static UI_ActivityEndTableViewCell* create() { return make<UI_ActivityEndTableViewCell>(); }
    bool init();
    void SetData(int page, const EventOutcome& outcome);

private:
    Sprite* m_plate = nullptr;
};
