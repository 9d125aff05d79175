// A stored number prints in one text form, its entry's, whatever form the
// file held: a design whose entries are stored in odd forms prints the same
// pages as the same design stored as the boxes write it.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "report/chapters/sequencer.h"
#include "report/engine/recorder.h"
#include "results/rebuild.h"
#include "shell/design.h"
#include "shell/globals.h"
#include "shell/numtext.h"
#include "steps/entrytable.h"
#include "support/filled_design.h"
#include "support/judged.h"

namespace talvo::report {
namespace {

// The form a box writes: the number with exactly the entry's decimals,
// right-aligned in its integer places.
std::string BoxText(double value, const StepEntry& e) {
    const std::string pattern = e.decimals > 0 ? "0." + std::string(e.decimals, '0') : "0";
    return FormatNum(FormatPattern(value, pattern), e.places, e.decimals);
}

std::string FullWidth(char c) {
    if (c >= '0' && c <= '9') return std::string("０１２３４５６７８９").substr((c - '0') * 3, 3);
    if (c == '.') return "．";
    return std::string(1, c);
}

// The same number as a file may hold it, one odd form after another: all
// full-width ("５．０００"), every other character full-width ("２2０",
// "0．8０"), without its closing zeros ("5", "0.8"), with one closing zero
// more and blanks about it.
std::string OddText(double value, const StepEntry& e, int kind) {
    const std::string exact = TrimBlanks(BoxText(value, e));
    std::string odd;
    switch (kind % 4) {
        case 0:
            for (char c : exact) odd += FullWidth(c);
            return odd;
        case 1:
            for (std::size_t i = 0; i < exact.size(); ++i)
                odd += i % 2 == 1 ? FullWidth(exact[i]) : std::string(1, exact[i]);
            return odd;
        case 2:
            return WithoutClosingZeros(exact);
        default:
            return "  " + exact + (exact.find('.') == std::string::npos ? ".0" : "0") + " ";
    }
}

// The text of every page, in drawing order, with the place of each text.
std::vector<std::string> PrintedTexts(const DesignData& design) {
    Design = design;
    SetAllRecalc(true);
    test::RunResults();
    Design.KekkaPrintRow = {1, 1};
    PrintCaseTate = 0;
    PrintCaseYoko = 6;
    StirrupNeeded = {};
    std::vector<std::string> texts;
    for (const std::int16_t full : {0, 1}) {
        auto report = MakeChapterReport(Design.WorkType);
        RecordingOutput out;
        report->DrawReport(out, full);
        for (std::size_t p = 0; p < out.Document().pages.size(); ++p)
            for (const DrawOp& op : out.Document().pages[p].ops)
                if (const auto* t = std::get_if<TextOp>(&op))
                    texts.push_back(std::to_string(full) + " p" + std::to_string(p + 1) + " (" +
                                    std::to_string(t->x) + "," + std::to_string(t->y) + ") " +
                                    t->text);
    }
    return texts;
}

TEST(PrintedForms, OddStoredFormsPrintAsTheBoxesWriteThem) {
    for (std::int16_t type = 0; type <= 4; ++type) {
        for (const std::int16_t ptDirect : {0, 1}) {
            if (ptDirect == 1 && type < 3) continue;
            SCOPED_TRACE(testing::Message() << "work type " << type << ", Pt entered " << ptDirect);
            test::FillDesign(type);
            Design.PtDirect = ptDirect;
            if (ptDirect == 1) Design.PtInput = "  85.0";
            SetAllRecalc(true);
            test::RunResults();
            DesignData boxes = Design;
            DesignData odd = Design;
            int kind = 0;
            for (const ChainEntry& c : ChainEntries(boxes)) {
                const std::optional<double> value = ReadNumber(c.entry->Value(boxes));
                if (!value) continue;
                c.entry->field(boxes) = BoxText(*value, *c.entry);
                c.entry->field(odd) = OddText(*value, *c.entry, kind++);
            }
            // Worked values a file keeps in a shorter form of the same number.
            for (std::string* worked : {&odd.TotalLengthY, &odd.TotalLengthX, &odd.HorizSpacing,
                                        &odd.TusAllow, &odd.TysAllow})
                if (HoldsNumber(*worked)) *worked = NumStr(NumVal(*worked));
            const std::vector<std::string> expected = PrintedTexts(boxes);
            const std::vector<std::string> printed = PrintedTexts(odd);
            ASSERT_FALSE(expected.empty());
            EXPECT_EQ(printed.size(), expected.size());
            int shown = 0;
            for (std::size_t i = 0; i < printed.size() && i < expected.size() && shown < 8; ++i)
                if (printed[i] != expected[i]) {
                    ADD_FAILURE() << "after    " << (i > 0 ? expected[i - 1] : std::string())
                                  << "\nprinted  " << printed[i] << "\nexpected " << expected[i];
                    ++shown;
                }
        }
    }
}

}  // namespace
}  // namespace talvo::report
