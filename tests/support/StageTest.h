// The base of every test: a fresh device, an empty scene, a seeded generator, and frames and fingers on demand.
#pragma once

#include <gtest/gtest.h>

#include "Prelude.h"
#include "support/FreshDevice.h"

class StageTest : public testing::Test, protected FreshDevice {
protected:
    StageTest();
    ~StageTest() override;

    static Scene* stage() { return runningScene(); }
    static void frame(float dt = 1.0f / 60) { Director::shared().step(dt); }
    static void wait(float seconds);
    static void tap(Vec2 point);
    static void tap(const Node* node) { tap(node->toWorld(node->centre())); }
    /// Eight frames from press to release.
    static void drag(Vec2 from, Vec2 to);
};
