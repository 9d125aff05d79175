// The frame's shape and the grid of bolts or anchors on it: the totals, the
// missing vertical beam, the count conversions, the consistency marks and
// the grid rule, as the spans and layout steps use them.
#include "steps/framelayout.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/conditions.h"
#include "results/rebuild.h"
#include "shell/design.h"
#include "shell/designfile.h"
#include "shell/globals.h"
#include "shell/numtext.h"
#include "support/filled_design.h"

namespace talvo::test {
namespace {

// DataChanged, RecalcLoad, RecalcForce, RecalcAnchorBar as one text.
std::string Flags() {
    return std::to_string(DataChanged) + std::to_string(RecalcLoad) + std::to_string(RecalcForce) +
           std::to_string(RecalcAnchorBar);
}

TEST(FrameTotals, FromTheFourValuesOfADirection) {
    struct Case {
        const char* count;
        const char* span;
        const char* end1;
        const char* end2;
        const char* total;   // as every entry of the frame stores it
        const char* worked;  // as the chain works it out: none without every part
    };
    const Case cases[] = {
        {"  3", " 2.000", " 0.500", " 0.500", "7.000", "7.000"},
        {"  3", " 2.000", "  1.500", "", "7.500", ""},  // an empty value reads 0
        {" 12", " 2.000", "  1.500", "", "25.500", ""},
        {" 12", " 2.000", "  1.500", "  0.000", "25.500", "25.500"},
        {"  5", "  3.500", " 0.500", " 0.300", "18.300", "18.300"},
        {"  5", "  2.500", "  0.500", "  0.750", "13.750", "13.750"},
        {"  8", "  2.001", "  0.499", "  0.000", "16.507", "16.507"},
        {"  0", "", "  1.500", "  0.000", "1.500", "1.500"},  // no vertical span
        {"", "", "", "", "0.000", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.count) + " x " + c.span);
        EXPECT_EQ(FrameTotal(c.count, c.span, c.end1, c.end2), c.total);
        DesignData d;
        d.SpanCountY = c.count;
        d.SpanY = c.span;
        d.OverhangUpper = c.end1;
        d.OverhangLower = c.end2;
        EXPECT_EQ(WorkedTotalY(d), c.worked);
        d.SpanCountX = c.count;
        d.SpanX = c.span;
        d.OverhangLeft = c.end1;
        d.OverhangRight = c.end2;
        EXPECT_EQ(WorkedTotalX(d), c.worked);
    }
}

TEST(FrameTotals, NoVerticalBeamNeedsEveryPartEntered) {
    struct Case {
        const char* count;
        const char* upper;
        const char* lower;
        const char* total;
        bool none;
    };
    const Case cases[] = {
        {"  0", "  0.000", "  0.000", "  0.000", true},
        {"  0", "  0.000", "  0.500", "  0.500", false},
        {"  0", "", "  0.000", "  0.000", false},
        {"  0", "  0.000", "", "  0.000", false},
        {"", "  0.000", "  0.000", "  0.000", false},
        {"  1", "  0.000", "  0.000", "  0.000", false},
        // Texts of blanks, only from a damaged file, are not entered.
        {"   ", "  0.000", "  0.000", "  0.000", false},
        {"  0", "  ", "  0.000", "  0.000", false},
        {"  0", "  0.000", "  0.000", "", true},  // no total reads 0
    };
    for (const Case& c : cases) {
        DesignData d;
        d.SpanCountY = c.count;
        d.OverhangUpper = c.upper;
        d.OverhangLower = c.lower;
        d.TotalLengthY = c.total;
        EXPECT_EQ(NoVerticalBeam(d), c.none)
            << c.count << "|" << c.upper << "|" << c.lower << "|" << c.total;
    }
    EXPECT_FALSE(HasSpans(" 0"));
    EXPECT_FALSE(HasSpans("0.0"));
    EXPECT_TRUE(HasSpans(""));
    EXPECT_TRUE(HasSpans("   "));
    EXPECT_TRUE(HasSpans("  2"));
}

TEST(GridCounts, SpansAndAnchorsByTheGridRule) {
    struct Case {
        const char* spans;
        const char* anchors;
    };
    // n spans give n + 1 anchors.
    for (Case c : {Case{"  3", "  4"}, Case{" 4", "  5"}, Case{"  0", "  1"}, Case{" 98", " 99"},
                   Case{"", ""}, Case{"   ", ""}})
        EXPECT_EQ(AnchorCountOfSpans(c.spans), c.anchors) << "'" << c.spans << "'";
    // m anchors give m - 1 spans, vertical in two places, horizontal in three.
    EXPECT_EQ(SpanCountOfAnchors("  6", 0), " 5");
    EXPECT_EQ(SpanCountOfAnchors("  1", 0), " 0");
    EXPECT_EQ(SpanCountOfAnchors("  5", 1), "  4");
    EXPECT_EQ(SpanCountOfAnchors(" 99", 1), " 98");
    EXPECT_EQ(SpanCountOfAnchors("", 0), "");
    EXPECT_EQ(SpanCountOfAnchors("  ", 1), "");

    EXPECT_TRUE(SingleAnchor("  1"));
    EXPECT_FALSE(SingleAnchor("  2"));
    EXPECT_FALSE(SingleAnchor(""));
}

TEST(GridMarks, FrameAndAnchorValuesThatDoNotFit) {
    struct Case {
        const char* what;
        bool (*rule)(const std::string&, const std::string&);
        const char* frame;
        const char* anchor;
        bool red;
    };
    const Case cases[] = {
        {"6 anchors on 4 spans", TooManyAnchors, "  4", "  6", true},
        {"5 anchors on 4 spans", TooManyAnchors, "  4", "  5", false},
        {"3 anchors on 4 spans", TooManyAnchors, "  4", "  3", false},
        {"3 anchors on 1 span", TooManyAnchors, "  1", "  3", true},
        {"span count empty", TooManyAnchors, "", " 99", false},
        {"4.000 on 2.000", PitchOffSpan, "  2.000", "  4.000", false},
        {"3.000 on 2.000", PitchOffSpan, "  2.000", "  3.000", true},
        {"3.000 on 1.500", PitchOffSpan, "  1.500", "  3.000", false},
        {"4.000 on 1.500", PitchOffSpan, "  1.500", "  4.000", true},
        {"2.001 on 2.000", PitchOffSpan, "  2.000", "  2.001", true},
        {"2.001 on 2.001", PitchOffSpan, "  2.001", "  2.001", false},
        {"pitch empty", PitchOffSpan, "  2.000", "", false},
        {"pitch of blanks", PitchOffSpan, "  2.000", "   ", false},
        {"span of 0 from a file", PitchOffSpan, "0", "  2.000", true},
        {"span below half a millimetre", PitchOffSpan, "0.0004", "  2.000", true},
        {"anchor overhang shorter", AnchorOverhangShort, "  1.000", "  0.500", true},
        {"by a millimetre", AnchorOverhangShort, "  0.500", "  0.499", true},
        {"equal", AnchorOverhangShort, "  0.500", "  0.500", false},
        {"longer", AnchorOverhangShort, "  0.300", "  0.500", false},
        {"frame overhang empty", AnchorOverhangShort, "", "  0.200", false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.rule(c.frame, c.anchor), c.red) << c.what;
}

TEST(GridRule, ADirectionFollowsTheRule) {
    // The filled layout of a direction: 4 spans of 2.000, 0.500 overhangs.
    const LayoutDirection follows{"  4", "  2.000", "  0.500", "  0.500",
                                  "  5", "  2.000", "  0.500", "  0.500"};
    EXPECT_TRUE(FollowsGridRule(follows));
    struct Case {
        const char* what;
        std::string LayoutDirection::*field;
        const char* value;
        bool follows;
    };
    const Case cases[] = {
        {"pitch a multiple, not equal", &LayoutDirection::pitch, " 4.000", false},
        {"anchor count off", &LayoutDirection::anchorCount, " 3", false},
        {"second overhang off", &LayoutDirection::anchorOverhang2, " 0.400", false},
        {"first overhang off", &LayoutDirection::anchorOverhang1, " 0.600", false},
        // Counts are compared only when both are entered; lengths by value.
        {"anchor count empty", &LayoutDirection::anchorCount, "", true},
        {"span count empty", &LayoutDirection::spanCount, "", true},
        {"pitch the same value", &LayoutDirection::pitch, "2", true},
        {"pitch empty", &LayoutDirection::pitch, "", false},
    };
    for (const Case& c : cases) {
        LayoutDirection dir = follows;
        dir.*c.field = c.value;
        EXPECT_EQ(FollowsGridRule(dir), c.follows) << c.what;
    }
}

class GridRuleAtLoad : public ::testing::Test {
protected:
    void SetUp() override { FillDesign(4); }
    static std::vector<std::string> Anchors() {
        const DesignData& d = Design;
        return {d.AnchorCountY, d.PitchY, d.AnchorOverhangUpper, d.AnchorOverhangLower,
                d.AnchorCountX, d.PitchX, d.AnchorOverhangLeft,  d.AnchorOverhangRight};
    }
};

TEST_F(GridRuleAtLoad, TheAnchorsFollowTheFrame) {
    // A layout that agrees but for blanks keeps its texts: loading the step
    // changes nothing the design holds.
    const std::vector<std::string> filled = Anchors();
    DataChanged = 0;
    SetAllRecalc(false);
    ApplyGridRule(Design);
    EXPECT_EQ(Anchors(), filled);
    EXPECT_EQ(Flags(), "0000");

    // Another value is replaced (a count by n + 1, a length by the frame's
    // number in its box's form) and marks the design changed; the others
    // keep their texts.
    FillDesign(3);
    Design.PitchY = " 4.000";
    Design.AnchorCountX = " 9";
    DataChanged = 0;
    SetAllRecalc(false);
    ApplyGridRule(Design);
    EXPECT_EQ(Anchors(), (std::vector<std::string>{" 5", "  2.000", " 0.500", " 0.500", "  4",
                                                   " 2.000", " 0.500", " 0.300"}));
    EXPECT_EQ(Flags(), "1110");

    // A new design has nothing to follow.
    ResetProgramState();
    ApplyGridRule(Design);
    EXPECT_EQ(Anchors(), std::vector<std::string>(8, ""));
    EXPECT_EQ(Flags(), "0000");
}

// An anchor length follows the frame length's number and never its text: a
// frame length in an odd form gives the number in the box's form, one that
// holds no number gives none, so no text nobody typed for the anchors is
// stored and saved as theirs.
TEST_F(GridRuleAtLoad, AnAnchorLengthFollowsTheFramesNumberNotItsText) {
    struct Case {
        const char* frame;
        const char* anchorBefore;
        const char* anchorAfter;
    };
    const Case cases[] = {
        {"－0", " 0.500", "  0.000"},
        {"０．５", " 0.300", "  0.500"},
        {"−1.500", " 0.500", " -1.500"},
        {"  0.500", "  0.500", "  0.500"},  // already follows: kept as it is
        {"＋0.500", " 0.500", ""},          // no number: the anchor's number goes
        {"0,600", " 0.500", ""},
        {"＋0.500", "abc", "abc"},  // the anchor holds none either: kept
        {"", " 0.500", ""},
    };
    using D = DesignData;
    for (const Case& c : cases) {
        for (auto [frame, anchor] : {std::pair{&D::OverhangUpper, &D::AnchorOverhangUpper},
                                     std::pair{&D::OverhangRight, &D::AnchorOverhangRight},
                                     std::pair{&D::SpanX, &D::PitchX}}) {
            SCOPED_TRACE(std::string(c.frame) + " over " + c.anchorBefore);
            FillDesign(4);
            Design.*frame = c.frame;
            Design.*anchor = c.anchorBefore;
            ApplyGridRule(Design);
            EXPECT_EQ(Design.*anchor, c.anchorAfter);
            EXPECT_EQ(Design.*frame, c.frame);
            // The anchor value is given exactly when the frame's is, and then
            // is its number.
            EXPECT_EQ(HoldsNumber(Design.*anchor), HoldsNumber(c.frame));
            if (HoldsNumber(c.frame)) {
                EXPECT_EQ(NumVal(Design.*anchor), NumVal(c.frame));
            }
        }
    }
}

// Under the grid rule a typed anchor value leads: its frame value follows (m
// anchors give m - 1 spans, a length copied as typed), the totals with it,
// and the anchors worked out of the new frame give back what was typed.
TEST(GridRule, AnAnchorValueLeadsItsFrameValue) {
    using D = DesignData;
    struct Case {
        std::string D::*anchor;
        const char* typed;
        std::string D::*frame;
        const char* follows;
    };
    const Case cases[] = {
        {&D::AnchorCountY, "  6", &D::SpanCountY, " 5"},  // two places down the slope
        {&D::AnchorCountY, "  1", &D::SpanCountY, " 0"},
        {&D::AnchorCountX, "  5", &D::SpanCountX, "  4"},
        {&D::AnchorCountX, "", &D::SpanCountX, ""},
        {&D::PitchY, "  3.000", &D::SpanY, "  3.000"},
        {&D::PitchX, "  2.500", &D::SpanX, "  2.500"},
        {&D::AnchorOverhangUpper, "  1.000", &D::OverhangUpper, "  1.000"},
        {&D::AnchorOverhangLower, "  0.250", &D::OverhangLower, "  0.250"},
        {&D::AnchorOverhangLeft, "  0.000", &D::OverhangLeft, "  0.000"},
        {&D::AnchorOverhangRight, "  0.800", &D::OverhangRight, "  0.800"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        FillDesign(4);
        Design.*c.anchor = c.typed;
        DataChanged = 0;
        SetAllRecalc(false);
        EXPECT_TRUE(FollowAnchorValue(Design, c.anchor));
        EXPECT_EQ(Design.*c.frame, c.follows);
        EXPECT_EQ(Flags(), "1111");  // the frame changed
        ApplyGridRule(Design);
        EXPECT_EQ(Design.*c.anchor, c.typed);
    }
    // A frame value that already follows keeps its text and raises nothing;
    // a field that is no anchor value leads nothing.
    FillDesign(4);
    Design.PitchY = "2";
    DataChanged = 0;
    SetAllRecalc(false);
    EXPECT_FALSE(FollowAnchorValue(Design, &D::PitchY));
    EXPECT_FALSE(FollowAnchorValue(Design, &D::SpanY));
    EXPECT_EQ(Design.SpanY, " 2.000");
    EXPECT_EQ(Flags(), "0000");
}

// A single anchor row down the slope has no pitch, whatever span text a file
// kept beside a count of 0: the chain must not hand the span to the load
// sharing of the row as its length. Opened from its file and worked out as
// the results are, for both anchored types and both options of the layout.
TEST(GridRule, ASingleRowKeepsNoPitchFromASpanLeftInTheFile) {
    for (std::int16_t type : {3, 4}) {
        SCOPED_TRACE(type);
        FillDesign(type);
        Design.AllGridPoints = 1;
        Design.SpanCountY = "  0";
        Design.SpanY = " 2.000";   // left over from a frame of several rows
        Design.TateShareMode = 1;  // the pitch is the sharing length down the slope
        DesignData opened;
        ASSERT_EQ(ParseDesignBytes(SerializeDesign(Design), opened), DesignReadStatus::Ok);
        ResetCalcState();
        Design = opened;
        SetAllRecalc(true);
        WorkOutDesign();

        EXPECT_EQ(Design.AnchorCountY, "  1");
        EXPECT_EQ(Design.PitchY, "");
        // The row shares by the whole length of the beam, never by the span.
        EXPECT_EQ(Design.TateShareMode, 0);
        EXPECT_EQ(Design.TateShareL, TrimBlanks(Design.TotalLengthY));
        EXPECT_NE(NumVal(Design.TateShareL), 2.0);
        // The span text stays as the file held it: it is no value of the row.
        EXPECT_EQ(Design.SpanY, " 2.000");
        // Across the slope the pitch still follows the span.
        EXPECT_EQ(Design.PitchX, " 2.000");
    }
}

// Texts of a damaged or hand-edited file that hold no number: none of them
// is a count of 0, nor a count of any other number.
const char* const kNoNumber[] = {"abc", "３ｓ", "  ", "nan", "0 .800", "1e2"};

TEST(FrameTotals, ACountWithoutANumberIsNoCountOfZero) {
    for (const char* text : kNoNumber) {
        SCOPED_TRACE(std::string("'") + text + "'");
        EXPECT_TRUE(HasSpans(text));
        EXPECT_EQ(AnchorCountOfSpans(text), "");
        EXPECT_EQ(SpanCountOfAnchors(text, 0), "");
        EXPECT_FALSE(TooManyAnchors(text, " 99"));
        EXPECT_FALSE(PitchOffSpan(text, " 2.000"));
        // With no count, no span or no overhang the total is not worked out:
        // the filled frame's 1.000 of overhangs is no total of it.
        FillDesign(0);
        for (std::string DesignData::*part :
             {&DesignData::SpanCountY, &DesignData::SpanY, &DesignData::OverhangUpper}) {
            DesignData d = Design;
            d.*part = text;
            EXPECT_EQ(WorkedTotalY(d), "");
        }
        // A count of 0 reads no span: that one may hold anything.
        DesignData d = Design;
        d.SpanCountY = "  0";
        d.SpanY = text;
        EXPECT_EQ(WorkedTotalY(d), "1.000");
    }
}

TEST_F(GridRuleAtLoad, ASpanCountWithoutANumberErasesNoPitch) {
    for (const char* text : kNoNumber) {
        SCOPED_TRACE(std::string("'") + text + "'");
        FillDesign(4);
        Design.SpanCountY = text;
        ApplyGridRule(Design);
        // The anchor count of the vertical frame is not worked out, and the
        // pitch, which only a single row would empty, keeps its value.
        EXPECT_EQ(Anchors(), (std::vector<std::string>{"", " 2.000", " 0.500", " 0.500", " 4",
                                                       " 2.000", " 0.500", " 0.300"}));
        EXPECT_EQ(Design.SpanY, " 2.000");
    }
}

}  // namespace
}  // namespace talvo::test
