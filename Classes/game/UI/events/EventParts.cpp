/*
 * Builds the small pieces that the event screens have in common, and hands back the node that a
 * caller still has to fill or place.
 */
#include "game/UI/events/EventParts.h"

#include "common/Kit.h"

std::string postcardPath(int resId, int number, bool fourTabs) {
    return fmt::format("UI/activity/{}/{}/bg{}.png", fourTabs ? "res_new" : "res", resId, number);
}

// Here the A/B test picks the folder; a caller that needs a fixed one passes the flag itself.
std::string postcardPath(int resId, int number) { return postcardPath(resId, number, QHUtilities::IsABTestV3_B()); }

Sprite* mountPicture(Node* frame, const std::string& picture) {
    return frame->add(Sprite::create(picture), {.at = frame->centre() + Vec2{0, 5}});
}

Label* addClockFace(Sprite* plate, float iconX, float textShift, float textWidth) {
    auto* clock = plate->add(Sprite::create("UI/iapnewshop/clock.png"), {.at = Vec2{iconX, plate->height() / 2}});
    // A long time text, as days and hours in some languages, shrinks before it reaches the clock.
    const float clear = 2 * (plate->width() / 2 + textShift - iconX - clock->width() / 2 - 6);
    // The label is centred, so its clear width is twice the room on its left side. With a plate of
    // 200, iconX 40, a shift of -5 and a clock 40 wide that is 2 * (100 - 5 - 40 - 20 - 6) = 58.
    return plate->add(UIResMgr::creatLabel("0h0m0s", 30, {255, 238, 195}, textWidth > 0 ? textWidth : clear),
                      {.at = plate->centre() + Vec2{textShift, 0}, .z = 1, .name = "timeLeft"});
}

Label* addClockPlate(Node* parent, Vec2 top, float iconX) {
    return addClockFace(
        parent->add(Sprite::create("UI/activity/match/clockBg.png"), {.at = top, .anchor = anchor::kTop}), iconX);
}

Button* makeEventButton(const std::string& key, Callback tapped) {
    return makeButton(key, std::move(tapped), {.picture = UI_SETTING_BUTTON_GREEN, .fontSize = 52});
}
