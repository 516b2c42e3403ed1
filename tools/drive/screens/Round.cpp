// The game scene, and the screens of its tutorial.
#include "common/Kit.h"
#include "game/events/ActivityManager.h"
#include "game/scene/GameGuideSkipTipsDialog.h"
#include "game/scene/GameInterface.h"
#include "game/scene/GuideFinishLayer.h"
#include "game/scene/NewGamePlayDisDialog.h"
#include "tools/drive/Screens.h"

namespace {

void openGame(drive::Arguments& arguments) {
    // The play model is a static field of GameDelegate and GoToGame takes no parameters, so it
    // must be set before the call.
    GameDelegate::gamePlayModel = static_cast<int>(arguments.number(0));
    QHUtilities::GoToGame();
}

void openChallenge(drive::Arguments& arguments) {
    // The date is taken once, so year, month and default day belong together even around midnight.
    // Only the day can be chosen: 5 means the fifth of the current month.
    const auto today = plinvo::Sta::today();
    GameDelegate::challengeYear = today.year;
    GameDelegate::challengeMonth = today.month;
    GameDelegate::challengeDay = static_cast<int>(arguments.number(today.day));
    QHUtilities::GoToGame();
}

void openEventLevel(drive::Arguments& arguments) {
    // The event's data is initialised before the level is entered, on the same shared manager.
    // Without an argument this is level 1.
    ActivityManager::instance()->initData();
    ActivityManager::instance()->enterActivityGame(static_cast<int>(arguments.number(1)));
}

void explainObstacle(drive::Arguments& arguments) {
    // The number goes straight into the enum, which drops any fraction; 11 is used when none is
    // given.
    drive::show(NewGamePlayDisDialog::create(static_cast<NewGameTableType>(arguments.number(11))));
}

const drive::Screens kScreens = {
    {"GameScene", openGame},            // [PLAY MODEL]
    {"challenge_game", openChallenge},  // [DAY OF THIS MONTH]
    {"event_game", openEventLevel},     // [LEVEL]
    {"GameGuideSkipTipsDialog", [] { drive::show(GameGuideSkipTipsDialog::create()); }},
    {"GuideFinishLayer", [] { drive::show(GuideFinishLayer::create()); }},
    {"NewGamePlayDisDialog", explainObstacle},  // [TYPE]
};

}  // namespace
