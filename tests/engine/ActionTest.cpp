/*
 * Runs actions on nodes and steps them with frame() and wait(), which advance the scheduler by
 * hand. Most tests let note() append a letter to calls, so the string shows both which steps ran
 * and in what order; the others compare the node's position, scale or rotation with worked values.
 */
#include "support/StageTest.h"

namespace {

struct ActionTest : StageTest {
    Action note(char letter) {
        return call([this, letter] { calls += letter; });
    }

    Ref<Node> node = stage()->add(Node::create());
    std::string calls;
};

TEST_F(ActionTest, StartingNeverStepsAndOffStageActionsWait) {
    const Ref<Node> waiting = Node::create();
    waiting->run(note('w'));
    // The null step is skipped. The action that starts 'b' runs in the first frame, but 'b' itself
    // waits for the next one, so starting an action inside a step cannot run it at once.
    node->run(sequence(note('a'), nullptr, call([&] { node->run(note('b')); })));
    EXPECT_EQ(calls, "");
    frame();
    EXPECT_EQ(calls, "a");
    frame();
    stage()->addChild(waiting);
    frame();
    EXPECT_EQ(calls, "abw");
}

TEST_F(ActionTest, ALongFrameSkipsNoCallAndEndsExactly) {
    node->run(sequence(moveTo(0.1f, {10, 0}), note('a'), repeat(sequence(delay(0.1f), note('r')), 3),
                       backOut(sequence(spawn(moveTo(0.3f, {0.1f, 7}), note('s')), note('z')))));
    // The steps last 0.7 seconds together, so this one frame must carry its spare time through all
    // of them. Even after the overshoot of backOut the position has to be exact, not just near.
    frame(5);
    EXPECT_EQ(calls, "arrrsz");
    EXPECT_EQ(node->getPosition(), (Vec2{0.1f, 7}));
    EXPECT_EQ(node->actionCount(), 0);
}

TEST_F(ActionTest, AToActionReadsItsStartWhenItStartsAndMayBeReused) {
    const Action grow = scaleTo(1, 4);
    node->run(sequence(delay(1), grow));
    node->setScale(2);
    auto* other = stage()->add(Node::create());
    other->run(grow);
    wait(0.5f);
    EXPECT_NEAR(other->getScale(), 2.5, 0.001);
    wait(1);
    // After 1.5 seconds grow is half done. It started from the scale of 2 set after run(), so it
    // stands at 2 + (4 - 2) / 2 = 3.
    EXPECT_NEAR(node->getScale(), 3, 0.001);
}

TEST_F(ActionTest, OnlyInstantStepsOutliveARemoval) {
    // Steps without duration still run after removeSelf(), but the delay ends the sequence,
    // although the frame is long enough to reach 'b'.
    node->run(sequence(removeSelf(), note('a'), delay(0.1f), note('b')));
    frame(1);
    EXPECT_EQ(calls, "a");
}

TEST_F(ActionTest, RotateToCorrectsByOneTurnAtMost) {
    const struct {
        // The start is first brought within one turn, then the difference is corrected by 360 at
        // most once. So 370 becomes 10 and turns back to 0, while 30 to 1845 is 1815, less 360 is
        // 1455, ending at 1485.
        float from, target, end;
    } cases[] = {{0, 90, 90}, {0, 270, -90}, {370, 0, 0}, {30, 1800 + 45, 1485}};
    for (const auto& [from, target, end] : cases) {
        node->setRotation(from);
        node->run(rotateTo(0.1f, target));
        wait(0.1f);
        EXPECT_FLOAT_EQ(node->getRotation(), end) << from << " to " << target;
    }
}

TEST_F(ActionTest, RelativeMovesAddUpAndTagsStopOnlyTheirOwn) {
    node->run(moveBy(1, {100, 0}));
    node->run(jumpBy(1, {0, 50}, 30, 2));
    // A forever around an instant step has to give way within the frame, or frame() would not
    // return.
    node->run(forever(note('x')).tagged(7));
    frame();
    node->stopAction(7);
    const std::string before = calls;
    wait(1);
    EXPECT_NEAR(node->getPosition().distanceTo({100, 50}), 0, 0.01);
    EXPECT_EQ(calls, before);
}

TEST_F(ActionTest, TimersAreKeyedScaledAndEndWithTheirOwner) {
    {
        Timers timers;
        timers.once("key", 1, [&] { calls += 'a'; });
        // A key that is still pending keeps its first function, so 'b' is never called.
        timers.once("key", 1, [&] { calls += 'b'; });
        timers.every("tick", 0.4f, [&] { calls += 't'; });
        Scheduler::shared().setTimeScale(2);
        // At double speed this is one second of timer time: ticks at 0.4 and 0.8, then 'a' at 1.
        // The block then destroys the timers, so the later wait adds nothing.
        wait(0.5f);
    }
    wait(1);
    EXPECT_EQ(calls, "tta");
}

}  // namespace
