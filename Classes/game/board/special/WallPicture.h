// A wall between two cells, as it is drawn.
#pragma once

#include "Prelude.h"
#include "game/board/rules/BoardTypes.h"

class WallPicture : public Skeleton {
public:
    // It rises, then stands.
    static WallPicture* create(const BoardInfo& wall) { return make<WallPicture>(wall); }
    bool init(const BoardInfo& wall);

    const BoardInfo& wall() const { return m_wall; }
    bool isHorizontal() const { return m_wall.isHorizontal(); }
    // What the wall covers when it is `thickness` thick, in its parent's space.
    Rect area(Size cell, float thickness) const;

    void shake();
    // For a drag, which asks at every move: false while the last push still shakes it.
    bool shakeUnlessPushed();
    // Ends by removing itself, just before `gone`.
    void crumble(Callback gone = {});

private:
    const char* shakeName() const { return isHorizontal() ? "chufa_h_da" : "chufa_s_da"; }
    void playThenStand(const char* animation);

    BoardInfo m_wall;
};
