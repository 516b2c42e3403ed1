/*
 * Supplies the video sign, the level figure, the daily count of watched videos and a note that
 * rises and fades.
 */
#include "common/VideoOffer.h"

#include "common/Kit.h"

Sprite* addVideoMark(Node* button, Vec2 inset) {
    return button->add(UI_Creator::createVideoSpine(1), {.at = button->topRight() - inset, .z = 1});
}

int placementLevel() { return GameDataService::getGameInstance()->getPlayTimes() + 2; }

void countWatchedVideo() {
    auto& player = *GameDataService::getGameInstance();
    player.setDailyGoalsPlayVideoTimes(player.getDailyGoalsPlayVideoTimes() + 1);
}

bool NoAdTip::init(Vec2 place) {
    m_place = place;
    setPicture(kAssetRoot + "noAdTipsBg.png");
    add(UIResMgr::creatFontLabel("no_rewardsAd_tips", 42, width() * 0.9f, kWhite), {.at = centre()});
    // Lets the label fade together with the background when flash changes the note's opacity.
    setCascadeOpacity(true);
    setVisible(false);
    return true;
}

void NoAdTip::flash() {
    // A flash ends with the note 165 higher and transparent, or may be interrupted midway, so each
    // run first stops the old one and restores the start.
    stopAllActions();
    setPosition(m_place);
    setScale(0);
    setOpacity(0);
    setVisible(true);
    run(sequence(spawn(scaleTo(0.2f, 1), fadeIn(0.2f)), delay(1.5f), spawn(moveBy(0.3f, {0, 165}), fadeOut(0.3f)),
                 hide()));
}
