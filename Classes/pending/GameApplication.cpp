/*
 * Derives the design size from the device frame, then loads languages and the resource path before
 * the first scene goes up.
 */
#include "app/GameApplication.h"

#include "common/GameLanguages.h"
#include "common/Presentation.h"
#include "data/GameConstants.h"
#include "engine/storage/Files.h"

bool GameApplication::applicationDidFinishLaunching() {
    Director& director = Director::shared();
    const Size frame = director.getFrameSize();
    // The larger ratio wins, so neither side falls below 750 by 1334: a 1500 by 3000 frame gives
    // 0.5 against about 0.44, hence 750 by 1500.
    kSizeDevice = kMiniGameSizeDevice = frame * std::max(750 / frame.width, 1334 / frame.height);
    director.setDesignSize(kSizeDevice);
    setUpLanguages();
    Presentation::SetResourcePath();
    director.replaceScene(Scene::create());
    return true;
}

void GameApplication::applicationDidEnterBackground() { Director::shared().stopAnimation(); }

void GameApplication::applicationWillEnterForeground() { Director::shared().startAnimation(); }

void GameApplication::onKeyReleased(int) {}
