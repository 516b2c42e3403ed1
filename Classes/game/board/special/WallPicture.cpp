/*
 * Draws one wall as a skeleton that rises, stands idle, shakes and crumbles, with one set of
 * animations for horizontal walls and one for upright ones.
 */
#include "game/board/special/WallPicture.h"

namespace {

constexpr char kPushedName[] = "BoardTouchAnimation";

}  // namespace

bool WallPicture::init(const BoardInfo& wall) {
    // isHorizontal reads this, so it must be set before an animation is chosen.
    m_wall = wall;
    if (!Skeleton::init(load("spines/v14/daoju_mg.json", "spines/v14/daoju_mg.atlas"))) return false;
    playThenStand(isHorizontal() ? "appear_h" : "appear_s");
    return true;
}

Rect WallPicture::area(Size cell, float thickness) const {
    const Size size = isHorizontal() ? Size{cell.width, thickness} : Size{thickness, cell.height};
    return {getPosition() - size.centre(), size};
}

void WallPicture::playThenStand(const char* animation) {
    play(animation);
    addAnimation(0, isHorizontal() ? "idle_h" : "idle_s", true);
}

void WallPicture::shake() { playThenStand(shakeName()); }

bool WallPicture::shakeUnlessPushed() {
    if (getName() == kPushedName) return false;
    // The node's name serves as the flag that a push is still shaking the wall.
    setName(kPushedName);
    shake();
    onComplete([this](const std::string& animation) {
        // The idle loop reports completions too, so only the end of the shake clears the flag.
        if (animation == shakeName()) setName("");
    });
    return true;
}

void WallPicture::crumble(Callback gone) {
    play(isHorizontal() ? "die_h" : "die_s");
    onComplete([this, gone = std::move(gone)](const std::string&) {
        removeFromParent();
        if (gone) gone();
    });
}
