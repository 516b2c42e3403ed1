/*
 * Pins down how the QHUtils helpers for text, weighted draws, lines, dates, JSON, scaling and arcs
 * behave at their limits. The inputs are mainly literals with the expected result beside them. The
 * date test also needs a fixed zone and clock, and the JSON test writes a file to the home folder
 * and reads it back.
 */
#include "common/QHUtils.h"

#include "support/CentralEuropeanTime.h"
#include "support/StageTest.h"

namespace {

using Utils = StageTest;

TEST_F(Utils, SplittingKeepsEmptyPiecesButNoTrailingOne) {
    // A leading separator yields an empty first piece, a trailing one adds nothing, and an empty
    // separator yields no pieces even for "ab".
    const struct {
        const char *text, *separator;
        std::vector<std::string> pieces;
    } cases[] = {{"a||b", "|", {"a", "", "b"}},
                 {"|a|", "|", {"", "a"}},
                 {"", "|", {}},
                 {"a, b", ", ", {"a", "b"}},
                 {"ab", "", {}}};
    for (const auto& c : cases) {
        std::vector<std::string> pieces;
        QHUtils::SplitString(c.text, pieces, c.separator);
        EXPECT_EQ(pieces, c.pieces) << c.text;
    }
}

TEST_F(Utils, TextHelpersAtTheirEdges) {
    std::string text = "aabbc";
    QHUtils::DeleteSubString(text, "");
    // Removal repeats until no match is left: "aabbc" becomes "abc", whose newly formed "ab" goes
    // too.
    QHUtils::DeleteSubString(text, "ab");
    EXPECT_EQ(text, "c");
    EXPECT_TRUE(QHUtils::IsStartWith("Hello", "he", true));
    EXPECT_FALSE(QHUtils::IsStartWith("Hello", "he", false));
    EXPECT_FALSE(QHUtils::IsEndWith("bc", "abc", true));
    EXPECT_EQ(QHUtils::GetTimeString(3599, false), "59:59");
    EXPECT_EQ(QHUtils::GetTimeString(3600, false), "01:00:00");
    EXPECT_EQ(QHUtils::GetTimeString(-5, true), "00:00:00");
    EXPECT_EQ(QHUtils::GetScoreString(9999, false), "9999");
    EXPECT_EQ(QHUtils::GetScoreString(12345, false), "12.35K");
    EXPECT_EQ(QHUtils::GetScoreString(2'500'000, true), "2M");
}

TEST_F(Utils, DrawsFollowTheirWeights) {
    int drawn[4] = {};
    for (int i = 0; i < 2000; ++i) ++drawn[QHUtils::randomIndex({0, 1, 0, 3})];
    EXPECT_EQ(drawn[0] + drawn[2], 0);
    // Weight 1 of 4 gives about 500 of 2000 draws; 80 is some four standard deviations.
    EXPECT_NEAR(drawn[1], 500, 80);
    EXPECT_EQ(QHUtils::randomIndex({}), 0);
    EXPECT_EQ(QHUtils::randomIndex({0, 0}), 0);
}

TEST_F(Utils, LinesClampOnRequestAndSurviveNoWidth) {
    // The line runs through (0, 20) and (10, 10). At 15 it gives 5, which clamping holds at 10.
    EXPECT_EQ(QHUtils::GetLinearValue(0, 20, 10, 10, 15, true), 10);
    EXPECT_EQ(QHUtils::GetLinearValue(0, 20, 10, 10, 15, false), 5);
    EXPECT_EQ(QHUtils::GetLinearValue(3, 7, 3, 9, 3, true), 7);
}

TEST_F(Utils, AWinterMidnightAskedForInSummerStaysOnItsDay) {
    const CentralEuropeanTime zone;
    setClock(2026, 7, 1);

    // With July's two-hour offset, midnight on 15 January would come out as 23:00 on the 14th.
    const auto date = plinvo::Sta::localDate(QHUtils::LocalDateToTimeStamp(2026, 1, 15));
    EXPECT_EQ(std::pair(date.day, date.hour), std::pair(15, 0));
}

TEST_F(Utils, JsonSurvivesScramblingAndBadInputReadsAsNull) {
    Files::write("table", QHUtils::GetJsonString(QHUtils::GetJsonDataFromStr(R"({"a": [1, 2]})"), true));
    EXPECT_EQ(QHUtils::GetJsonString(QHUtils::GetJsonData(home() + "table", true)), R"({"a":[1,2]})");
    EXPECT_TRUE(QHUtils::GetJsonData(home() + "table", false).IsNull());
    EXPECT_TRUE(QHUtils::GetJsonDataFromStr("{} {}").IsNull());
    EXPECT_EQ(QHUtils::GetJsonData("absent").GetParseError(), rapidjson::kParseErrorDocumentEmpty);
}

TEST_F(Utils, FittingShrinksAndUndoesAnEarlierShrink) {
    auto* label = Node::create();
    QHUtils::ScaleLabel(label, 0);
    EXPECT_EQ(label->getScale(), 1);
    label->setContentSize({400, 50});
    QHUtils::ScaleLabel(label, 100);
    EXPECT_EQ(label->getScale(), 0.25f);
    // A height of 50 fits into 60, so the earlier 0.25 must not linger.
    QHUtils::ScaleLabelH(label, 60);
    EXPECT_EQ(label->getScale(), 1);
}

TEST_F(Utils, AQuarterCircleBulgesOutwards) {
    const Bezier arc = QHUtils::ArcToBezier({}, {1, 0}, {0, -1}, true);
    // 0.5523 is the usual control distance for a quarter of a unit circle, 4/3 * (sqrt(2) - 1).
    EXPECT_LT(arc.control1.distanceTo({1, -0.5523}), 1e-3);
    EXPECT_LT(arc.control2.distanceTo({0.5523, -1}), 1e-3);
}

}  // namespace
