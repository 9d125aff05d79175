// The print command's checks: the rows to report must be chosen (the
// vertical one too when the report has two result sets), the engineer may
// back out of printing OUT results, and the chosen rows are recorded for
// the report pages.
#include "report/printcommand.h"

#include <gtest/gtest.h>

#include "results/rebuild.h"
#include "results/resulttable.h"
#include "shell/globals.h"
#include "support/any_answer.h"
#include "support/filled_design.h"
#include "support/holding_rows.h"
#include "support/judged.h"
#include "support/scripted_messages.h"

namespace talvo {
namespace {

const char* const kChooseRows = "印刷箇所を指定してください。";

TEST(PrintCommand, RowsMustBeChosenAndAreRecorded) {
    struct Case {
        int type;
        std::int16_t sameSection;
        std::int16_t tate, yoko;  // KekkaPrintRow
        bool prints;
        std::int16_t caseTate, caseYoko;
    };
    const Case cases[] = {
        {0, 0, 2, 3, true, 1, 8},    {0, 0, 2, 0, false, -9, -9},  // no horizontal row
        {0, 0, 0, 3, false, -9, -9},                               // two sets, no vertical row
        {0, 1, 0, 3, true, -1, 8},  // one common section: the horizontal row is enough
        {2, 0, 0, 1, true, -1, 6},  // greening work: horizontal beams only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " rows " << c.tate << c.yoko);
        test::FillDesign(static_cast<std::int16_t>(c.type));
        test::GiveSetForces(static_cast<std::int16_t>(c.type));
        Design.SameSection = c.sameSection;
        Design.KekkaPrintRow = {c.tate, c.yoko};
        test::GiveHoldingPrintRows();  // nothing OUT: no question
        Design.AncBarFs = "  1.5";
        Design.AncBarTauS = "26.0";
        Design.AncBarTauSa = "80";
        PrintCaseTate = PrintCaseYoko = -9;
        test::ScriptedMessages messages;
        if (!c.prints) messages.Expect(kChooseRows);
        EXPECT_EQ(PreparePrint(), c.prints);
        EXPECT_TRUE(messages.AllShown());
        EXPECT_EQ(PrintCaseTate, c.caseTate);
        EXPECT_EQ(PrintCaseYoko, c.caseYoko);
    }
}

// An OUT value in a chosen row: the question first; No changes nothing.
TEST(PrintCommand, OutResultsAskFirst) {
    // Answers the results' own question, whatever its text.
    struct Answer : MessageSink {
        MsgResult answer = MsgResult::No;
        int asked = 0;
        MsgResult Show(const MessageRequest&) override {
            ++asked;
            return answer;
        }
    };
    for (MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
        test::FillDesign(0);
        test::GiveSetForces(0);
        Design.SameSection = 0;
        Design.KekkaPrintRow = {1, 1};
        test::GiveHoldingPrintRows();
        Design.KekkaSigmaS[6] = "999.9";  // σs of the horizontal print row over σsa
        PrintCaseTate = PrintCaseYoko = -9;
        Answer sink;
        sink.answer = answer;
        MessageSink* previous = SetMessageSink(&sink);
        const bool printed = PreparePrint();
        SetMessageSink(previous);
        EXPECT_EQ(sink.asked, 1);
        EXPECT_EQ(printed, answer == MsgResult::Yes);
        EXPECT_EQ(PrintCaseYoko, answer == MsgResult::Yes ? 6 : -9);
    }
}

// The print command brings the results up to date itself, as the results
// window does when it is shown, whatever road reached it: an entry changed
// since the results were last worked out (its flags raised) is printed as it
// now is, with the rows chosen kept (a vertical row only while the design
// still has a vertical set); results that are up to date, a count stepped
// by hand among them, are left as they stand.
TEST(PrintCommand, BringsTheResultsUpToDateKeepingTheRowsChosen) {
    struct Case {
        const char* name;
        void (*change)();  // an entry changed on a step, flags raised as it raises them
        std::int16_t tate, caseTate;
    };
    const Case cases[] = {
        {"heavier frame",
         [] {
             Design.FrameGamma = "60.0";
             SetAllRecalc(true);
         },
         2, 1},
        {"one section for both frames",
         [] {
             Design.SameSection = 1;
             RecalcResult = 1;
         },
         0, -1},
        {"nothing changed", [] {}, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::FillDesign(0);
        Design.SameSection = 0;
        SetAllRecalc(true);
        test::RunResults();
        Design.KekkaPrintRow = {2, 3};
        // A count stepped by hand in the horizontal print row.
        Design.KekkaBarCount[8] = "9";
        CellColor(1, ColBarCount, 8) = ColorStepped;
        c.change();
        const bool stale = RecalcResult == 1;
        // What the results window would show of the design as it now is.
        const DesignData changed = Design;
        const auto flags =
            std::array{RecalcKusabi, RecalcLoad, RecalcForce, RecalcAnchorBar, RecalcResult};
        test::RunResults();
        const DesignData expected = Design;
        Design = changed;
        RecalcKusabi = flags[0], RecalcLoad = flags[1], RecalcForce = flags[2],
        RecalcAnchorBar = flags[3], RecalcResult = flags[4];

        test::AnyAnswer yes(true);
        ASSERT_TRUE(PreparePrint());
        EXPECT_EQ(RecalcResult, 0);
        EXPECT_EQ(Design.KekkaPrintRow, (std::array<std::int16_t, 2>{c.tate, 3}));
        EXPECT_EQ(PrintCaseTate, c.caseTate);
        EXPECT_EQ(PrintCaseYoko, 8);
        EXPECT_EQ(Design.TateMmax, expected.TateMmax);
        EXPECT_EQ(Design.YokoMmax, expected.YokoMmax);
        EXPECT_EQ(Design.DesignMmax, expected.DesignMmax);
        EXPECT_EQ(Design.KekkaAs, expected.KekkaAs);
        EXPECT_EQ(Design.KekkaSigmaS, expected.KekkaSigmaS);
        EXPECT_EQ(Design.KekkaBarCount, expected.KekkaBarCount);
        EXPECT_EQ(Design.KekkaBarCount[8] == "9", !stale);
    }
}

}  // namespace
}  // namespace talvo
