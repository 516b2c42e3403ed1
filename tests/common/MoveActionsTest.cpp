/*
 * Checks that an accelerated and a circular move end on their targets, whatever the parent's
 * position.
 */
#include "common/utils/MoveActions.h"

#include "support/StageTest.h"

namespace {

using MoveActions = StageTest;

TEST_F(MoveActions, EndWhereTheyAreSent) {
    auto* holder = stage()->add(Node::create(), {.at = Vec2{100, 100}});
    auto* falling = holder->add(Node::create());
    auto* circling = holder->add(Node::create(), {.at = Vec2{0, 50}});
    falling->run(timed<AccelMoveAction>(1, Vec2{500, 100}));
    circling->run(timed<ArcMoveAction>(1, Vec2{}, 90.0f, true));
    wait(0.5f);
    // From rest, half the time covers a quarter of the way: 400 × 0.25 = 100. The target 500 is a
    // stage position, which is 400 inside the holder at 100.
    EXPECT_NEAR(falling->getPositionX(), 100, 10);
    wait(0.6f);
    EXPECT_NEAR(falling->getPositionX(), 400, 0.01);
    EXPECT_NEAR(circling->getPosition().distanceTo({50, 0}), 0, 0.01);
    EXPECT_FLOAT_EQ(circling->getRotation(), 90);
}

}  // namespace
