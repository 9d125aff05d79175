// An entry the engineer typed empties the entries it leaves without meaning,
// and no other.
#include "steps/typedentry.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/design.h"

namespace talvo {
namespace {

TEST(EntryTyped, EmptiesOnlyWhatTheTypedValueRulesOut) {
    using D = DesignData;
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

}  // namespace
}  // namespace talvo
