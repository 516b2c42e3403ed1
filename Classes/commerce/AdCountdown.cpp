/*
 * Builds a countdown dial and puts it beside a free-video button. A tap and the end of the dial
 * both go through leave(), which stops the countdown, plays the exit and removes the offer. The
 * sliding variant reuses all this and changes only the way in and out.
 */
#include "commerce/AdCountdown.h"

#include "common/Kit.h"
#include "common/VideoOffer.h"

namespace {

constexpr int kOfferSeconds = 10;

}  // namespace

Node* UI_Creator::createCountDownFreeVideo(const Callback& tapped, bool counting) {
    return QHCountDownFreeVideo::create(tapped, counting);
}

Node* UI_Creator::createQHCountDownFlip(const Callback& tapped, bool fromLeft) {
    return QHCountDownFlip::create(tapped, true, fromLeft);
}

bool AdCountdown::init(int seconds, Callback ended) {
    m_seconds = seconds;
    m_ended = std::move(ended);
    setPicture("UI/rescue/tiao13.png");
    m_ring = add(ProgressBar::create("UI/rescue/tiao12.png", ProgressBar::Fill::Anticlockwise), {.at = centre()});
    m_ring->setPercentage(100);
    m_figure = add(UIResMgr::creatLabel("", 140, kWhite), {.at = centre(), .name = "secondsLeft"});
    showSeconds();
    return true;
}

void AdCountdown::showSeconds() { m_figure->setText(std::to_string(m_seconds)); }

// The ring empties evenly while the figure drops once a second: from 10, the tenth tick shows 0
// and calls m_ended.
void AdCountdown::start() {
    m_ring->run(progressTo(static_cast<float>(m_seconds), 0));
    timers().every("tick", 1, [this] {
        --m_seconds;
        showSeconds();
        if (m_seconds > 0) return;
        // Without this, the next tick would show -1 and call m_ended again.
        timers().cancelAll();
        m_ended();
    });
}

bool QHCountDownFreeVideo::init(Callback tapped, bool counting) {
    m_button = add(makeButton("button_free",
                              [this, tapped] {
                                  playButtonSound();
                                  // Leaving comes first, so that the button is disabled before the
                                  // caller's code runs.
                                  leave();
                                  if (tapped) tapped();
                              },
                              {.picture = "UI/FaceShop/anniu.png", .fontSize = 34}),
                   {.at = Vec2{55, 0}});
    addVideoMark(m_button, {14, 4})->setScale(0.7f);
    m_dial = add(AdCountdown::create(kOfferSeconds, [this] { leave(); }), {.at = Vec2{-100, 0}, .scale = 0.32f});
    if (counting) start();
    return true;
}

void QHCountDownFreeVideo::leave() {
    m_button->setEnabled(false);
    // Otherwise the dial could run out during the exit and start it a second time.
    m_dial->timers().cancelAll();
    run(sequence(leaving(), removeSelf()));
}

bool QHCountDownFlip::init(Callback tapped, bool counting, bool fromLeft) {
    if (!QHCountDownFreeVideo::init(std::move(tapped), counting)) return false;
    const float reach = add(Sprite::create("UI/freecoin/flip.png"), {.z = -1})->width() / 2;
    const Vec2 edge = winSize().point(fromLeft ? 0 : 1, 0.3f), inwards{fromLeft ? reach : -reach, 0};
    // With a reach of 100 on the left, the panel starts at x -100 and stops at 100; on the right,
    // it starts 100 beyond the edge and stops 100 inside it.
    m_outside = edge - inwards;
    setPosition(m_outside);
    run(backOut(moveTo(0.4f, edge + inwards)));
    return true;
}
