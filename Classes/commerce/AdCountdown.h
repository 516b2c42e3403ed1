// A dial that counts seconds down, and the two video offers that leave when theirs runs out. No screen has those yet.
#pragma once

#include "Prelude.h"

class AdCountdown : public Sprite {
public:
    static AdCountdown* create(int seconds, Callback ended) { return make<AdCountdown>(seconds, std::move(ended)); }
    bool init(int seconds, Callback ended);
    void start();

private:
    void showSeconds();

    int m_seconds = 0;
    Callback m_ended;
    ProgressBar* m_ring = nullptr;
    Label* m_figure = nullptr;
};

// The free-video button. Unless `counting`, it waits for start().
class QHCountDownFreeVideo : public Node {
public:
    static QHCountDownFreeVideo* create(Callback tapped, bool counting) {
        return make<QHCountDownFreeVideo>(std::move(tapped), counting);
    }
    bool init(Callback tapped, bool counting);
    void start() { m_dial->start(); }

protected:
    virtual Action leaving() const { return scaleTo(0.2f, 0); }

private:
    void leave();

    Button* m_button = nullptr;
    AdCountdown* m_dial = nullptr;
};

// The same on a panel that slides in from a side of the screen. Add it to a window-sized node, and give it no place.
class QHCountDownFlip : public QHCountDownFreeVideo {
public:
    static QHCountDownFlip* create(Callback tapped, bool counting, bool fromLeft) {
        return make<QHCountDownFlip>(std::move(tapped), counting, fromLeft);
    }
    bool init(Callback tapped, bool counting, bool fromLeft);

private:
    Action leaving() const override { return moveTo(0.3f, m_outside); }

    Vec2 m_outside;
};
