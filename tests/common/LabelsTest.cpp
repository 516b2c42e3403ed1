/*
 * Checks labels made of digit pictures, labels that count up to a number, and text with coloured
 * spans. Counts run with the frame time, so they are looked at halfway and after their end.
 */
#include "common/ZBLabelFormated.h"
#include "support/KitTest.h"

namespace {

using Labels = KitTest;

TEST_F(Labels, DigitsLineUpByAlignmentAndSkipWhatHasNoPicture) {
    const float width = Sprite::create(UI_RES_CLOSE)->width(), pitch = width - 4;
    // Of "1?21" only the two ones have a picture. Their centres lie one pitch apart, so a centred
    // pair starts at half a pitch to the left, and a right-aligned one ends with its edge at 0.
    const std::pair<DigitAlign, float> firstCentres[] = {
        {DigitAlign::Left, width / 2}, {DigitAlign::Centre, -pitch / 2}, {DigitAlign::Right, -width / 2 - pitch}};
    for (const auto& [alignment, first] : firstCentres) {
        auto* label = ZBImageLabelSpriteFormated::create();
        label->mapTextWithImageName('1', UI_RES_CLOSE);
        label->mapTextWithImageName('2', "absent.png");
        label->setTextWithSpace("1?21", -4, ZBImageLabelSpriteFileType::File, alignment);

        ASSERT_EQ(label->getImageLabelCount(), 2);
        EXPECT_EQ(label->getChildren()[0]->getPositionX(), first);
        EXPECT_EQ(label->getChildren()[1]->getPositionX(), first + pitch);
        EXPECT_EQ(label->width(), 2 * pitch);
    }
}

TEST_F(Labels, ACountEndsExactlyOnItsTarget) {
    auto* label = stage()->add(QHUtilities::font_win_number());
    label->setText("100");
    label->setText("123456789", 1);
    wait(0.5f);
    // Halfway from 100 to 123456789 is about 61.7 million. The end must be exact, which a float
    // could not give: it would hold 123456792.
    EXPECT_NEAR(std::stod(label->getText()), 61.7e6, 3e6);
    wait(0.6f);
    EXPECT_EQ(label->getText(), "123456789");
    EXPECT_FALSE(label->isChangingText());
}

TEST_F(Labels, ANewTextEndsARunningCount) {
    for (const float seconds : {0.0f, 1.0f}) {
        auto* label = stage()->add(QHUtilities::font_win_number());
        label->setText("1000", 1);
        wait(0.3f);
        const std::string shown = label->getText();
        // The new text equals the one on show. It must not pass for no change, or the old count
        // would run on to 1000.
        label->setText(shown, seconds);
        wait(1);
        EXPECT_EQ(label->describe().text, shown);
    }
}

TEST_F(Labels, AFontCountEndsOnTheTextItWasGiven) {
    auto* label = stage()->add(ZBLabelFormated::create("0", 30, {200, 50}, kWhite, {}));
    label->setText("50 coins", 0.5f);
    wait(0.25f);
    // Only the leading number is counted; the words around it must be back at the end.
    EXPECT_NEAR(std::stoi(label->getChildren()[0]->describe().text), 25, 3);
    wait(0.3f);
    EXPECT_EQ(label->getChildren()[0]->describe().text, "50 coins");
}

TEST_F(Labels, OneTaggedSpanTakesItsColour) {
    auto* label = RichLabel::createFontLabel("äb<color=#00FF80>dé</color>f", 30, 0, kBlack);
    EXPECT_EQ(label->getText(), "äbdéf");
    for (const auto& span : label->getSpans())
        EXPECT_EQ(span.style.color, span.text == "dé" ? Color(0, 255, 128) : kBlack);
    EXPECT_EQ(label->getSpans().size(), 3u);
    // Offsets are bytes of the text without tags, where ä and é take two each. Byte 3 as a start
    // is d, letter 2; byte 6 as an end is the letter before it, é, letter 3.
    EXPECT_EQ(label->getLetterIndex(3, true), 2);
    EXPECT_EQ(label->getLetterIndex(6, false), 3);
}

TEST_F(Labels, MalformedTagsAreShownWhole) {
    // Unclosed, reversed, too short, empty, not hexadecimal or a colour's name: the tags stay in
    // the text, so nothing is lost.
    for (const char* text : {"a<color=#FF0000>b", "a</color>b<color=#FF0000>", "<color=#F00>a</color>",
                             "<color=</color>", "<color=#GG0000>a</color>", "<color=red>a long span</color>"}) {
        EXPECT_EQ(RichLabel::createFontLabel(text, 30, 0, kBlack)->getText(), text);
    }
}

}  // namespace
