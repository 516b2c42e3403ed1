/*
 * Pins down the life of nodes and scenes and the order in which touches and notifications arrive.
 * Frames drive it all: nodes without an owner are freed at the end of one, a replaced scene leaves
 * in the next, and posted functions wait for one. WeakRef shows when a node is gone without
 * keeping it alive, and lists of words record the order of events.
 */
#include "support/StageTest.h"

namespace {

using NodeTest = StageTest;
using Words = std::vector<std::string>;

/// Writes its life story.
struct Witness : Scene {
    bool init(Words* story, std::string name) {
        // The list is borrowed, not owned, and the destructor still writes to it, so it has to
        // outlive the scene.
        m_story = story;
        setName(name);
        return true;
    }
    ~Witness() override { m_story->push_back(getName() + " freed"); }
    void onEnter() override { m_story->push_back(getName() + " enters"); }
    void onExit() override { m_story->push_back(getName() + " exits"); }

    Words* m_story = nullptr;
};

TEST_F(NodeTest, ANodeWithoutAParentLivesExactlyToTheEndOfTheFrame) {
    const WeakRef<Node> orphan = Node::create(), removed = stage()->add(Node::create());
    const Ref<Node> held = Node::create();
    const WeakRef<Node> heldWeakly = held.get();
    // A running action does not keep its node alive.
    orphan->run(forever(rotateBy(1, 90)));
    frame();
    EXPECT_FALSE(orphan);
    EXPECT_TRUE(heldWeakly);

    removed->removeFromParent();
    EXPECT_TRUE(removed);
    frame();
    EXPECT_FALSE(removed);
}

TEST_F(NodeTest, RemovingAnAncestorStopsTheSubtreeAtOnce) {
    auto* parent = stage()->add(Node::create());
    auto* child = parent->add(Node::create());
    int calls = 0;
    child->observe("ping", [&] { ++calls; });
    // The first action detaches the subtree in the middle of a step. From then on the second
    // action, the observer and the timer must stay silent, though all were registered before. The
    // child itself may still be used until the frame ends, as setTag() does here.
    child->run(call([&] {
        parent->removeFromParent();
        child->setTag(1);
        Notifications::post("ping");
    }));
    child->run(call([&] { ++calls; }));
    child->timers().once("late", 0, [&] { ++calls; });
    wait(0.1f);
    EXPECT_EQ(calls, 0);
}

TEST_F(NodeTest, TheOldSceneExitsNextFrameBeforeTheNewOneEnters) {
    Words story;
    Director::shared().replaceScene(make<Witness>(&story, "old"));
    frame();
    Director::shared().replaceScene(make<Witness>(&story, "new"));
    EXPECT_EQ(stage()->getName(), "old");
    frame();
    // The old scene is freed only after the new one has entered, so its memory outlasts the switch
    // itself.
    EXPECT_EQ(story, (Words{"old enters", "old exits", "new enters", "old freed"}));
    // The scene "new" points at the local story, so it must go while that list still exists.
    Director::shared().reset();
}

TEST_F(NodeTest, ACrossFadeKeepsBothScenesAndTakesNoTouch) {
    const WeakRef<Scene> old = stage();
    int touches = 0;
    auto* next = Scene::create();
    // The count doubles as the claim: any number above zero converts to true.
    next->listen({.began = [&](const Touch&) { return ++touches; }});
    Director::shared().replaceScene(next, 0.5f);
    // At 0.4 of the 0.5 seconds both scenes exist and the tap is lost. At 0.6 the old one is gone
    // and the second tap is the one that counts.
    wait(0.4f);
    tap({1, 1});
    EXPECT_TRUE(old);
    wait(0.2f);
    tap({1, 1});
    EXPECT_FALSE(old);
    EXPECT_EQ(touches, 1);
}

TEST_F(NodeTest, ChildrenAreMeasuredFromTheCornerAndTurnClockwise) {
    auto* parent = stage()->add(Node::create(), {.at = Vec2{300, 300}, .anchor = anchor::kCentre, .scale = 2});
    parent->setContentSize({100, 40});
    // Scaled by 2 the node measures 200 by 80 around (300, 300), so its corner lies at (300 - 100,
    // 300 - 40).
    EXPECT_EQ(parent->toWorld({0, 0}), (Vec2{200, 260}));
    parent->setRotation(90);
    // The middle of the right edge is 100 from the centre in the world. A clockwise quarter turn
    // brings it straight below, to y = 300 - 100, and the box becomes as wide as the node was
    // high, 40 * 2.
    EXPECT_NEAR(parent->toWorld({100, 20}).y, 200, 0.01);
    EXPECT_NEAR(parent->boundingBox().width, 80, 0.01);
    EXPECT_NEAR(parent->toLocal({300, 200}).x, 100, 0.01);

    auto* layer = stage()->add(Layer::create(), {.scale = 0.5f});
    // A layer scales about its centre, so that point stays put.
    EXPECT_EQ(layer->toWorld(layer->centre()), winCentre());
}

TEST_F(NodeTest, TouchesGoInReverseDrawOrderUntilSwallowed) {
    Words heard;
    const auto listener = [&](std::string name, bool claims, bool swallows) {
        // The comma operator records the name first and then returns the claim.
        return Listener{.began = [&heard, name, claims](const Touch&) { return heard.push_back(name), claims; },
                        .ended = [&heard, name](const Touch&) { heard.push_back(name + " up"); },
                        .swallow = swallows};
    };
    auto* parent = stage()->add(Node::create());
    parent->listen(listener("parent", true, true));
    // Below its parent in z, this node is drawn first and would hear last, but the parent swallows
    // the touch before that.
    parent->add(Node::create(), {.z = -1})->listen(listener("behind", true, false));
    auto* hidden = parent->add(Node::create(), {.z = 5});
    hidden->setVisible(false);
    hidden->listen(listener("hidden", true, false));
    parent->add(Node::create())->listen(listener("declines", false, true));
    const auto fixed = Input::shared().listen(1, listener("fixed", false, false));

    tap({1, 1});
    // A hidden node still hears touches. Swallowing has no effect without a claim, so "declines"
    // does not stop the parent, and only those who claimed the touch hear it end.
    EXPECT_EQ(heard, (Words{"fixed", "hidden", "declines", "parent", "hidden up", "parent up"}));
}

TEST_F(NodeTest, APostReachesOnlyThoseWhoObservedBeforeItAndStillDo) {
    Words heard;
    Subscription second, late;
    const auto first = Notifications::observe("news", [&](const Notice& notice) {
        heard.push_back(fmt::format("first {}", notice.valueOr(0)));
        // Without this return the nested post would call the observer again without end.
        if (notice.valueOr(0) != 1) return;
        second.reset();
        Notifications::post("news", 2);
        late = Notifications::observe("news", [&] { heard.push_back("late"); });
    });
    second = Notifications::observe("news", [&] { heard.push_back("second"); });
    Notifications::post("news", 1);
    // The nested post delivers 2 before the outer one goes on. By then "second" has been dropped,
    // and "late" joined after the outer post began, so neither hears anything.
    EXPECT_EQ(heard, (Words{"first 1", "first 2"}));

    Notifications::post("news", std::string("not a number"));
    EXPECT_EQ(heard[2], "first 0");
    // valueOr() was asked twice for a number that the notice does not hold, but one report is
    // expected.
    EXPECT_EQ(missingThings().size(), 1u);
}

TEST_F(NodeTest, TheBackgroundKeepsPostedFunctionsAndIsNotCarriedAsAStep) {
    auto* node = stage()->add(Node::create());
    node->run(moveBy(10, {600, 0}));
    bool ran = false;
    Director::shared().stopAnimation();
    Scheduler::shared().post([&] { ran = true; });
    frame();
    EXPECT_FALSE(ran);
    Director::shared().startAnimation();
    frame(100);
    EXPECT_TRUE(ran);
    // The move covers 60 a second. The 100 seconds after the return count as a single step of
    // about 1/60 second, so it advances by 1 instead of finishing.
    EXPECT_NEAR(node->getPositionX(), 1, 0.01);
}

}  // namespace
