/*
 * Drives buttons, menus, lists, edit boxes and sound handles the way a player would, through taps,
 * drags, wheel steps and typed text. The fixture counts button taps, touched rows and created
 * cells, so a test can tell which widget took a touch. Rows in the lists carry a button on their
 * right side, which lets the tests set a tap on the button against one on the row and a drag that
 * begins on either.
 */
#include "support/StageTest.h"

namespace {

struct WidgetTest : StageTest {
    Button* addButton(Node* parent, Vec2 at) {
        auto* button = parent->add(Button::create(NineSlice::create(), [this] { ++taps; }), {.at = at});
        button->setContentSize({100, 60});
        return button;
    }

    /// Rows of 100 in a view of 300 by 400 at the origin.
    TableView* addTable(TableView::Fill fill = TableView::Fill::TopDown) {
        // A spare cell already has its button, so one is added just to new cells; otherwise
        // buttons would pile up with each reuse.
        const auto cellAt = [this](TableView& table, int) {
            if (TableCell* spare = table.dequeueCell()) return spare;
            ++cellsMade;
            auto* cell = TableCell::create();
            addButton(cell, {250, 50});
            return cell;
        };
        return stage()->add(TableView::create({300, 400},
                                              {.rowCount = [this] { return rows; },
                                               .rowSize =
                                                   [](int) {
                                                       return Size{300, 100};
                                                   },
                                               .cellAt = cellAt,
                                               .rowTouched = [this](TableCell& cell) { touchedRow = cell.getRow(); }},
                                              ScrollView::Direction::Vertical, fill));
    }

    // touchedRow starts at -1 because 0 is a valid row.
    int taps = 0, rows = 50, cellsMade = 0, touchedRow = -1;
};

TEST_F(WidgetTest, AButtonTakesATapUnlessDisabledHiddenOrLeft) {
    auto* holder = stage()->add(Node::create());
    auto* button = addButton(holder, {200, 200});
    // Full transparency does not switch a button off, unlike hiding, here even through the parent,
    // or disabling.
    button->setOpacity(0);
    tap(button);
    EXPECT_EQ(taps, 1);

    // The touch ends 200 to the right of where it began, outside the button, so it is no tap.
    drag({200, 200}, {400, 200});
    holder->setVisible(false);
    tap(button);
    holder->setVisible(true);
    button->setEnabled(false);
    tap(button);
    EXPECT_EQ(taps, 1);
}

TEST_F(WidgetTest, AMenuSwitchesItsItemsOff) {
    auto* item = MenuItem::create([this] { ++taps; });
    item->setContentSize({50, 50});
    auto* menu = stage()->add(Menu::create(item), {.at = Vec2{300, 300}});
    tap({300, 300});
    menu->setEnabled(false);
    tap({300, 300});
    EXPECT_EQ(taps, 1);
}

TEST_F(WidgetTest, ListOffsetsRunFromTheTopToZeroAndShortContentSitsAtTheTop) {
    auto* table = addTable();
    // The top is at view height minus content height, 400 - 50 * 100 = -4600, and the bottom end
    // at 0. Four rows fill the view, so row 4 has no cell yet.
    EXPECT_EQ(table->getOffset().y, 400 - 5000);
    EXPECT_EQ(table->cellAt(0)->toWorld({}).y, 300);
    EXPECT_FALSE(table->cellAt(4));

    table->scrollTo({0, 0}, 1);
    wait(1);
    EXPECT_TRUE(table->cellAt(49));
    EXPECT_FALSE(table->cellAt(0));
    // Scrolling through all 50 rows must reuse cells: four rows fit, and a fifth shows when two
    // are cut at the edges.
    EXPECT_LE(cellsMade, 5);

    rows = 2;
    table->reloadData();
    EXPECT_EQ(table->cellAt(0)->toWorld({}).y, 300);
    // Two rows fill half the view and sit in its upper half. Filled from the bottom up, row 1 is
    // the upper one, at y = 300.
    EXPECT_EQ(addTable(TableView::Fill::BottomUp)->cellAt(1)->toWorld({}).y, 300);
}

TEST_F(WidgetTest, ADragOnAButtonScrollsItsListAndIsNoTap) {
    auto* table = addTable();
    // The button of row 0 takes this tap, so the row does not hear it. The next one lands left of
    // the buttons, in row 2, which spans y from 100 to 200.
    tap({250, 350});
    EXPECT_EQ(std::pair(taps, touchedRow), std::pair(1, -1));
    tap({50, 150});
    EXPECT_EQ(touchedRow, 2);

    drag({250, 50}, {250, 250});
    const float released = table->getOffset().y;
    EXPECT_EQ(released, 400 - 5000 + 200);
    wait(3);
    // After the release the list glides on by itself, more than 100 further.
    EXPECT_GT(table->getOffset().y, released + 100);
    EXPECT_EQ(std::pair(taps, touchedRow), std::pair(1, 2));
}

TEST_F(WidgetTest, ADragGoesOnWhenTheButtonThatItBeganOnLeavesTheList) {
    TableView* table = addTable();
    const float top = table->getOffset().y;
    Input::shared().touchBegan(0, {250, 350});
    // Moving up by 300 pushes row 0 from y = 300 to 600, out of the view of 400. The drag has to
    // survive the loss of the cell whose button got the touch first.
    for (const int y : {450, 550, 650}) Input::shared().touchMoved(0, {250, y});
    EXPECT_FLOAT_EQ(table->getOffset().y, top + 300);

    Input::shared().touchEnded(0, {250, 650});
    wait(0.1f);
    EXPECT_EQ(table->cellAt(0), nullptr);
}

TEST_F(WidgetTest, AListSpringsBackAndItsCutOffButtonsTakeNoTouch) {
    auto* table = addTable();
    // Pulling down at the top drags the list beyond its minimum offset; it must return to exactly
    // that value, not near it.
    drag({50, 350}, {50, 50});
    EXPECT_LT(table->getOffset().y, table->minOffset().y);
    wait(1);
    EXPECT_EQ(table->getOffset().y, table->minOffset().y);

    Input::shared().wheel({50, 50}, -1);
    // The button of row 0 now spans y from 410 to 470, above the view's edge at 400. The tap at
    // 440 would hit it if the view did not cut touches off. The check is fatal because the tap
    // means nothing at another offset.
    ASSERT_EQ(table->cellAt(0)->toWorld({}).y, 390);
    tap({250, 440});
    EXPECT_EQ(taps, 0);
}

TEST_F(WidgetTest, AnEditBoxLimitsItsTextAndReportsEachStepOnce) {
    auto* box = stage()->add(EditBox::create({200, 40}, Label::create("", {})), {.at = Vec2{300, 300}});
    std::string story;
    box->setMaxLength(3);
    box->setOpacity(0);
    // setText() inside the changed handler must not report a change again, or it would call itself
    // without end.
    box->setEvents({.began = [&] { story += "began "; },
                    .changed = [&](const std::string& text) { story += text + " ", box->setText(text); },
                    .returned = [&] { story += "returned "; },
                    .ended = [&] { story += "ended "; }});
    tap(box);
    // The limit counts characters, not bytes: "aéñ" is three characters but five bytes in UTF-8.
    // Deleting likewise takes the whole "ñ".
    Input::shared().getTextReceiver()->insertText("aéñb");
    Input::shared().getTextReceiver()->deleteBackward();
    Input::shared().getTextReceiver()->pressReturn();
    tap(box);
    // A tap elsewhere ends the editing without a "returned".
    tap({10, 10});
    EXPECT_EQ(story, "began aéñ aé returned ended began ended ");
    EXPECT_FALSE(Input::shared().getTextReceiver());
}

TEST_F(WidgetTest, SoundHandlesWorkWithoutADevice) {
    const Audio::Handle music = Audio::play("none.mp3", true);
    ASSERT_NE(music, 0u);
    Audio::setVolume(music, 0.3f);
    // A hundred short sounds must not push out the looping music, whose handle still has to answer
    // with its volume. Stopping 0, which play() does not return here, must do no harm to it
    // either.
    for (int i = 0; i < 100; ++i) Audio::play("none.mp3");
    Audio::stop(0);
    EXPECT_FLOAT_EQ(Audio::getVolume(music), 0.3f);
    Audio::stopAll();
}

}  // namespace
