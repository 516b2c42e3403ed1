/*
 * Shows the stars collected towards the star box and lets a new one fly in. The saved count may
 * already include a star that is still on its way, so `init` draws the bar without it and the
 * flight fills in the missing part. That count and the `UITaskStarMove` values are shared by all
 * star bars: they must be set before a bar is made, and `endCollecting` clears them.
 */
#include "game/UI/finish/StarBar.h"

#include "app/UITaskStarMove.h"
#include "common/Kit.h"
#include "game/UI/finish/RewardParts.h"

bool StarBar::init(const Look& look) {
    if (!Sprite::init(look.track)) return false;
    const int onItsWay = UITaskStarMove::bCollectStar ? UITaskStarMove::collectStarNum : 0;
    // With 5 saved and 1 on its way the bar starts at 4. It never starts below 0, even if more are
    // on their way than saved.
    const int stars = std::max(0, savedStars() - onItsWay), needed = QHUtilities::getOpenBoxFullStar();
    m_fill = add(ProgressBar::create(look.fill), {.at = centre() + Vec2{0, look.fillLift}});
    m_fill->setPercentage(100.0f * stars / needed);
    m_count = add(UIResMgr::creatStringLabel("", 26, 0, white_color, {{58, 29, 8}, 2}),
                  {.at = point(0.5f, look.countHeight), .z = 5, .name = "starCount"});
    showCount(stars, needed);
    return true;
}

int StarBar::savedStars() { return GameDataService::getGameInstance()->getStarPreNum(); }

void StarBar::endCollecting() {
    UITaskStarMove::bCollectStar = false;
    UITaskStarMove::collectStarNum = 0;
}

void StarBar::showCount(int stars, int needed) { m_count->setText(fmt::format("{}/{}", stars, needed)); }

// The star must be a child of this bar, since the points of the flight are in its coordinates.
// `landed` runs about 1.8 seconds after the start, and 0.2 seconds later the star removes itself.
void StarBar::flyStarIn(Node* star, const Flight& flight, Callback landed) {
    star->setVisible(true);
    star->add(reward_ui::makeEndlessParticles("particles/particle_tuowei2.plist"), {.at = star->centre(), .z = -1});

    // The curve is relative, so it is measured from the wind-up point: a start of (300, 400) and a
    // turn of (100, 100) give a way of (-150, -250).
    const Vec2 windUp = flight.start - Vec2{50, 50}, way = flight.turn - windUp;
    // A random bulge in the direction of travel. It shifts only the control points, so the star
    // still arrives exactly at the turn.
    const float bow = std::copysign(static_cast<float>(randomInt(0, 50)), way.x);
    const auto land = [this, landed = std::move(landed)] {
        QHUtilities::playEffect("sound/starBox.mp3");
        showCount(savedStars(), QHUtilities::getOpenBoxFullStar());
        landed();
    };
    star->run(sequence(spawn(moveTo(0.2f, windUp), scaleTo(0.2f, flight.scale)), delay(0.1f),
                       playSound("sound/fly.mp3"),
                       bezierBy(0.7f, {{way.x + bow, 0}, {1.2f * way.x + bow, 0.8f * way.y}, way}),
                       scaleTo(0, flight.scaleOnBar), call([this] { fillLastStar(); }), moveTo(0.5f, flight.end),
                       delay(0.3f), call(land), delay(0.2f), removeSelf()));
}

// Runs when the star reaches the turn. Without a star it stops before dividing by zero. For 5 of
// 10 stars it waits 0.4 seconds and then fills up to 50 percent in 0.1, so it ends after half a
// second whatever the count.
void StarBar::fillLastStar() {
    const int stars = savedStars();
    if (stars < 1) return;
    const float secondsPerStar = 0.5f / stars;
    m_fill->run(sequence(delay((stars - 1) * secondsPerStar),
                         progressTo(secondsPerStar, 100.0f * stars / QHUtilities::getOpenBoxFullStar())));
}
