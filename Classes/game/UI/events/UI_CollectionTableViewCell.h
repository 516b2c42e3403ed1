// One row of the collection: up to two postcards or medals, each of which opens its description.
#pragma once

#include "Prelude.h"

struct CollectionData {
    int activityId = 0;
    // The event's picture set, or 99 for a medal.
    int resId = 0;
    // A language key.
    std::string name;
    // A postcard's number from 0, or a medal's tier.
    int level = 0;
    std::string date;
};

class UI_CollectionTableViewCell : public TableCell {
public:
    // Empty until SetData.
    static UI_CollectionTableViewCell* create(int /*row*/, const std::vector<CollectionData>&) {
        return make<UI_CollectionTableViewCell>();
    }
    bool init();
    void SetData(std::vector<CollectionData> entries);

private:
    struct Slot {
        Node *board, *holder;
        Label *name, *date;
    };

    Slot addSlot(int index);
    // That of the list which holds the row; 0 outside one.
    float listOffsetY() const;
    void toTouchItem() { m_touchOffsetY = listOffsetY(); }
    void toChooseItem(int index);

    std::array<Slot, 2> m_slots{};
    std::vector<CollectionData> m_entries;
    float m_touchOffsetY = 0;
};
