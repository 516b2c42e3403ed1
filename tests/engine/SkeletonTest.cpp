/*
 * Plays a small skeleton, written to disk as JSON by each test, and checks its events, completions
 * and bone positions. addSkeleton() joins the names of both callbacks into story, which therefore
 * shows their order as well as their number. The expected positions follow from the numbers in
 * kBox, multiplied by the load scale.
 */
#include "support/StageTest.h"

namespace {

struct SkeletonTest : StageTest {
    Skeleton* addSkeleton(const std::string& text, float loadScale = 1) {
        Files::write("box.skel", text);
        Files::write("box.atlas", "");
        const std::string folder = Files::writableFolder();
        auto* skeleton = stage()->add(Skeleton::create(folder + "box.skel", folder + "box.atlas", loadScale));
        skeleton->onComplete([this](const std::string& name) { story += name + " "; });
        skeleton->onEvent([this](const std::string& name) { story += "event:" + name + " "; });
        return skeleton;
    }

    const std::string kBox = R"({
        "bones": [{"name": "root"}, {"name": "lid", "parent": "root", "x": 10}],
        "slots": [{"name": "title", "bone": "lid"}],
        "animations": {
            "open": {"bones": {"lid": {"translate": [{"time": 0, "y": 20}, {"time": 1, "y": 100}]}},
                     "events": [{"time": 0.5, "name": "1"}]},
            "idle": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 2, "angle": 180}]}}}}})";
    std::string story;
};

TEST_F(SkeletonTest, ALongFrameMissesNoEventOrCompletion) {
    auto* box = addSkeleton(kBox);
    box->play("open");
    box->addAnimation(0, "idle", true);
    // "open" takes 1 second and leaves 4.5 for the queued loop of 2 seconds, so "idle" completes
    // twice. The event at 0.5 must come before the completion.
    frame(5.5f);
    EXPECT_EQ(story, "event:1 open idle idle ");
}

TEST_F(SkeletonTest, ASlotNodeFollowsItsBoneAndTheLastPoseHolds) {
    auto* box = addSkeleton(kBox, 0.5f);
    EXPECT_FALSE(box->getSlotNode("none"));
    Node* title = box->getSlotNode("title");
    box->play("open");
    // At a load scale of 0.5 the lid at x = 10, y = 20 stands at (5, 10). Its last key, y = 100,
    // gives the 50 that is held after the end.
    EXPECT_EQ(title->toWorld({}), (Vec2{5, 10}));
    wait(3);
    EXPECT_EQ(title->toWorld({}), (Vec2{5, 50}));
    EXPECT_EQ(story, "event:1 open ");

    box->loop("idle");
    wait(1);
    // After 1 of 2 seconds the root has turned by 90 degrees, which takes the lid's x of 5 to y =
    // 5. The point 10 along the slot node is not scaled by the load scale, so it lies at 5 + 10.
    EXPECT_NEAR(title->toWorld({10, 0}).y, 15, 0.01);
}

TEST_F(SkeletonTest, WhatIsUnknownOrDamagedIsReportedAndCompletesAtOnce) {
    // The first text does not parse; the second is a good skeleton that has no "dance". In both
    // cases the completion still comes, so code that waits for it to remove the node does not
    // hang.
    for (const std::string& text : {std::string(R"({"bones": 5)"), kBox}) {
        forgetMissingThings();
        const WeakRef<Skeleton> box = addSkeleton(text);
        // The weak reference keeps the callback from owning the very node that holds it.
        box->onComplete([box](const std::string&) { box->removeFromParent(); });
        box->loop("dance");
        frame();
        EXPECT_FALSE(box);
        EXPECT_EQ(missingThings().size(), 1u);
    }
}

}  // namespace
