/*
 * Checks how text is measured, wrapped, shrunk, aligned, shaped and drawn. The LabelTest cases ask
 * a label for its size, line count and letter boxes without drawing anything. The LabelPixelTest
 * cases put a label on the stage, call shoot() and then count or read pixels by colour. Letters
 * are numbered in the order of the text, spaces included, whichever way the text runs, so the box
 * of a given index shows where a line broke or which way a run goes.
 */
#include "engine/text/TextLayout.h"
#include "support/PixelTest.h"

namespace {

using LabelTest = StageTest;
using LabelPixelTest = PixelTest;

const TextStyle kStyle{.font = "Helvetica-Bold", .size = 40};
const std::string kSentence = "Slide a tile until it sees its twin";

// The index must be below getLetterCount(), since getLetter() gives null past the end.
Rect letterBox(Label* label, int index) { return label->getLetter(index)->boundingBox(); }

TEST_F(LabelTest, ItsSizeFollowsItsTextAndFontAtOnce) {
    auto* label = Label::create("", kStyle);
    EXPECT_EQ(label->getContentSize(), Size());
    label->setText("Play");
    const Size oneWord = label->getContentSize();
    EXPECT_NEAR(oneWord.width, 85, 15);

    label->setFontSize(80);
    EXPECT_NEAR(label->width(), 2 * oneWord.width, 2);
    label->setText("Play\nPlay");
    // Twice the font size and twice the lines make four times the height.
    EXPECT_NEAR(label->height(), 4 * oneWord.height, 4);
    label->setLineHeight(50);
    EXPECT_EQ(label->height(), 100);
}

TEST_F(LabelTest, LinesWrapAtTheWidthButOnlyABoxFixesIt) {
    auto* label = Label::create(kSentence, kStyle, {.maxLineWidth = 400});
    EXPECT_EQ(label->getLineCount(), 2);
    EXPECT_LT(label->width(), 400);

    // A height of 0 leaves that side free, while the width becomes exactly 300 however short the
    // lines are.
    label->setDimensions({300, 0});
    EXPECT_EQ(label->width(), 300);
    EXPECT_EQ(label->getLineCount(), 3);
    label->setWrap(false);
    EXPECT_EQ(label->getLineCount(), 1);
}

TEST_F(LabelTest, BalancedLinesAreAsManyButEven) {
    const std::string text = "You collected every postcard of this event!";
    const float oneLine = Label::create(text, kStyle)->width();
    // Measures from the leftmost to the rightmost letter, because in a fixed box the label's own
    // width says nothing about its lines. The starting values are reversed so that the first
    // letter replaces both.
    const auto inkWidth = [](Label* label) {
        float left = label->width(), right = 0;
        for (int i = 0; i < label->getLetterCount(); ++i) {
            left = std::min(left, letterBox(label, i).x);
            right = std::max(right, letterBox(label, i).right());
        }
        return right - left;
    };
    // Nine tenths of the full width forces two lines. If the text were 1000 wide, the limit would
    // be 900: the ragged label must reach past 750, and the balanced one must stay under 600.
    const TextBox boxes[] = {{.maxLineWidth = oneLine * 0.9f},
                             {.size = {oneLine * 0.9f, 200}, .align = Align::Centre, .shrink = true}};
    for (TextBox box : boxes) {
        SCOPED_TRACE(box.shrink ? "in a box that shrinks" : "up to a line width");
        auto* ragged = Label::create(text, kStyle, box);
        box.balanced = true;
        auto* even = Label::create(text, kStyle, box);
        EXPECT_EQ(ragged->getLineCount(), 2);
        EXPECT_EQ(even->getLineCount(), 2);
        EXPECT_GT(inkWidth(ragged), oneLine * 0.75f);
        EXPECT_LT(inkWidth(even), oneLine * 0.6f);
        // Balancing must not be had by shrinking, as two lines already fit the box.
        EXPECT_EQ(even->getShrinkScale(), 1);
    }
}

TEST_F(LabelTest, KoreanWrapsBetweenWordsOnly) {
    auto* label = Label::create("같은 타일을 누르세요", kStyle, {.maxLineWidth = 300});
    EXPECT_EQ(label->getLineCount(), 2);
    // Letter 7 begins the third word, after two words of two and three syllables and their spaces.
    EXPECT_EQ(letterBox(label, 7).x, 0);
}

TEST_F(LabelTest, TheLanguageChoosesTheFormOfAHanCharacter) {
    const auto glyphIn = [](const char* language) {
        TextLayout::setLanguage(language);
        return TextLayout::of({{"骨", kStyle}}, {})->glyphs.at(0).id;
    };
    EXPECT_NE(glyphIn("zh-Hans"), glyphIn("ja"));
    // The language is shared by all layouts, so it is put back for the tests that follow.
    TextLayout::setLanguage("en");
}

TEST_F(LabelTest, ShrinkingFitsTheBoxAndNoMore) {
    // A side of 0 sets no limit. The sentence needs three lines at full size in a width of 300, so
    // a height of 80 makes it shrink until two lines are enough. "Congratulations" has no place to
    // break and must shrink on its one line.
    const struct {
        std::string text;
        Size box;
        bool wrap;
        int lines;
        float leastScale;
    } cases[] = {
        {"OK", {300, 80}, false, 1, 1},    {kSentence, {300, 0}, false, 1, 0.4f},
        {"OK", {0, 26}, false, 1, 0.49f},  {kSentence, {300, 80}, true, 2, 0.7f},
        {kSentence, {300, 0}, true, 3, 1}, {"Congratulations", {160, 200}, true, 1, 0.45f},
    };
    for (const auto& [text, box, wrap, lines, leastScale] : cases) {
        SCOPED_TRACE(fmt::format("{} in {} x {}", text, box.width, box.height));
        auto* label = Label::create(text, kStyle, {.size = box, .wrap = wrap, .shrink = true});
        EXPECT_EQ(label->getLineCount(), lines);
        EXPECT_GE(label->getShrinkScale(), leastScale);
        for (int i = 0; i < label->getLetterCount(); ++i) {
            EXPECT_LE(letterBox(label, i).right(), label->width() + 0.1f);
            EXPECT_GE(letterBox(label, i).y, -0.1f);
        }
    }
}

TEST_F(LabelTest, TextIsAlignedInItsBox) {
    auto* label = Label::create("I", kStyle, {.size = {200, 100}});
    // The same pointer is used after each change of alignment, so the label has to move its
    // letters and not make new ones.
    const Node* letter = label->getLetter(0);
    EXPECT_NEAR(letter->boundingBox().x, 0, 0.01f);
    EXPECT_NEAR(letter->boundingBox().top(), 100, 0.01f);
    label->setAlignment(Align::Centre, VerticalAlign::Centre);
    EXPECT_LT(letter->getPosition().distanceTo({100, 50}), 0.01f);
    label->setAlignment(Align::Right, VerticalAlign::Bottom);
    EXPECT_NEAR(letter->boundingBox().right(), 200, 0.01f);
    EXPECT_NEAR(letter->boundingBox().y, 0, 0.01f);
}

TEST_F(LabelTest, ArabicIsJoinedAndRunsLeftwardsAroundItsNumbers) {
    auto* label = Label::create("ببب 12", kStyle);
    ASSERT_EQ(label->getLetterCount(), 6);
    // Letters 0 to 2 are Arabic and run leftwards, 3 is the space, and the digits 4 and 5 run
    // rightwards but stand to the left of the Arabic.
    EXPECT_GT(letterBox(label, 0).x, letterBox(label, 1).x);
    EXPECT_LT(letterBox(label, 4).x, letterBox(label, 5).x);
    EXPECT_LT(letterBox(label, 5).x, letterBox(label, 2).x);
    // A joined middle form is much narrower than the same letter standing alone.
    EXPECT_LT(letterBox(label, 1).width, Label::create("ب", kStyle)->width() / 2);
}

TEST_F(LabelTest, ThaiBreaksBetweenWordsAndChineseNeverBeforeAStop) {
    // Gives the index of the first letter whose box is at another height than letter 0, or the
    // letter count if there is one line.
    const auto secondLineStart = [](const std::string& text, float width) {
        auto* label = Label::create(text, kStyle, {.maxLineWidth = width});
        int index = 0;
        while (index < label->getLetterCount() && letterBox(label, index).y == letterBox(label, 0).y) ++index;
        return index;
    };
    // Six of the seven characters fit, but the last word starts at index 4 and moves down whole.
    EXPECT_EQ(secondLineStart("ภาษาไทย", Label::create("ภาษาไท", kStyle)->width() + 1), 4);
    // Four characters of about 40 fit into 170, which would leave the stop to begin the second
    // line, so the character before it goes down too.
    EXPECT_EQ(secondLineStart("你好世界。", 170), 3);
}

TEST_F(LabelTest, BadTextAndAMissingFontStillGiveALabel) {
    forgetMissingThings();
    // The explicit length keeps the zero byte. It and the invalid byte each count as a letter.
    auto* label = Label::create(std::string("a\xff\0b", 4), {.font = "fonts/none.ttf"});
    EXPECT_EQ(label->getLetterCount(), 4);
    EXPECT_EQ(label->getLetter(4), nullptr);
    EXPECT_GT(label->width(), 0);
    EXPECT_EQ(missingThings(), std::vector<std::string>{"fonts/none.ttf"});
}

TEST_F(LabelPixelTest, ALetterRulesItsOwnGlyphUntilTheTextChanges) {
    auto* label = put(Label::create("é世H", kStyle));
    label->getLetter(1)->setColor(kRed);
    label->getLetter(2)->setScale(0);
    shoot();
    EXPECT_GT(countPixels(letterBox(label, 0), kWhite), 50);
    EXPECT_GT(countPixels(letterBox(label, 1), kRed), 50);
    EXPECT_EQ(countPixels({letterBox(label, 1).right(), 0, 100, 60}, kWhite), 0);

    // New text drops the letter nodes along with the colour and scale set on them. Nodes are made
    // only when getLetter() asks for them, hence no children afterwards.
    label->setText("abc");
    shoot();
    EXPECT_EQ(countPixels({0, 0, 200, 200}, kRed), 0);
    EXPECT_TRUE(label->getChildren().empty());
}

TEST_F(LabelPixelTest, GradientOutlineAndShadowLieWhereTheyShould) {
    const TextStyle style{.font = kStyle.font,
                          .size = 120,
                          .color = kRed,
                          .gradientEnd = kBlue,
                          .outline = {kGreen, 4},
                          .shadow = Shadow{kWhite, {0, -10}}};
    stage()->add(Label::create("l", style), {.at = Vec2(100, 100)});
    shoot();
    std::string bands;
    // Walks down the column through the middle of the stroke, noting each colour once as it is
    // entered. From the top that gives outline, red, blue, outline, and then the shadow lying 10
    // lower.
    for (int y = 199; y >= 0; --y) {
        const Color color = pixel(100, y);
        // Blended edges, the middle of the gradient and the background give 0 and are skipped.
        // White and green are tested first because both have a green part, which otherwise marks a
        // blend.
        const char band = color == kWhite   ? 's'
                          : color == kGreen ? 'o'
                          : color.g > 0     ? 0
                          : color.r > 200   ? 'r'
                          : color.b > 200   ? 'b'
                                            : 0;
        if (band != 0 && !bands.ends_with(band)) bands += band;
    }
    EXPECT_EQ(bands, "orbos");
}

TEST_F(LabelPixelTest, EnlargedTextIsAsSharpAsLargeText) {
    auto* label = put(Label::create("H", {.font = kStyle.font, .size = 120}));
    shoot();
    const int solid = countPixels({0, 0, 200, 200}, kWhite);
    // Size 40 at scale 3 covers the same area as size 120. Stretching the small glyph would blur
    // its edges and leave fewer pure white pixels, and only 2 percent may differ.
    label->setFontSize(40);
    drawFrame();
    label->setScale(3);
    drawFrame();
    shoot();
    EXPECT_NEAR(countPixels({0, 0, 200, 200}, kWhite), solid, solid / 50);
}

TEST_F(LabelPixelTest, TextThatPopsInRestsAsSharpAsTextThatWasAlwaysStill) {
    auto* label = put(Label::create("Hag", {.font = kStyle.font, .size = 60}));
    shoot();
    const int still = countPixels({0, 0, 200, 200}, kWhite);
    // The repeated 1.0 gives the label a frame in which its scale no longer changes. A glyph left
    // over from a scale on the way would be resampled and change the exact count.
    for (const float scale : {1.1f, 1.06f, 1.02f, 1.0f, 1.0f}) {
        label->setScale(scale);
        drawFrame();
    }
    shoot();
    EXPECT_EQ(countPixels({0, 0, 200, 200}, kWhite), still);
}

TEST_F(LabelPixelTest, RichTextWrapsAsOneTextAndColoursEachSpan) {
    auto* text =
        put(RichText::create({{"Get ", {.size = 40}}, {"50", {.size = 50, .color = kRed}}}, {.size = {160, 0}}));
    text->append({" coins", {.size = 40, .color = kGreen}});
    EXPECT_EQ(text->getText(), "Get 50 coins");
    EXPECT_EQ(text->getLineCount(), 2);
    shoot();
    EXPECT_GT(countPixels(letterBox(text, 0), kWhite), 20);
    // Indexes run on across the spans: "Get " takes 0 to 3, "50" takes 4 and 5, and 7 is the c of
    // "coins", after its space.
    EXPECT_GT(countPixels(letterBox(text, 4), kRed), 20);
    EXPECT_GT(countPixels(letterBox(text, 7), kGreen), 20);
}

TEST_F(LabelPixelTest, ALabelDrawsEveryGlyphEvenWhenTheCacheCannotKeepThemAll) {
    put(Label::create("WMBQRSDGHKNUPEAZXOCV", {.font = kStyle.font, .size = 240}));
    shoot();
    const int drawn = countPixels({0, 0, 200, 200}, kWhite);
    EXPECT_GT(drawn, 10000);

    // Twenty more large glyphs compete for the cache, so the first label must get back any of its
    // own that were pushed out.
    auto* other = put(Label::create("wmbqrsdghknupeazxocv", {.font = kStyle.font, .size = 240}));
    drawFrame();
    other->removeFromParent();
    shoot();
    EXPECT_EQ(countPixels({0, 0, 200, 200}, kWhite), drawn);
}

}  // namespace
