// An unlocked theme or skin flies to the middle of the screen, shows itself, and returns to its row.
#include "common/Kit.h"
#include "game/UI/shop/UI_FaceShopScene.h"

namespace {

// Above the tap catcher at 100, so the flyer is drawn over it.
constexpr int kFlightZ = 198;

// The outer sprite is transparent and lends its size and centre; the picture seen is the child
// iconSp, at z 1 above the trail.
Node* makeFlyer(const std::string& picture) {
    auto* flyer = Sprite::create(picture);
    flyer->setName("pintuSp");
    flyer->setOpacity(0);
    flyer->add(QHUtilities::createParticle("particles/particle_tuowei2.plist"),
               {.at = flyer->centre(), .scale = 0.6f, .name = "trailPS"});
    flyer->add(Sprite::create(picture), {.at = flyer->centre(), .z = 1, .name = "iconSp"});
    return flyer;
}

}  // namespace

void UI_FaceShopScene::themeStartFly(int id, int row, Vec2 start) {
    startFly(id, {QHUtilities::getBgPreviewPath(id), row, start});
}

void UI_FaceShopScene::materialStartFly(int id, int row, Vec2 start) { startFly(id, {"shopBg/s999.png", row, start}); }

// m_flight must be filled before the actions run, since their callbacks read it. `start` is copied
// first, because flight is moved from.
void UI_FaceShopScene::startFly(int id, Flight flight) {
    const Vec2 start = flight.start;
    flight.shade = QHUtilities::addColorPopLayer(this, 180, 10);
    flight.flyer = flight.shade->add(makeFlyer(flight.picture), {.at = start, .z = kFlightZ, .scale = 0.5f});
    flight.catcher = flight.shade->add(MenuItem::create(nullptr), {.at = centre(), .z = 100});
    flight.catcher->setContentSize(winSize());
    flight.catcher->setEnabled(false);
    flight.catcher->onTap([this] { endFly(); });
    m_flight = std::move(flight);

    // Odd and even ids turn opposite ways, and so do the two halves of the screen: id 3 from above
    // the centre gives 360, id 2 from there gives -360.
    const float turn = (id % 2 == 1) == (start.y > centre().y) ? 360 : -360;
    const Action out =
        spawn(bezierTo(0.5f, {start, {start.x, centre().y}, centre()}), scaleTo(0.5f, 1.6f), rotateBy(0.5f, turn));
    // The arrival takes 0.3 + 0.5 + 0.2 = 1 second; endFly follows 2 seconds later, or sooner on a
    // tap.
    m_flight.flyer->run(sequence(delay(0.3f), playSound("sound/fly.mp3"), out, scaleTo(0.2f, 1.5f),
                                 call([this] { flyToTargetCall(); }), delay(2), call([this] { endFly(); })));
}

void UI_FaceShopScene::flyToTargetCall() { m_flight.catcher->setEnabled(true); }

// Removing the flyer also ends its sequence, so a tap leaves no second endFly pending. A fresh
// flyer makes the way back in 0.3 seconds.
void UI_FaceShopScene::endFly() {
    m_flight.catcher->setEnabled(false);
    m_flight.flyer->removeFromParent();
    const Vec2 home = m_flight.start;
    add(makeFlyer(m_flight.picture), {.at = centre(), .z = kFlightZ, .scale = 1.5f})
        ->run(sequence(spawn(bezierTo(0.2f, {centre(), {centre().x, home.y}, home}), scaleTo(0.2f, 0.5f)),
                       scaleTo(0.1f, 0.65f), call([this] { actionEnd(); }), removeSelf()));
}

// The row is redrawn before it is selected, so the selection falls on a cell that already shows
// the unlock.
void UI_FaceShopScene::actionEnd() {
    QHUtilities::removeColorPopLayer(m_flight.shade);
    updateCellAtIndex(m_flight.row);
    m_tab == &m_themes ? selectThemeCell(m_flight.row) : selectMaterialCell(m_flight.row);
}
