// The worked designs in examples/: one per work type beside the sample, each
// one an engineer would call sound. With TALVO_WRITE_EXAMPLES set, the files
// are written anew from the designs below. Every run reads each
// examples/*.kvd back and brings its results up to date without a message;
// opened in the program and taken to its results, each holds every check:
// no value over its limit in the results window, no failing anchorage
// check, nothing marked in either report.
#include <gtest/gtest.h>

#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/grid.h"
#include "platform/tabstrip.h"
#include "report/chapters/sequencer.h"
#include "report/engine/recorder.h"
#include "report/printcommand.h"
#include "results/designchecks.h"
#include "results/rebuild.h"
#include "results/resulttable.h"
#include "results/windows/NNkekka.h"
#include "shell/designfile.h"
#include "shell/globals.h"
#include "shell/numtext.h"
#include "shell/tables.h"
#include "shell/windows/shell_fixture.h"
#include "steps/framelayout.h"
#include "steps/gradient.h"
#include "steps/groundanchor.h"
#include "steps/loadconditions.h"
#include "steps/plate.h"
#include "support/filled_design.h"
#include "support/judged.h"
#include "support/qt/shots.h"
#include "support/scripted_messages.h"

namespace talvo {
namespace {

namespace fs = std::filesystem;

// Made absolute as the tests start: the window tests' fixture moves into a
// temporary folder, and the source path may be relative.
const fs::path kExamplesFolder =
    fs::absolute(fs::path(__FILE__).parent_path() / "../../../examples").lexically_normal();

const fs::path& ExamplesFolder() {
    return kExamplesFolder;
}

// ---- The designs ----
//
// Each is entered as an engineer would: a standard section, spans of 2.0 m
// with overhangs of 0.5 m, materials and allowable stresses picked from the
// catalogues, and what each step derives from its inputs.

// A frame of one section in both directions (width × height, effective
// height, mm) with n_y spans down the slope and n_x across, its shear
// checked at half the beam width from the support.
void SetFrame(DesignData& d, const char* b, const char* h, const char* depth, const char* ny,
              const char* nx) {
    d.SectionBx = d.SectionBy = FormatNum(b, 4, 0);
    d.SectionHx = d.SectionHy = FormatNum(h, 4, 0);
    d.SectionDx = d.SectionDy = FormatNum(depth, 4, 0);
    d.SameSection = 1;
    d.SpanCountY = FormatNum(ny, 2, 0);
    d.SpanCountX = FormatNum(nx, 2, 0);
    d.SpanY = d.SpanX = " 2.000";
    d.OverhangUpper = d.OverhangLower = d.OverhangLeft = d.OverhangRight = " 0.500";
    d.TotalLengthY = WorkedTotalY(d);
    d.TotalLengthX = WorkedTotalX(d);
    d.ShearXMode[static_cast<std::size_t>(d.WorkType)] = 1;
}

// The slope 1 : n, with its angle and its height over the frame's length as
// the gradient step derives them.
void SetSlope(DesignData& d, const char* n) {
    d.SlopeInputMode = 1;
    d.SlopeN = n;
    d.SlopeAngle = SlopeAngleOfRatio(n, Pi);
    d.SlopeHeight = SlopeHeight(d.TotalLengthY, d.SlopeAngle);
}

// Reinforced concrete with 100 mm of thick-layer base material between the
// beams, no snow.
void SetWeights(DesignData& d) {
    d.FrameMaterial = "コンクリート＋鉄筋";
    d.FrameGamma = "24.5";
    d.InfillName = "厚層基材";
    d.InfillThick = " 100";
    d.InfillGamma = "14.0";
    d.UseInfill = 1;
    d.UseSnow = 0;
}

void SetMovingSoil(DesignData& d) {
    d.SoilName = "土砂";
    d.SoilGamma = "18.0";
}

// Design strength and allowable stresses as the catalogue's row gives them.
void SetConcrete(DesignData& d, std::size_t standard, std::size_t row) {
    const StressSet& s = AllowableStressTable[standard][row];
    d.SigmaCk = s.SigmaCk;
    d.SigmaCa = s.SigmaCa;
    d.TauCa = s.TauCa;
    d.TauOa = s.TauOa;
    d.SigmaSa = s.SigmaSa;
    d.ShearStressMode = 1;
}

// The main anchor bar of a frame without anchors, of SD 295, with a design
// safety factor of 1.5.
void SetAnchorBar(DesignData& d, std::int16_t bar) {
    d.AncBarIndex = bar;
    d.AncBarFs = "1.5";
    d.AncBarTauSa = SteelStressTable[0].TauSa;
}

// One bolt or anchor at every crossing of the beams, in as many rows as
// there are anchors down the slope, against a slip surface of 30° in a
// surface layer of φ = 30°, restraining by both tightening and holding.
void SetAnchorsAndRestraint(DesignData& d, const char* pr, const char* installAngle) {
    d.AllGridPoints = 1;
    ApplyGridRule(d);
    SetMovingSoil(d);
    d.PlanFs = "1.20";
    d.Pr = FormatNum(pr, 4, 1);
    d.SlipAngle = "30.0";
    d.RowCount = d.AnchorCountY;
    d.InstallAngle = installAngle;
    d.FrictionInputMode = 0;
    d.FrictionAngle = "30.0";
    d.TanPhi = TanPhiOfAngle(d.FrictionAngle);
    d.RestraintMode = 2;
    d.UsePlanFs = 0;
    d.Staggered = 0;
    d.HorizSpacing = HorizontalSpacing(d.PitchX, false);
}

// A permanent ground anchor of PC strand in a 135 mm hole, bonded 4.0 m in
// ground of τ = 0.50 N/mm² and free for 6.0 m, under a 250 mm plate.
void SetGroundAnchor(DesignData& d, const char* standard, const char* tus, const char* tys,
                     const char* ds, const char* plateT) {
    d.TendonName = "PC鋼より線";
    d.TendonStandard = standard;
    d.Tus = FormatNum(tus, 6, 1);
    d.Tys = FormatNum(tys, 6, 1);
    d.AnchorKind = 1;
    d.AnchorDs = ds;
    d.AnchorDa = "135";
    d.AnchorTauG = "0.50";
    d.AnchorTauB = "0.80";
    d.AnchorFs = PullOutSafetyTable[1][1].Value;
    d.AnchorLa = " 4.0";
    d.AnchorLf = " 6.0";
    d.PlateU = " 250";
    d.PlateSigma = PlateStressTable[0].Value;
    d.PlateT = plateT;
}

// A wedge failure at the shoulder of a cut slope, 1:1.0, held by a
// 300 × 300 frame.
void Wedge(DesignData& d) {
    SetFrame(d, "300", "300", "235", "4", "5");
    SetSlope(d, "1.00");
    SetWeights(d);
    SetMovingSoil(d);
    d.KusabiInputMode = 0;
    d.KusabiL1 = "  5.000";
    d.KusabiL2 = "  2.000";
    d.DeltaFs = "0.20";
    SetConcrete(d, 0, 0);
    SetAnchorBar(d, 4);
}

// A circular-arc failure in the middle of a fill slope, 1:1.5, held by a
// 300 × 300 frame.
void Arc(DesignData& d) {
    SetFrame(d, "300", "300", "235", "5", "4");
    SetSlope(d, "1.50");
    SetWeights(d);
    SetMovingSoil(d);
    d.EnkoL1 = "  5.000";
    d.EnkoL2 = "  1.000";
    d.EnkoL3 = "  2.000";
    d.DeltaFs = "0.10";
    SetConcrete(d, 0, 0);
    SetAnchorBar(d, 4);
}

// The 200 × 200 horizontal beams of a greening foundation on a 1:1.2 slope
// under 0.5 m of snow.
void Greening(DesignData& d) {
    SetFrame(d, "200", "200", "145", "4", "5");
    SetSlope(d, "1.20");
    SetWeights(d);
    d.SnowDepth = "0.50";
    d.SnowGamma = " 3.5";
    d.UseSnow = 1;
    SetConcrete(d, 0, 0);
    SetAnchorBar(d, 3);
}

// Rock bolts D29 of SD 295 in weathered rock, 2.0 m bonded below a slip
// surface 2.0 m deep, under a 300 × 300 frame on a 1:0.8 cut. The restraint
// of 115 kN/m gives the frame a design moment of 5.21 kN·m, whose required
// area (144.0 mm²) is above 0.2 % of b·d (141 mm²): no bar size passes with
// less. The bolt's τ is then 73.4 N/mm² under τsa 80, which a D25 would not
// keep.
void RockBolt(DesignData& d) {
    SetFrame(d, "300", "300", "235", "4", "4");
    SetSlope(d, "0.80");
    SetWeights(d);
    SetAnchorsAndRestraint(d, "115.0", "15.0");
    SetConcrete(d, 2, 0);
    d.RockTauSa = SteelStressTable[0].TauSa;
    d.RockSigmaSa = SteelStressTable[0].SigmaSa;
    d.RockBarIndex = 6;
    d.RockDa = " 65";
    d.RockTauG = "0.40";
    d.RockTauB = "1.60";
    d.RockFs = PullOutSafetyTable[0][0].Value;
    d.RockLa = " 2.0";
    d.RockLf = " 2.0";
}

// Ground anchors of three 12.7 mm strands under a 500 × 500 frame against a
// landslide: Pt 212.4 kN on a grid of 2.0 m. Its design moment of 26.22 kN·m
// asks 415.3 mm², between 0.2 % of b·d (410 mm²) and the six D10 that fit
// around the 150 mm box-out (428.0 mm²), so that every bar size of the
// results, D10 included, is laid at 0.2 % or more.
void Anchor(DesignData& d) {
    SetFrame(d, "500", "500", "410", "4", "4");
    SetSlope(d, "1.00");
    SetWeights(d);
    SetAnchorsAndRestraint(d, "550.0", "25.0");
    SetConcrete(d, 2, 2);
    SetGroundAnchor(d, "SWPR7BL 1S12.7×3本", "549.0", "468.0", "27.4", "28.0");
}

// Ground anchors of one 15.2 mm strand under a 400 × 400 frame, the design
// load of 100 kN given by the landslide study (the restraint steps are
// skipped). Its design moment of 12.35 kN·m asks 258.7 mm², between 0.2 % of
// b·d (248 mm²) and the four D10 that fit around the box-out (285.3 mm²).
void AnchorDirect(DesignData& d) {
    SetFrame(d, "400", "400", "310", "4", "4");
    SetSlope(d, "1.00");
    SetWeights(d);
    d.AllGridPoints = 1;
    ApplyGridRule(d);
    d.PtDirect = 1;
    d.PtInput = " 100.0";
    SetConcrete(d, 2, 2);
    SetGroundAnchor(d, "SWPR7BL 1S15.2", "261.0", "222.0", "15.2", "19.0");
}

struct Example {
    const char* name;
    std::int16_t workType;
    void (*fill)(DesignData&);
    const char* district;
    const char* line;
};

const Example kExamples[] = {
    {"wedge", 0, Wedge, "北沢地区 切土のり面", "町道１号線 No.12+5.0"},
    {"arc", 1, Arc, "南台地区 盛土のり面", "県道３号線 No.40"},
    {"greening", 2, Greening, "東山地区 緑化のり面", "林道東山線 No.7"},
    {"rockbolt", 3, RockBolt, "西谷地区 岩盤のり面", "国道８号線 No.105+10.0"},
    {"anchor", 4, Anchor, "中川地区 地すべり対策", "市道中川線 No.22"},
    {"anchor-direct", 4, AnchorDirect, "中川地区 地すべり対策（荷重直接入力）", "市道中川線 No.24"},
};

// The work type each file name stands for.
std::map<std::string, std::int16_t> NamedTypes() {
    std::map<std::string, std::int16_t> types{{"sample", 0}};
    for (const Example& e : kExamples) types[e.name] = e.workType;
    return types;
}

std::vector<fs::path> ExampleFiles() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(ExamplesFolder()))
        if (entry.path().extension() == ".kvd") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST(Examples, WrittenFromTheDesignsWhenAsked) {
    const char* write = std::getenv("TALVO_WRITE_EXAMPLES");
    if (!write || !*write) GTEST_SKIP() << "TALVO_WRITE_EXAMPLES not set";
    for (const Example& e : kExamples) {
        SCOPED_TRACE(e.name);
        test::ResetCalcState();
        Design.WorkType = e.workType;
        Design.DistrictName = e.district;
        Design.LineName = e.line;
        e.fill(Design);
        // Stored as the program saves a design: every value its file keeps
        // beside the entries (the wedge's height and angle, the main anchor
        // bar's shear stress, the tendon's allowable loads, the anchor loads,
        // the bolt's or anchor's whole length) worked out by the core.
        SetAllRecalc(true);
        WorkOutDesign();
        const fs::path path = ExamplesFolder() / (std::string(e.name) + ".kvd");
        const DesignWriteResult r = WriteDesignFile(path.string(), Design);
        EXPECT_TRUE(r.ok) << r.error;
    }
}

// Opens a design as the program does and walks to the results: every flag
// raised by the reading, then the results window's recalculation and
// rebuild, with no message on the way.
void OpenAndWalkToResults(const fs::path& file) {
    test::ResetCalcState();
    ASSERT_EQ(ReadDesignFile(file.string(), Design), DesignReadStatus::Ok);
    test::ScriptedMessages messages;
    SetAllRecalc(true);
    test::RunResults();
    EXPECT_TRUE(messages.Shown().empty());
}

TEST(Examples, EveryDesignFileReadsBackAndItsResultsComeUpToDate) {
    const auto types = NamedTypes();
    const auto files = ExampleFiles();
    ASSERT_FALSE(files.empty());
    for (const auto& [name, type] : types)
        EXPECT_TRUE(fs::exists(ExamplesFolder() / (name + ".kvd"))) << name;

    for (const fs::path& file : files) {
        const std::string name = file.stem().string();
        SCOPED_TRACE(name);
        OpenAndWalkToResults(file);
        if (HasFatalFailure()) return;
        if (const auto it = types.find(name); it != types.end())
            EXPECT_EQ(Design.WorkType, it->second);
        else
            EXPECT_TRUE(Design.WorkType >= 0 && Design.WorkType <= 4) << Design.WorkType;
        EXPECT_FALSE(Design.DistrictName.empty());
        if (Design.WorkType >= 3) {
            EXPECT_FALSE(Design.Pt.empty());
            if (Design.PtDirect != 0) {
                EXPECT_EQ(Design.Pt, Design.PtInput);
            }
        }
    }
}

// Every check of the anchorage that the work type has: computed, and holding.
void ExpectAnchorageHolds() {
    // The checks the report and the question before printing go by, then each
    // one of the table as the steps show it, so a failure names the value.
    EXPECT_EQ(FailedChecksLine(test::Judged()), "");
    const DesignData& d = Design;
    const Judgement judged = JudgeDesign(d);
    switch (d.WorkType) {
        case 0:
        case 1:
        case 2:
            EXPECT_TRUE(AnchorBarHolds(judged))
                << "main anchor bar τs " << d.AncBarTauS << " against τsa " << d.AncBarTauSa;
            break;
        case 3:
            EXPECT_TRUE(RockShearHolds(judged))
                << "bolt τ " << d.RockTau << " against " << d.RockTauSa;
            EXPECT_TRUE(RockTensileHolds(judged))
                << "bolt σ " << d.RockSigma << " against " << d.RockSigmaSa;
            EXPECT_FALSE(d.RockLa.empty());
            EXPECT_TRUE(JudgeAnchorage(judged).holds)
                << "La " << d.RockLa << " against " << d.BondLa1Up << ", " << d.BondLa2Up;
            break;
        case 4: {
            EXPECT_TRUE(TendonTensileHolds(judged))
                << "tendon " << d.TusAllow << " against Pt " << d.Pt;
            EXPECT_TRUE(TendonYieldHolds(judged))
                << "tendon " << d.TysAllow << " against Pt " << d.Pt;
            EXPECT_FALSE(d.AnchorLa.empty());
            EXPECT_EQ(JudgeAnchorLa(d.AnchorLa, JudgeAnchorage(judged).holds), LengthVerdict::Ok)
                << "La " << d.AnchorLa << " against " << d.BondLa1Up << ", " << d.BondLa2Up;
            EXPECT_FALSE(d.AnchorLf.empty());
            EXPECT_EQ(JudgeAnchorLf(d.AnchorLf), LengthVerdict::Ok) << "Lf " << d.AnchorLf;
            EXPECT_TRUE(BearingHolds(judged)) << "σb " << d.SigmaB << " against σba " << d.SigmaBa;
            EXPECT_EQ(JudgePlateWidth(d.PlateU, d.BoxOutD, d.SiatuFrameB), PlateWidthFault::None);
            EXPECT_FALSE(d.PlateTReq.empty() || d.PlateT.empty());
            EXPECT_TRUE(PlateThickEnough(judged)) << "t " << d.PlateT << " against " << d.PlateTReq;
            break;
        }
        default:
            ADD_FAILURE() << "work type " << d.WorkType;
    }
}

// The least main reinforcement a reviewer asks of a beam: the bars a report
// adopts ("を N 本使用する") carry at least 0.2 % of b·d of their section.
constexpr double kLeastSteelRatio = 0.002;

// The bar arrangements the reports adopt, the print rows of the sets they
// print (the shared set alone when both frames share one section), each
// against the width and effective height of its frame.
void ExpectLeastReinforcement() {
    const DesignData& d = Design;
    struct Printed {
        int set, row;
        const std::string &b, &depth;
    };
    std::vector<Printed> printed;
    if (!SingleSetMode()) printed.push_back({0, PrintCaseTate, d.SectionBy, d.SectionDy});
    printed.push_back({1, PrintCaseYoko, d.SectionBx, d.SectionDx});
    for (const Printed& p : printed) {
        const auto k = static_cast<std::size_t>(p.row);
        ASSERT_TRUE(ValidResultRow(p.set, p.row)) << p.row;
        const double area = NumVal(d.KekkaAs[k]);
        const double section = NumVal(p.b) * NumVal(p.depth);
        ASSERT_GT(section, 0);
        EXPECT_GE(area / section, kLeastSteelRatio)
            << "set " << p.set << ": " << d.KekkaBarCount[k] << " × bar " << d.KekkaBar[k]
            << ", As " << d.KekkaAs[k] << " in " << p.b << " × " << p.depth;
    }
}

// Both reports with print row `row` of every set: asked nothing before
// printing, nothing on any page printed red or marked OUT or "Err", and the
// bars they adopt no less than the least reinforcement.
void ExpectReportsClean(std::int16_t row) {
    SCOPED_TRACE(testing::Message() << "print row " << row);
    Design.KekkaPrintRow = {row, row};
    {
        test::ScriptedMessages noQuestion;
        if (!PreparePrint()) {
            ADD_FAILURE() << "the print command stopped";
            return;
        }
    }
    ExpectLeastReinforcement();
    for (const std::int16_t insFlg : {0, 1}) {
        report::RecordingOutput out;
        report::MakeChapterReport(Design.WorkType)->DrawReport(out, insFlg);
        const auto& pages = out.Document().pages;
        for (std::size_t page = 0; page < pages.size(); ++page) {
            for (const report::DrawOp& op : pages[page].ops) {
                const auto* text = std::get_if<report::TextOp>(&op);
                if (!text) continue;
                const bool marked = text->text.find("ＯＵＴ") != std::string::npos ||
                                    text->text.find("OUT") != std::string::npos ||
                                    text->text.find("Err") != std::string::npos ||
                                    text->text.find("err") != std::string::npos;
                EXPECT_FALSE(marked || text->color == static_cast<std::uint32_t>(ColorOut))
                    << (insFlg ? "full" : "short") << " report, page " << page + 1 << ": '"
                    << text->text << "' colour " << text->color;
            }
        }
    }
}

void Settle() {
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Every row the results window shows holds: checked with at least one bar,
// no cell over its limit. The required stirrup spacing (column 11) counts on
// rows that need stirrups only, and such a row already shows its τc over τca.
// The first row, the D10 row each report prints after an open, carries at
// least two bars: a worked design is not one bar short of a real beam.
void ExpectShownRowsHold(const NNkekka* w) {
    const Grid* grid = w->sprResult1[0];
    for (int row = 1; row <= kRowsPerSet; ++row) {
        SCOPED_TRACE(testing::Message() << "grid row " << row);
        EXPECT_GE(NumVal(grid->TextAt(ColBarCount, row).toStdString()), row == 1 ? 2 : 1);
        for (int column = ColBar; column < ColPitchReq; ++column)
            EXPECT_NE(grid->ForeColorAt(column, row), ColorOut)
                << "column " << column << " '" << grid->TextAt(column, row).toStdString() << "'";
    }
}

class ExamplesOnScreen : public test::ShellTest {
protected:
    // The built-in standard tables, as a start-up without a settings file
    // installs them.
    void SetUp() override {
        ShellTest::SetUp();
        InitAllTables();
    }
    // The design opened through the open tool and taken straight to its
    // results with the start screen's results button.
    NNkekka* OpenAndShowResults(const fs::path& file) {
        Open();
        dialogs.Expect(1, file.string());
        Click("ID_ファイルを開く");
        QTest::mouseClick(Select()->cmdResult, Qt::LeftButton);
        Settle();
        return qobject_cast<NNkekka*>(main->Steps()->ResultsWindow());
    }
};

TEST_F(ExamplesOnScreen, EveryDesignHoldsInTheResultsAndInBothReports) {
    const auto files = ExampleFiles();
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        const std::string name = file.stem().string();
        SCOPED_TRACE(name);
        NNkekka* w = OpenAndShowResults(file);
        ASSERT_NE(w, nullptr);
        ExpectShownRowsHold(w);
        if (!SingleSetMode()) {
            QTest::mouseClick(w->SSTab1, Qt::LeftButton, {}, w->SSTab1->tabRect(1).center());
            Settle();
            ExpectShownRowsHold(w);
        }
        test::SaveShotIfAsked(w->SubWindow(), QString::fromStdString("results-" + name));
        ExpectAnchorageHolds();
        for (std::int16_t row = 1; row <= kRowsPerSet; ++row) ExpectReportsClean(row);
        main.reset();
        Settle();
    }
}

}  // namespace
}  // namespace talvo
