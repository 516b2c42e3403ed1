/*
 * Checks that the global timer lowers the remaining box time with each frame, whatever scene runs,
 * but only while started and not paused.
 */
#include "app/GlobalSchedule.h"

#include "game/scene/GameDelegate.h"
#include "support/StageTest.h"

namespace {

using GlobalTimer = StageTest;

TEST_F(GlobalTimer, CountsTheBoxDownAcrossScenesUnlessPausedOrStopped) {
    float& remaining = GameDelegate::countBoxRemainTime;
    const float before = remaining;
    // Calls without a started timer must do no harm.
    GlobalSchedule::Stop();
    GlobalSchedule::Pause();
    GlobalSchedule::Resume();

    GlobalSchedule::Start();
    frame(0.25f);
    Director::shared().replaceScene(Scene::create());
    frame(0.25f);
    GlobalSchedule::Pause();
    frame(10);
    GlobalSchedule::Resume();
    frame(0.25f);
    GlobalSchedule::Stop();
    frame(10);
    // Three frames of 0.25 count; both of 10 do not. The exchange restores the static value.
    EXPECT_FLOAT_EQ(before - std::exchange(remaining, before), 0.75f);
}

}  // namespace
