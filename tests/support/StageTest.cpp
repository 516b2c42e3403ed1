/*
 * Sets the engine up on the fresh device, a base class that is ready before this constructor and
 * goes after this destructor. Engine time moves only by frame(): wait() and drag() call it, while
 * a tap begins and ends between two frames.
 */
#include "support/StageTest.h"

StageTest::StageTest() {
    seedRandom(1);
    forgetMissingThings();
    // What the host and the game hand the engine as they start.
    Director::shared().setFrameSize({750, 1334});
    Director::shared().setDesignSize({750, 1334});
    Image::setScreenSize({750, 1334});
    Director::shared().replaceScene(Scene::create());
    frame();
}

StageTest::~StageTest() {
    Director::shared().reset();
    frame();
}

void StageTest::wait(float seconds) {
    for (long frames = std::lround(seconds * 60); frames > 0; --frames) frame();
}

void StageTest::tap(Vec2 point) {
    Input::shared().touchBegan(0, point);
    Input::shared().touchEnded(0, point);
}

void StageTest::drag(Vec2 from, Vec2 to) {
    constexpr int kSteps = 8;
    Input::shared().touchBegan(0, from);
    for (int step = 1; step <= kSteps; ++step) {
        // The last step is 8/8, so the finger has reached its end before it lifts.
        Input::shared().touchMoved(0, mix(from, to, static_cast<float>(step) / kSteps));
        frame();
    }
    Input::shared().touchEnded(0, to);
}
