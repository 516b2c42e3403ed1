// The rows of the profile dialog's two lists: up to four avatars, or four avatar frames.
#pragma once

#include "Prelude.h"

// The numbers are the categories under which purchases and new-item dots are stored.
enum class HeadKind { Sign = 0, Frame = 1 };

// One avatar or frame.
struct HeadItem {
    static constexpr int kPerRow = 4;

    HeadKind kind = HeadKind::Sign;
    int type = 0, index = 0;

    static HeadItem listed(HeadKind kind, int overall);
    static HeadItem equipped(HeadKind kind);
    void equip() const;
    int row() const;
    bool isLocked() const;
    std::string picture() const;
    bool operator==(const HeadItem&) const = default;
};

class HeadCell : public TableCell {
public:
    bool init(HeadKind kind);
    void setData(int row, int count, const HeadItem& focused);

private:
    struct Place {
        Button* button;
        Sprite *picture, *lock, *highlight, *tick;
    };

    void addPlace(int position);
    float listOffset() const;
    void toTouchItem() { m_offsetAtTouch = listOffset(); }
    void toChooseItem(int overall);

    HeadKind m_kind = HeadKind::Sign;
    std::vector<Place> m_places;
    float m_offsetAtTouch = 0;
};

class UI_HeadSignCell : public HeadCell {
public:
    static UI_HeadSignCell* create() { return make<UI_HeadSignCell>(HeadKind::Sign); }
};

class UI_HeadFrameCell : public HeadCell {
public:
    static UI_HeadFrameCell* create() { return make<UI_HeadFrameCell>(HeadKind::Frame); }
};
