// A wall between two cells, as it is drawn.
#pragma once

#include "Prelude.h"

class WallPicture : public Skeleton {
public:
    // It rises, then stands.
    static WallPicture* create(bool horizontal) { return make<WallPicture>(horizontal); }
    bool init(bool horizontal);

    bool isHorizontal() const { return m_horizontal; }
    // What the wall covers when it is `thickness` thick, in its parent's space.
    Rect area(Size cell, float thickness) const;

    void shake();
    // For a drag, which asks at every move: false while the last push still shakes it.
    bool shakeUnlessPushed();
    // Ends by removing itself, just before `gone`.
    void crumble(Callback gone = {});

private:
    const char* shakeName() const { return m_horizontal ? "chufa_h_da" : "chufa_s_da"; }
    void playThenStand(const char* animation);

    bool m_horizontal = false;
};
