// The print rows and the question before results marked OUT are printed.
#include "results/printrows.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>

#include "results/checked_designs.h"
#include "results/designchecks.h"
#include "results/resulttable.h"
#include "shell/design.h"
#include "support/filled_design.h"
#include "support/holding_rows.h"
#include "support/judged.h"
#include "support/scripted_messages.h"

namespace talvo::test {
namespace {

const char* const kOutQuestion =
    "印刷対象となっている結果にはｏｕｔとなる項目があります。\r印刷しますか？";
const char* const kMissingQuestion = "未入力の項目があります。\r印刷しますか？";
const char* const kMissingAndOutQuestion =
    "未入力の項目があります。\r"
    "印刷対象となっている結果にはｏｕｔとなる項目があります。\r印刷しますか？";

TEST(PrintRows, CompleteWhenEverySetInUseHasARow) {
    struct Case {
        std::int16_t workType, sameSection, vertical, horizontal;
        bool complete;
    };
    const Case cases[] = {
        {0, 0, 0, 0, false}, {0, 0, 1, 0, false}, {0, 0, 0, 2, false}, {0, 0, 1, 2, true},
        {4, 1, 0, 3, true},  {2, 0, 0, 3, true},  {2, 0, 0, 0, false}, {2, 1, 4, 0, false},
    };
    for (const Case& c : cases) {
        ResetCalcState();
        Design.WorkType = c.workType;
        Design.SameSection = c.sameSection;
        Design.KekkaPrintRow = {c.vertical, c.horizontal};
        EXPECT_EQ(PrintRowsComplete(), c.complete)
            << c.workType << " " << c.sameSection << " " << c.vertical << " " << c.horizontal;
    }
    Design.KekkaPrintRow = {3, 6};
    EXPECT_EQ(PrintTableRow(0), 2);
    EXPECT_EQ(PrintTableRow(1), 11);
    Design.KekkaPrintRow = {0, 7};
    EXPECT_EQ(PrintTableRow(0), -1);
    EXPECT_EQ(PrintTableRow(1), -1);
}

// The print rows' checks (rowchecks.h), on rows that hold every check until
// a case changes one value: a check that fails asks, unless stirrups or the
// stirrup settings answer it; a check that could not be made asks whichever
// it is; a value at its limit holds.
TEST(InsAkaCheck, AsksForAPrintRowCheckThatFailsOrWasNotMade) {
    struct Case {
        const char* name;
        std::int16_t sameSection, shownSet;
        std::size_t row;
        std::function<void(DesignData&, std::size_t)> change;
        bool asks;
    };
    const auto stirrups = [](DesignData& d, std::size_t k, const char* pitch, const char* req) {
        d.KekkaStirrupBar[k] = 1;
        d.KekkaStirrupCount[k] = " 2";
        d.KekkaStirrupPitch[k] = pitch;
        d.KekkaStirrupPitchReq[k] = req;
    };
    // Print rows: row 2 of the vertical set (table row 1), row 4 of the
    // horizontal one (table row 9). Required area 100 mm², σsa 160, σca
    // 6.0, τca 0.33, τoa 0.8 (the filled design's); minimum spacing 100.
    const Case cases[] = {
        {"holds", 0, 0, 1, [](DesignData&, std::size_t) {}, false},
        {"count over the fit", 0, 0, 1,
         [](DesignData& d, std::size_t k) { d.KekkaBarCount[k] = "2"; }, true},
        {"no bar", 0, 0, 1, [](DesignData& d, std::size_t k) { d.KekkaBarCount[k] = "0"; }, true},
        {"As short", 0, 0, 1, [](DesignData& d, std::size_t k) { d.KekkaAs[k] = "99.9"; }, true},
        {"As at the required area", 0, 0, 1,
         [](DesignData& d, std::size_t k) { d.KekkaAs[k] = "100.0"; }, false},
        {"σs over", 0, 0, 1, [](DesignData& d, std::size_t k) { d.KekkaSigmaS[k] = "160.1"; },
         true},
        {"σs at σsa", 0, 0, 1, [](DesignData& d, std::size_t k) { d.KekkaSigmaS[k] = "160.0"; },
         false},
        {"σs not worked out", 0, 0, 1, [](DesignData& d, std::size_t k) { d.KekkaSigmaS[k] = ""; },
         true},
        {"σc over", 0, 0, 1, [](DesignData& d, std::size_t k) { d.KekkaSigmaC[k] = "6.01"; }, true},
        {"σc at σca", 0, 0, 1, [](DesignData& d, std::size_t k) { d.KekkaSigmaC[k] = "6.00"; },
         false},
        {"σc not worked out", 0, 0, 1,
         [](DesignData& d, std::size_t k) { d.KekkaSigmaC[k] = "Err"; }, true},
        {"τo over", 0, 0, 1, [](DesignData& d, std::size_t k) { d.KekkaTauO[k] = "0.81"; }, true},
        {"τo at τoa", 0, 0, 1, [](DesignData& d, std::size_t k) { d.KekkaTauO[k] = "0.80"; },
         false},
        {"τo not worked out", 0, 0, 1, [](DesignData& d, std::size_t k) { d.KekkaTauO[k] = ""; },
         true},
        {"τc over: stirrups answer it", 0, 0, 1,
         [](DesignData& d, std::size_t k) { d.KekkaTauC[k] = "0.331"; }, false},
        {"τc not worked out", 0, 0, 1, [](DesignData& d, std::size_t k) { d.KekkaTauC[k] = " "; },
         true},
        {"adopted spacing below the minimum", 0, 0, 1,
         [&](DesignData& d, std::size_t k) { stirrups(d, k, "99", "99"); }, true},
        {"adopted spacing Err", 0, 0, 1,
         [&](DesignData& d, std::size_t k) { stirrups(d, k, "Err", "Err"); }, true},
        {"required spacing above the cap", 0, 0, 1,
         [&](DesignData& d, std::size_t k) { stirrups(d, k, "100", "***"); }, false},
        {"a row not printed", 0, 0, 2, [](DesignData& d, std::size_t k) { d.KekkaSigmaS[k] = ""; },
         false},
        // Whichever set is shown, both print rows count.
        {"other set's row, vertical shown", 0, 0, 9,
         [](DesignData& d, std::size_t k) { d.KekkaSigmaS[k] = "160.1"; }, true},
        {"other set's row, horizontal shown", 0, 1, 1,
         [](DesignData& d, std::size_t k) { d.KekkaSigmaS[k] = "160.1"; }, true},
        // With one section only the horizontal set is printed.
        {"one section, vertical row", 1, 1, 1,
         [](DesignData& d, std::size_t k) { d.KekkaSigmaS[k] = ""; }, false},
        {"one section, horizontal row", 1, 1, 9,
         [](DesignData& d, std::size_t k) { d.KekkaSigmaS[k] = ""; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every entry given and a main anchor bar that passes: only the grid
        // can ask here.
        FillDesign(0);
        Design.AncBarFs = "  1.5";
        Design.AncBarTauS = "26.0";
        Design.AncBarTauSa = "80";
        GiveSetForces(0);
        Design.SameSection = c.sameSection;
        Design.KekkaTab = c.shownSet;
        Design.KekkaPrintRow = {2, 4};
        GiveHoldingPrintRows();
        Design.RequiredAs = {100, 100};
        Design.DesignAsReq = 100;
        ASSERT_EQ(Design.SigmaSa, "160");
        ASSERT_EQ(Design.SigmaCa, " 6.0");
        ASSERT_EQ(Design.TauOa, "0.80");
        c.change(Design, c.row);
        const Judgement judged = JudgeDesign(Design);
        EXPECT_EQ(PrintRowsHoldOut(judged), c.asks);

        ScriptedMessages messages;
        if (c.asks) {
            messages.Expect(kOutQuestion, MsgButtons::YesNo, MsgIcon::Exclamation, MsgResult::No);
        }
        EXPECT_EQ(Ins_Aka_Check(judged), c.asks ? -1 : 0);
        if (c.asks) {
            // Enter answers No: the report is not built.
            ASSERT_EQ(messages.Shown().size(), 1u);
            EXPECT_EQ(messages.Shown()[0].defaultButton, 1);
            EXPECT_EQ(messages.Shown()[0].title, "Talvo-SI");
        }
    }
}

// The checks beside the grid ask too, in both reports alike: a design whose
// print rows hold nothing red is asked about once one of them fails.
TEST(InsAkaCheck, AsksForAFailedCheckOfTheAnchorsPlateOrMainAnchorBar) {
    struct Case {
        const char* name;
        std::int16_t workType;
        std::function<void(DesignData&)> change;
        const char* question;  // null: nothing is asked
    };
    const auto none = [](DesignData&) {};
    const char* const no = nullptr;
    const char* const out = kOutQuestion;
    const Case cases[] = {
        {"frame: every check holds", 0, none, no},
        {"frame: τs over τsa", 0, [](DesignData& d) { d.AncBarTauSa = "   25"; }, out},
        {"frame: τs of no Fs", 1, [](DesignData& d) { d.AncBarTauS = ""; }, out},
        {"greening: τs over τsa", 2, [](DesignData& d) { d.AncBarTauS = "80.1"; }, out},
        {"rock bolt: every check holds", 3, none, no},
        {"rock bolt: shear", 3, [](DesignData& d) { d.RockTau = "80.1"; }, out},
        {"rock bolt: tension", 3, [](DesignData& d) { d.RockSigma = "160.1"; }, out},
        {"rock bolt: La under La1", 3, [](DesignData& d) { d.RockLa = " 1.8"; }, out},
        // A required entry never entered is named; the check resting on it
        // was never made, and the question, like the line, names no ｏｕｔ.
        {"rock bolt: no La", 3, [](DesignData& d) { d.RockLa = ""; }, kMissingQuestion},
        // A check that does not rest on the missing entry still fails.
        {"frame: no ΔFs, τs over τsa", 0,
         [](DesignData& d) {
             d.DeltaFs = "";
             d.AncBarTauSa = "   25";
         },
         kMissingAndOutQuestion},
        // With Pt entered the bolt steel and its lengths are not designed.
        {"rock bolt, Pt entered: La under La1", 3,
         [](DesignData& d) {
             d.PtDirect = 1;
             d.PtInput = d.Pt;
             d.RockLa = " 1.8";
         },
         no},
        {"anchor: every check holds", 4, none, no},
        {"anchor: tensile load", 4, [](DesignData& d) { d.TusAllow = "  29.40"; }, out},
        {"anchor: yield load", 4, [](DesignData& d) { d.TysAllow = "  29.40"; }, out},
        {"anchor: La under La2", 4, [](DesignData& d) { d.BondLa2Up = "3.1"; }, out},
        {"anchor: bearing", 4, [](DesignData& d) { d.SigmaB = "5.31"; }, out},
        {"anchor: bearing not computed", 4, [](DesignData& d) { d.SigmaB = ""; }, out},
        {"anchor: plate thinner", 4, [](DesignData& d) { d.PlateT = " 8"; }, out},
        {"anchor: plate as required", 4,
         [](DesignData& d) {
             d.PlateTReq = "9.0";
             d.PlateT = " 9";
         },
         no},
        // The adopted thickness is an entry: one not given is named, and the
        // check that compares with it is not made.
        {"anchor: no plate thickness", 4, [](DesignData& d) { d.PlateT = ""; }, kMissingQuestion},
        {"anchor, Pt entered: tendon and La not designed", 4,
         [](DesignData& d) {
             d.PtDirect = 1;
             d.PtInput = d.Pt;
             d.TusAllow = "";
             d.BondLa2Up = "3.1";
         },
         no},
        // An entry never entered asks, naming what is missing.
        {"frame: no ΔFs", 0, [](DesignData& d) { d.DeltaFs = ""; }, kMissingQuestion},
        {"anchor: no σck", 4, [](DesignData& d) { d.SigmaCk = " "; }, kMissingQuestion},
        {"anchor, Pt entered: no Pt", 4,
         [](DesignData& d) {
             d.PtDirect = 1;
             d.PtInput = "";
         },
         kMissingQuestion},
        {"anchor, Pt entered: plate thinner", 4,
         [](DesignData& d) {
             d.PtDirect = 1;
             d.PtInput = d.Pt;
             d.PlateT = " 8";
         },
         out},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PassingDesign(c.workType);
        Design.KekkaPrintRow = {1, 1};
        GiveHoldingPrintRows();
        c.change(Design);
        ASSERT_FALSE(PrintRowsHoldOut(JudgeDesign(Design)));
        const bool asks = c.question != nullptr;
        EXPECT_EQ(!FailedChecksLine(test::Judged()).empty(), asks);
        ScriptedMessages messages;
        if (asks)
            messages.Expect(c.question, MsgButtons::YesNo, MsgIcon::Exclamation, MsgResult::No);
        EXPECT_EQ(Ins_Aka_Check(test::Judged()), asks ? -1 : 0);
        EXPECT_TRUE(messages.AllShown());
        if (asks) {
            ASSERT_EQ(messages.Shown().size(), 1u);
            EXPECT_EQ(messages.Shown()[0].defaultButton, 1);
        }
    }
}

TEST(InsAkaCheck, YesPrints) {
    PassingDesign(2);
    Design.KekkaPrintRow = {0, 1};
    GiveHoldingPrintRows();
    Design.KekkaSigmaS[6] = "";
    ScriptedMessages messages;
    messages.Expect(kOutQuestion, MsgButtons::YesNo, MsgIcon::Exclamation, MsgResult::Yes);
    EXPECT_EQ(Ins_Aka_Check(test::Judged()), 0);
}

// What the entries lack is said first, in the order missing, out of range;
// the OUT of the results follows it where there is one, then the question.
TEST(InsAkaCheck, SaysFirstWhatTheEntriesLack) {
    struct Case {
        const char* name;
        std::function<void(DesignData&)> change;
        bool redRow;
        const char* question;
    };
    const auto noTus = [](DesignData& d) { d.Tus = ""; };
    const auto yieldAbove = [](DesignData& d) {
        d.Tus = "   400";
        d.Tys = "   500";
    };
    const Case cases[] = {
        {"missing", noTus, false, "未入力の項目があります。\r印刷しますか？"},
        {"out of range", yieldAbove, false, "範囲外の項目があります。\r印刷しますか？"},
        {"not a number is missing", [](DesignData& d) { d.FrameGamma = "."; }, false,
         "未入力の項目があります。\r印刷しますか？"},
        {"both",
         [](DesignData& d) {
             d.SigmaCk = "";
             d.Tus = "  50.6";
         },
         false, "未入力の項目と範囲外の項目があります。\r印刷しますか？"},
        {"both and a red print row",
         [](DesignData& d) {
             d.SigmaCk = "";
             d.Tus = "  50.6";
         },
         true,
         "未入力の項目と範囲外の項目があります。\r"
         "印刷対象となっている結果にはｏｕｔとなる項目があります。\r印刷しますか？"},
        {"out of range and a red print row", yieldAbove, true,
         "範囲外の項目があります。\r"
         "印刷対象となっている結果にはｏｕｔとなる項目があります。\r印刷しますか？"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PassingDesign(4);
        Design.KekkaPrintRow = {1, 1};
        GiveHoldingPrintRows();
        c.change(Design);
        if (c.redRow) Design.KekkaSigmaS[6] = "999.9";
        ScriptedMessages messages;
        messages.Expect(c.question, MsgButtons::YesNo, MsgIcon::Exclamation, MsgResult::No);
        EXPECT_EQ(Ins_Aka_Check(test::Judged()), -1);
        EXPECT_TRUE(messages.AllShown());
    }
}

}  // namespace
}  // namespace talvo::test
