/*
 * Covers buttons, lists, menus, the node pool, animated icons, captions and the makers of sprites.
 * Input is simulated and time passes only where a test waits, so the results rest on exact
 * distances and delays. The missing-file test expects null from the makers, while a missing avatar
 * frame just leaves the avatar bare.
 */
#include "common/NodePool.h"
#include "common/mgr/SpineManager.h"
#include "support/KitTest.h"

namespace {

using Widgets = KitTest;

TEST_F(Widgets, ALockedButtonComesBackUnlessTheResetIsCancelled) {
    int taps = 0;
    auto* button = stage()->add(QHLockCtlButton::createLockItem(UI_BUTTON_GREEN), {.at = winCentre()});
    button->onTap([&] {
        ++taps;
        button->setDisableWithReset(true, 1);
    });
    // Taps fall at about 0, 0.6 and 1.2 s. The first locks the button for 1 s, so the second is
    // lost and the third counts.
    for (int i = 0; i < 3; ++i) {
        tap(button);
        wait(0.6f);
    }
    EXPECT_EQ(taps, 2);

    // The third tap's lock still has time to run here; cancelling drops the pending reset, so the
    // button stays disabled.
    button->cancelSchedule();
    wait(2);
    EXPECT_FALSE(button->isEnabled());
}

TEST_F(Widgets, AWobbleInsideTheDeadZoneMovesNoListAndStillTaps) {
    auto* list = stage()->add(ObtuseScrollView::create({600, 600}, ScrollView::Direction::Horizontal));
    list->setInnerSize({2000, 600});
    list->setObtuseOffsetX(30);
    int taps = 0;
    list->getContainer()->add(makeButton("go", [&] { ++taps; }), {.at = Vec2{300, 300}});

    // The finger moves 29 sideways, just under the dead zone of 30, so this counts as a tap
    // despite the 40 upwards.
    drag({300, 300}, {271, 340});
    wait(1);
    EXPECT_EQ(std::pair(list->getOffset().x, taps), std::pair(0.0f, 1));

    drag({300, 300}, {200, 300});
    EXPECT_LT(list->getOffset().x, -50);
    EXPECT_EQ(taps, 1);
}

TEST_F(Widgets, AnItemPressedAsItsMenuLeavesStaysSelected) {
    auto* item = MenuNoScaleItem::create(Sprite::create(UI_RES_CLOSE), nullptr);
    // The strong reference keeps menu and item alive after removal, so the item's state can still
    // be read.
    const Ref<QHMenu> menu = stage()->add(QHMenu::createWithArray({item}), {.at = winCentre()});
    Input::shared().touchBegan(0, winCentre());
    frame();
    menu->removeFromParent();
    EXPECT_TRUE(item->isSelected());
    // The finger is still down and the input object is shared, so the touch is ended here.
    Input::shared().cancelAllTouches();
}

TEST_F(Widgets, APooledNodeOutlivesThePoolsHoldOnIt) {
    NodePool pool;
    const WeakRef<Node> node = Node::create();
    pool.PutNode(node);
    // After this frame the pool's hold is what keeps the node alive. GetNode gives that up, yet
    // the node must last for its caller.
    frame();
    pool.GetNode();
    ASSERT_TRUE(node);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(pool.GetNode(), nullptr);
}

TEST_F(Widgets, AnIconReplaysWithinFiveSeconds) {
    auto* icon = stage()->add(UI_Creator::createVideoSpine(1));
    ASSERT_TRUE(icon);
    int runs = 0;
    icon->getSkeleton()->onComplete([&](const std::string&) { ++runs; });
    // Two full runs must fit into this time, so the second has to begin within about 5 s.
    wait(5.1f + icon->getSkeleton()->getDuration("shipin_2"));
    EXPECT_EQ(runs, 2);
}

TEST_F(Widgets, CaptionsInARowShrinkToTheSmallestAndStillFit) {
    const auto caption = [](const char* text) {
        return Label::create(text, {.size = 40},
                             {.size = {160, 0}, .align = Align::Centre, .wrap = false, .shrink = true});
    };
    const auto shownSize = [](const Label* label) { return label->getFontSize() * label->getShrinkScale(); };
    std::array row{caption("Easy"), caption("A caption far too long for its tab"), caption("Hard")};
    // Read before shrinkAlike, which changes the captions. Size times shrink scale is what is
    // actually seen.
    const float smallest = shownSize(row[1]);
    shrinkAlike(row);
    for (const Label* one : row) {
        EXPECT_NEAR(shownSize(one), smallest, 0.5f);
        EXPECT_TRUE(one->fitsBox());
    }

    std::array fitting{caption("Easy"), caption("Hard")};
    shrinkAlike(fitting);
    // When all captions fit, the size of 40 stays untouched.
    EXPECT_EQ(shownSize(fitting[0]), 40);
}

TEST_F(Widgets, MakersAnswerNullForMissingFiles) {
    EXPECT_FALSE(QHBgLayer::layerWithFile("absent.jpg"));
    EXPECT_FALSE(QHUtilities::createParticle("absent.plist"));
    EXPECT_FALSE(UI_CommonSpineIcon::create("absent.json", "absent.atlas", 1, {"idle"}));
    EXPECT_FALSE(SpineManager::instance()->createSpine("absent", false));
    EXPECT_FALSE(UIResMgr::createHeadSculpture(1, 0, 99, 0, 0));

    const Sprite* frameless = UIResMgr::createHeadSculpture(1, 0, 0, 0, 99);
    ASSERT_TRUE(frameless);
    EXPECT_TRUE(frameless->getChildren().empty());
}

}  // namespace
