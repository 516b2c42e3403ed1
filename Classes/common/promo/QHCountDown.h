// The free video that comes back after a wait: a button that counts the wait down and is tapped once it is over, and
// a panel that brings that button in from the side of the screen. Nothing in this version puts either up.
#pragma once

#include "Prelude.h"

class QHCountDownFreeVideo : public Node {
public:
    // `tapped` runs when the player takes the video; the caller shows it, pays, and then calls startCountDown().
    // With `showsCaption` the button says "free" while the video can be taken.
    static QHCountDownFreeVideo* create(Callback tapped, bool showsCaption) {
        return make<QHCountDownFreeVideo>(std::move(tapped), showsCaption);
    }
    bool init(Callback tapped, bool showsCaption);
    void update(float dt) override;

    // The next video waits the remote setting's time from now.
    static void startCountDown();
    static int secondsLeft();

private:
    void refresh();
    void toVideoMenuItem();

    Callback m_tapped;
    Button* m_button = nullptr;
    Label *m_timeLabel = nullptr, *m_caption = nullptr;
    float m_sinceRefresh = 0;
    bool m_showsCaption = false;
};

class QHCountDownFlip : public Node {
public:
    // With `slidesIn` the panel enters from the right edge; `showsCaption` is its button's.
    static QHCountDownFlip* create(Callback tapped, bool slidesIn, bool showsCaption) {
        return make<QHCountDownFlip>(std::move(tapped), slidesIn, showsCaption);
    }
    bool init(Callback tapped, bool slidesIn, bool showsCaption);
};
