// The report tests' own road to a design's reports, with no window: the
// design file read, its results brought up to date by the core, the first
// row of each set chosen for printing and every question before printing
// answered Yes. The hook of TALVO_REPORT_DIR writes what this road draws;
// the tests that hold it to the program's own road draw through it too.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/printcontrol.h"
#include "report/chapters/sequencer.h"
#include "report/printcommand.h"
#include "results/checked_designs.h"
#include "results/rebuild.h"
#include "shell/design.h"
#include "shell/designfile.h"
#include "shell/globals.h"
#include "shell/message.h"
#include "support/any_answer.h"
#include "support/filled_design.h"
#include "support/judged.h"

namespace talvo::test {

// Answers every question Yes (printing results marked OUT included).
class YesToAll : public AnyAnswer {
public:
    YesToAll() : AnyAnswer(true) {}
};

// Made absolute as the tests start: a test before this one may leave the
// current folder elsewhere (a file dialog moves into the folder it chose),
// and the source path may be relative.
inline const std::filesystem::path kHookExamples =
    std::filesystem::absolute(std::filesystem::path(__FILE__).parent_path() / "../../../examples")
        .lexically_normal();

// Reads the design and brings its results up to date as the results window
// does.
inline void OpenDesign(const std::filesystem::path& file) {
    ResetCalcState();
    ASSERT_EQ(ReadDesignFile(file.string(), Design), DesignReadStatus::Ok);
    SetAllRecalc(true);
    test::RunResults();
}

// The first row of each set chosen for printing and the print prepared, as
// the hook prints.
inline void ChooseHookRows() {
    Design.KekkaPrintRow = {1, 1};
    YesToAll yes;
    ASSERT_TRUE(PreparePrint());
}

// Reads the design and brings its results up to date with the first row of
// each set chosen for printing.
inline void OpenForPrinting(const std::filesystem::path& file) {
    OpenDesign(file);
    if (::testing::Test::HasFatalFailure()) return;
    ChooseHookRows();
}

// Draws the short (insFlg 0) or full (1) report of the design as it stands,
// its pages numbered as the program numbers them.
inline void DrawHookReport(PrintControl& control, int insFlg) {
    control.SetFooter(kReportFooter);
    report::MakeChapterReport(Design.WorkType)
        ->DrawReport(control, static_cast<std::int16_t>(insFlg));
}

// The failing copies of the worked designs: each opens a design of
// examples/ and breaks one check beside the results grid, which stays clear.
// A ground anchor with the design load entered on a plate thinner than it
// needs, one whose anchorage length falls below its bond lengths, one on a
// weak tendon and one on a plate narrower than its box-out; a wedge design
// whose main anchor bar is overstressed; a rock bolt shorter than its bond
// length. Each leaves the copy in Design; `failed` names the checks it
// breaks.
struct FailingCopy {
    const char* name;
    void (*make)();
    std::vector<std::string> failed;
};

inline void OpenExample(const char* name) {
    OpenDesign(kHookExamples / (std::string(name) + ".kvd"));
}

inline const std::vector<FailingCopy>& FailingCopies() {
    static const std::vector<FailingCopy> copies = {
        {"anchor-direct-thin-plate",
         [] {
             OpenExample("anchor-direct");
             Design.PlateT = "  6.0";
         },
         {"アンカープレートの検討"}},
        {"anchor-short-anchorage",
         [] {
             OpenExample("anchor");
             Design.AnchorLa = " 1.0";
             test::RunResults();
         },
         {"アンカー長"}},
        {"anchor-weak-tendon",
         [] {
             OpenExample("anchor");
             Design.Tus = "  40.0";
             Design.Tys = "  34.0";
             DeriveTendonAllowables();
         },
         {"テンドンの選定"}},
        {"anchor-narrow-plate",
         [] {
             OpenExample("anchor");
             Design.PlateU = " 130";
             SetAllRecalc(true);
             test::RunResults();
         },
         {"支圧応力度の検討", "アンカープレートの検討"}},
        {"wedge-bar-overstressed",
         [] {
             OpenExample("wedge");
             Design.AncBarTauSa = "   30";
         },
         {"主アンカーの検討"}},
        {"rockbolt-too-short",
         [] {
             OpenExample("rockbolt");
             Design.RockLa = " 0.5";
             test::RunResults();
         },
         {"ロックボルト長"}},
    };
    return copies;
}

}  // namespace talvo::test
