// An entry the engineer typed or chose fills in what follows from it and
// empties what it leaves without meaning, and touches nothing else.
#include "steps/typedentry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "shell/design.h"
#include "support/filled_design.h"

namespace talvo {
namespace {

using D = DesignData;

// The derived forms turn angles with the program's π.
class TypedEntry : public ::testing::Test {
protected:
    void SetUp() override { test::ResetCalcState(); }
};

TEST_F(TypedEntry, EmptiesOnlyWhatTheTypedValueRulesOut) {
    struct Case {
        std::string D::*field;
        const char* text;
        bool spanEmptied;   // ℓy
        bool pitchEmptied;  // ℓpy
    };
    const Case cases[] = {
        {&D::SpanCountY, "0", true, false},    {&D::SpanCountY, "  0", true, false},
        {&D::SpanCountY, "０", true, false},   {&D::SpanCountY, "3", false, false},
        {&D::SpanCountY, "abc", false, false}, {&D::SpanCountY, "", false, false},
        {&D::AnchorCountY, "1", false, true},  {&D::AnchorCountY, "  1", false, true},
        {&D::AnchorCountY, "2", false, false}, {&D::AnchorCountY, "", false, false},
        {&D::SpanCountX, "0", false, false},   {&D::AnchorCountX, "1", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        DesignData d;
        d.SpanCountY = " 4";
        d.AnchorCountY = " 5";
        d.SpanY = "2.000";
        d.PitchY = "2.000";
        EntryTyped(d, d.*c.field, c.text);
        EXPECT_EQ(d.*c.field, c.text);
        EXPECT_EQ(d.SpanY, c.spanEmptied ? "" : "2.000");
        EXPECT_EQ(d.PitchY, c.pitchEmptied ? "" : "2.000");
    }
}

// φ and tan φ are one friction: the typed form gives the other, tan φ in five
// decimals and φ in two, laid out as their boxes show them; a text without a
// number gives none and empties the other form instead of working out tan 0.
TEST_F(TypedEntry, TypedFrictionGivesTheOtherForm) {
    struct Case {
        std::string D::*typed;
        std::string D::*other;
        const char* text;
        const char* expected;
    };
    const auto phi = &D::FrictionAngle;
    const auto tan = &D::TanPhi;
    const Case cases[] = {
        {phi, tan, "30", "    0.57735"},
        {phi, tan, "   30.00", "    0.57735"},
        {phi, tan, "３０", "    0.57735"},
        {phi, tan, "45", "    1.00000"},
        {phi, tan, "89.99", " 5729.57789"},
        {tan, phi, "0.5", "   26.57"},
        {tan, phi, "    1.00000", "   45.00"},
        {tan, phi, "9.99999", "   84.29"},
        {phi, tan, "", ""},
        {phi, tan, "   ", ""},
        {phi, tan, "abc", ""},
        {phi, tan, "３ｓ", ""},
        {phi, tan, "+30", ""},
        {tan, phi, "", ""},
        {tan, phi, "nan", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed == phi ? "φ " : "tanφ ") + c.text);
        DesignData d;
        d.FrictionAngle = "20.00";
        d.TanPhi = "0.36397";
        d.FrictionInputMode = c.typed == phi ? 0 : 1;
        EntryTyped(d, d.*c.typed, c.text);
        EXPECT_EQ(d.*c.typed, c.text);
        EXPECT_EQ(d.*c.other, c.expected);
        EXPECT_EQ(d.FrictionInputMode, c.typed == phi ? 0 : 1);
    }
}

// The six section values: b, h, d of the vertical beams, then of the
// horizontal ones.
std::vector<std::string> Sections(const DesignData& d) {
    return {d.SectionBy, d.SectionHy, d.SectionDy, d.SectionBx, d.SectionHx, d.SectionDx};
}

void SetSections(DesignData& d, const std::vector<std::string>& s) {
    d.SectionBy = s[0];
    d.SectionHy = s[1];
    d.SectionDy = s[2];
    d.SectionBx = s[3];
    d.SectionHx = s[4];
    d.SectionDx = s[5];
}

// With one section for both directions, a value typed in either direction is
// the other's too; with separate sections the other direction keeps its own.
TEST_F(TypedEntry, WithOneSectionATypedValueIsTheOtherDirections) {
    struct Case {
        std::int16_t same;
        std::string D::*field;
        const char* text;
        std::vector<std::string> sections;
    };
    const std::vector<std::string> start = {" 300", " 300", " 235", " 300", " 300", " 235"};
    const Case cases[] = {
        {1, &D::SectionBy, " 250", {" 250", " 300", " 235", " 250", " 300", " 235"}},
        {1, &D::SectionHx, " 400", {" 300", " 400", " 235", " 300", " 400", " 235"}},
        {1, &D::SectionDy, "", {" 300", " 300", "", " 300", " 300", ""}},
        {1, &D::SectionDx, "  75", {" 300", " 300", "  75", " 300", " 300", "  75"}},
        {0, &D::SectionBy, " 250", {" 250", " 300", " 235", " 300", " 300", " 235"}},
        {0, &D::SectionHx, " 400", {" 300", " 300", " 235", " 300", " 400", " 235"}},
        {1, &D::SpanX, "2.000", start},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.same ? " same" : " separate"));
        DesignData d;
        SetSections(d, start);
        d.SameSection = c.same;
        EntryTyped(d, d.*c.field, c.text);
        EXPECT_EQ(Sections(d), c.sections);
        EXPECT_EQ(d.SameSection, c.same);
    }
}

// Choosing one section for both directions while they differ (compared as
// numbers, an empty value as 0) empties all six, and only then is the
// engineer asked first; choosing separate sections points the results at the
// vertical beams and keeps every value.
TEST_F(TypedEntry, ChoosingOneSectionEmptiesOnlyDifferingSections) {
    struct Case {
        const char* what;
        std::vector<std::string> start;
        std::int16_t chosen;
        bool empties;
        std::int16_t kekkaTab;
    };
    const std::vector<std::string> differ = {" 300", " 300", " 235", " 200", " 200", " 155"};
    const std::vector<std::string> equal = {" 300", " 300", " 235", "300", "300.0", "２３５"};
    const std::vector<std::string> oneEmpty = {" 300", " 300", " 235", " 300", " 300", ""};
    const std::vector<std::string> empty(6, "");
    const Case cases[] = {
        {"differ", differ, 1, true, 1},         {"one d empty", oneEmpty, 1, true, 1},
        {"equal by value", equal, 1, false, 1}, {"all empty", empty, 1, false, 1},
        {"separate", differ, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignData d;
        SetSections(d, c.start);
        d.SameSection = static_cast<std::int16_t>(1 - c.chosen);
        d.KekkaTab = 1;
        EXPECT_EQ(ChoiceEmptiesEntries(d, d.SameSection, c.chosen), c.empties);
        EntryTyped(d, d.SameSection, c.chosen);
        EXPECT_EQ(d.SameSection, c.chosen);
        EXPECT_EQ(Sections(d), c.empties ? empty : c.start);
        EXPECT_EQ(d.KekkaTab, c.kekkaTab);
    }
}

// A switch of the gradient's input mode makes the form chosen the entry, with
// the value the form left gave it (θ0 = 30.00 gives n = 1.73, n = 1.50 gives
// θ0 = 33.69); an entry that holds that value already keeps its text, and
// no switch derives nothing.
TEST_F(TypedEntry, AGradientModeSwitchMakesTheOtherFormTheEntry) {
    struct Case {
        const char* what;
        std::int16_t mode;
        const char* ratio;
        const char* angle;
        std::int16_t chosen;
        const char* ratioAfter;
        const char* angleAfter;
    };
    const Case cases[] = {
        {"angle to ratio", 0, "", " 30.00", 1, "  1.73", " 30.00"},
        {"ratio to angle", 1, "1.50", "", 0, "1.50", " 33.69"},
        {"a stale ratio", 0, "  2.00", " 30.00", 1, "  1.73", " 30.00"},
        {"the same value kept", 0, "1.7300", " 30.00", 1, "1.7300", " 30.00"},
        {"beyond the ratio's range", 0, "", "5.71", 1, " 10.00", "5.71"},
        {"the smallest angle", 0, "", "0.01", 1, "5729.58", "0.01"},
        {"an emptied angle", 0, "  1.73", "", 1, "", ""},
        {"a word stays a word", 0, "xyz", "abc", 1, "xyz", "abc"},
        {"no switch", 1, "  2.00", " 30.00", 1, "  2.00", " 30.00"},
        // n = 7.56 shows θ0 = 7.54, which gives 7.55: a switch to the angle
        // and back keeps the ratio typed, and the angle typed likewise.
        {"back to the ratio the angle came from", 0, "  7.56", "  7.54", 1, "  7.56", "  7.54"},
        {"back to the angle the ratio came from", 1, "  7.55", "  7.54", 0, "  7.55", "  7.54"},
        // A mode other than the ratio's is the angle's, as the calculation
        // takes it: the ratio in force was the one the angle gives.
        {"an unknown mode", -1, "  2.00", " 30.00", 1, "  1.73", " 30.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignData d;
        d.SlopeInputMode = c.mode;
        d.SlopeN = c.ratio;
        d.SlopeAngle = c.angle;
        EntryTyped(d, d.SlopeInputMode, c.chosen);
        EXPECT_EQ(d.SlopeInputMode, c.chosen);
        EXPECT_EQ(d.SlopeN, c.ratioAfter);
        EXPECT_EQ(d.SlopeAngle, c.angleAfter);
    }
}

// The gradient typed in the form in force gives the other form afresh, even
// where the other form held a value that gives the typed one back; an
// emptied entry empties it; the form not in force derives nothing.
TEST_F(TypedEntry, AGradientTypedGivesTheOtherFormAfresh) {
    struct Case {
        const char* what;
        std::int16_t mode;
        bool ratioTyped;
        const char* typed;
        const char* ratioAfter;
        const char* angleAfter;
    };
    const Case cases[] = {
        {"an angle", 0, false, "7.54", "  7.55", "7.54"},
        {"a ratio", 1, true, "1.50", "1.50", " 33.69"},
        {"an emptied angle", 0, false, "", "", ""},
        {"the ratio out of force", 0, true, "2.00", "2.00", "  7.54"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignData d;
        d.SlopeInputMode = c.mode;
        d.SlopeN = "  7.56";
        d.SlopeAngle = "  7.54";
        EntryTyped(d, c.ratioTyped ? d.SlopeN : d.SlopeAngle, c.typed);
        EXPECT_EQ(d.SlopeN, c.ratioAfter);
        EXPECT_EQ(d.SlopeAngle, c.angleAfter);
    }
}

// A choice with no rule of its own changes nothing but itself: switching the
// friction's input form keeps both friction values.
TEST_F(TypedEntry, AnotherChoiceChangesNothingElse) {
    DesignData d;
    d.FrictionInputMode = 0;
    d.FrictionAngle = "30.0";
    d.TanPhi = "0.57735";
    SetSections(d, {" 300", " 300", " 235", " 200", " 200", " 155"});
    d.SameSection = 0;
    EXPECT_FALSE(ChoiceEmptiesEntries(d, d.FrictionInputMode, 1));
    EntryTyped(d, d.FrictionInputMode, 1);
    EXPECT_EQ(d.FrictionInputMode, 1);
    EXPECT_EQ(d.FrictionAngle, "30.0");
    EXPECT_EQ(d.TanPhi, "0.57735");
    EXPECT_EQ(Sections(d),
              std::vector<std::string>({" 300", " 300", " 235", " 200", " 200", " 155"}));
}

}  // namespace
}  // namespace talvo
