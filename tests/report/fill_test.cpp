#include "report/pages/fill.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "report/engine/layoutform.h"
#include "report/pages/results.h"
#include "shell/design.h"
#include "shell/numtext.h"
#include "shell/tables.h"
#include "support/judged.h"

namespace talvo::report {
namespace {

TEST(FillHelpers, BarNamesOnlyIndicesInsideTheTable) {
    const int size = static_cast<int>(RebarSpecTable.size());
    struct Case {
        int index;
        const RebarSpec* bar;
    };
    const Case cases[] = {
        {-1, nullptr},
        {0, &RebarSpecTable[0]},
        {size - 1, &RebarSpecTable[static_cast<std::size_t>(size - 1)]},
        {size, nullptr},
        {99, nullptr},  // no stirrup
    };
    for (const Case& c : cases) EXPECT_EQ(Bar(c.index), c.bar) << c.index;
}

TEST(FillHelpers, UpToTwoDecimalsDropsOnlyFractionZeros) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {100, "100"},   {126.7, "126.7"}, {10.1, "10.1"}, {1.234, "1.23"},
        {2.01, "2.01"}, {0.5, "0.5"},     {0, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(UpToTwoDecimals(c.value), c.text) << c.value;
}

TEST(FillHelpers, ByWorkTypeIsEmptyOutsideTheWorkTypes) {
    const std::int16_t saved = Design.WorkType;
    const std::array<std::string, 5> values = {"a", "b", "c", "d", "e"};
    struct Case {
        std::int16_t workType;
        const char* text;
    };
    const Case cases[] = {{-1, ""}, {0, "a"}, {4, "e"}, {5, ""}};
    for (const Case& c : cases) {
        Design.WorkType = c.workType;
        EXPECT_EQ(ByWorkType(values), c.text) << c.workType;
    }
    // The moment pages keep the address of the entry.
    Design.WorkType = 2;
    EXPECT_EQ(&ByWorkType(values), &values[2]);
    Design.WorkType = saved;
}

// The checked helpers throw on a missing item; the IfPresent ones, used by
// fillers whose forms may lack the item, leave it alone.
TEST(FillHelpers, MissingItemsThrowOrAreSkipped) {
    auto form = std::make_unique<LayoutForm>(
        ParseForm("form Tiny\nlabel Lab1 0 0 600 \"x\"\npic Pic_l(0) 0 300\n"));
    FormPicture* pic = form->Picture("Pic_l(0)");
    ASSERT_NE(pic, nullptr);

    Put(*form, "Lab1", PadDecimal("1.5", 3));
    EXPECT_EQ(Caption(*form, "Lab1"), "  1.5");
    SetColor(*form, "Lab1", true);
    EXPECT_EQ(Need(*form, "Lab1").foreColor, kVerdictRed);
    SetColorIfPresent(*form, "Lab1", false);
    EXPECT_EQ(Need(*form, "Lab1").foreColor, kVerdictBlack);

    try {
        Put(*form, "Lab2", "y");
        ADD_FAILURE() << "no throw";
    } catch (const FormError& e) {
        EXPECT_STREQ(e.what(), "Tiny: no label Lab2");
    }
    EXPECT_THROW(SetColor(*form, "Lab2", true), FormError);
    EXPECT_NO_THROW(SetColorIfPresent(*form, "Lab2", true));

    pic->picture.clear();
    EXPECT_NO_THROW(LoadScriptLIfPresent(*form, 2));
    EXPECT_EQ(pic->picture, kScriptLPicture);
    pic->picture.clear();
    try {
        LoadScriptL(*form, 2);
        ADD_FAILURE() << "no throw";
    } catch (const FormError& e) {
        EXPECT_STREQ(e.what(), "Tiny: no picture Pic_l(1)");
    }
    EXPECT_EQ(pic->picture, kScriptLPicture);
}

// 算出不可 takes more room than a number's label gives it: what follows on
// its row moves right as far as it runs over; in a fraction the bar widens
// and only what stands after the fraction moves, its other part stays.
TEST(FillHelpers, TheMarkOfAValueNotWorkedOutGetsItsRoom) {
    LayoutForm form = ParseForm(
        "form T\n"
        "label Eq 600 1140 165 \"＝\"\n"
        "label Value 765 1140 420 \"0010\"\n"
        "label Unit 1185 1140 345 \"(mm)\"\n"
        "label Sup 1530 1080 60 \"2\" size=6\n"
        "label Next 765 1600 420 \"0010\"\n"
        "label Num 1000 1950 420 \"Ｐt\"\n"
        "line Bar 1000 2167 1420 2167\n"
        "label Den 1000 2190 420 \"0001\"\n"
        "label After 1450 2070 165 \"×\"\n");
    Put(form, "Value", "算出不可");
    Put(form, "Den", "算出不可");
    MakeRoomForNotWorkedOut(form);
    // Four full-width characters of 8.25 points: 660 twips from 765.
    EXPECT_EQ(Need(form, "Value").width, 660);
    EXPECT_GE(Need(form, "Unit").left, 765 + 660);
    EXPECT_EQ(Need(form, "Sup").left - Need(form, "Unit").left, 1530 - 1185);
    EXPECT_EQ(Need(form, "Next").left, 765);  // another row
    EXPECT_EQ(Need(form, "Eq").left, 600);
    EXPECT_EQ(Need(form, "Num").left, 1000);
    EXPECT_GE(Need(form, "After").left, 1000 + 660);
    const auto* bar = std::get_if<FormLine>(&form.items[6]);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->x1, 1000);
    EXPECT_GE(bar->x2, 1000 + 660);
}

}  // namespace
}  // namespace talvo::report
