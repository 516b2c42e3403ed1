/*
 * Checks how dialogs, pop layers, masks and shades hold back touches, and when they let go. A
 * button beneath them counts the taps that get through, and two counters follow the notices for
 * opening and closing.
 */
#include "support/KitTest.h"

namespace {

class Dialogs : public KitTest {
protected:
    Dialogs() {
        stage()->add(makeButton("under", [this] { ++tapsBeneath; }), {.at = winCentre()});
    }

    int tapsBeneath = 0;
    NoticeCounter pops{EVENT_DIALOG_POP};
    NoticeCounter closes{EVENT_DIALOG_CLOSE};
};

TEST_F(Dialogs, SwallowTouchesUntilClosedAndAnnounceThemselvesOnce) {
    auto* dialog = stage()->add(ModalDialog::create({.title = "Title"}));
    dialog->popOpen();
    wait(0.4f);
    tap(winCentre());

    const Node* closeButton = dialog->frame()->getChildByName("close");
    tap(closeButton);
    // The second tap falls into the closing animation. It must not close twice, and until the
    // animation ends the dialog still blocks and has announced no close.
    tap(closeButton);
    tap(winCentre());
    EXPECT_EQ(std::tuple(tapsBeneath, pops.count, closes.count), std::tuple(0, 1, 0));

    wait(0.4f);
    tap(winCentre());
    EXPECT_EQ(std::tuple(tapsBeneath, pops.count, closes.count), std::tuple(1, 1, 1));
}

TEST_F(Dialogs, AnnounceTheirCloseOnceWhenTheSceneGoesUnlessSilenced) {
    stage()->add(ModalDialog::create({}))->close();
    stage()->add(ModalDialog::create({}))->SetSendEvent(false);
    // One dialog is already closing and the other is silenced after it opened, which gives two
    // pops but a single close.
    Director::shared().replaceScene(Scene::create(), 0.1f);
    wait(1);
    EXPECT_EQ(std::pair(pops.count, closes.count), std::pair(2, 1));
}

TEST_F(Dialogs, APopLayerLetsTouchesByWhileHiddenAndTakesItsBackgroundWhenDismissed) {
    auto* holder = stage()->add(Node::create());
    auto* layer = holder->add(QHUI::QHPopLayer::create({.background = UI_RES_DIALOG, .scene = stage()}));
    const WeakRef<Sprite> background = layer->getBackgroundSprite();

    // Hiding the parent is enough to let touches by, though the layer itself stays visible.
    holder->setVisible(false);
    tap(winCentre());
    EXPECT_EQ(tapsBeneath, 1);

    holder->setVisible(true);
    tap(winCentre());
    frame();
    EXPECT_EQ(tapsBeneath, 1);
    // The weak reference is empty only if the background went together with its layer.
    EXPECT_FALSE(background);
    tap(winCentre());
    EXPECT_EQ(tapsBeneath, 2);
}

TEST_F(Dialogs, MasksBlockForTheirTimeAndAShadeLetsGoBeforeItHasFaded) {
    QHUtilities::showTransparentMask(0.5f);
    // At 0.3 seconds the mask of 0.5 still blocks; at 0.6 it is gone and the shade takes over.
    wait(0.3f);
    tap(winCentre());
    wait(0.3f);
    auto* shade = QHUtilities::addColorPopLayer(stage(), 180, 10);
    tap(winCentre());
    EXPECT_EQ(tapsBeneath, 0);

    QHUtilities::removeColorPopLayer(shade);
    tap(winCentre());
    EXPECT_EQ(tapsBeneath, 1);
}

TEST_F(Dialogs, OpeningRestoresOpacitiesButBringsButtonsInFully) {
    auto* content = stage()->add(Node::create(), {.scale = 0.5f});
    auto* faint = content->add(Node::create())->add(Node::create());
    auto* button = content->add(Button::create(UI_RES_CLOSE));
    faint->setOpacity(100);
    button->setOpacity(0);

    QHUtilities::DoPopDialogAnim(content);
    EXPECT_EQ(faint->getOpacity(), 0);
    wait(0.4f);
    // The faint node returns to its own 100, the button goes from 0 to 255, and the scale ends at
    // 0.5, not at 1.
    EXPECT_EQ(std::tuple(faint->getOpacity(), button->getOpacity(), content->getScale()), std::tuple(100, 255, 0.5f));
}

}  // namespace
