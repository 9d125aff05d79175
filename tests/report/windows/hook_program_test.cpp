// The report tests' road prints what the program prints. Each design, a file
// of examples/, a failing copy of one or a file as an older or another
// program may have stored it, has its short and full report drawn by the
// core-only road of the report tests (report_hook.h) and by the program:
// the file opened through the open command and taken to the results with
// 結果画面, and again walked from its first step with 次画面へ; there the
// first row of each set is ticked by mouse and each report printed with its
// button, the program's own print command showing each in its preview. The
// pages must agree line for line: every text with its place, font and
// colour, every line, box and picture, and the footer of each page.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/grid.h"
#include "platform/printcontrol.h"
#include "platform/tabstrip.h"
#include "report/chapters/sequencer.h"
#include "report/failing_designs.h"
#include "report/printcommand.h"
#include "report/windows/PrintCommand.h"
#include "report/windows/program_print.h"
#include "report/windows/report_hook.h"
#include "results/printrows.h"
#include "results/resulttable.h"
#include "results/windows/NNkekka.h"
#include "results/windows/results_chain.h"
#include "shell/designfile.h"
#include "shell/message.h"
#include "shell/numtext.h"
#include "shell/toolids.h"
#include "steps/windows/N0select.h"
#include "steps/windows/N8yokusi.h"
#include "support/any_answer.h"
#include "support/judged.h"
#include "support/stored_forms.h"

namespace talvo::test {
namespace {

// Both reports of one road.
struct Reports {
    PrintedReport shortReport, fullReport;
};

std::string Hex(std::uint32_t v) {
    char b[16];
    std::snprintf(b, sizeof b, "%06X", static_cast<unsigned>(v));
    return b;
}

std::string Num(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.3f", v);
    return b;
}

// One drawing operation as a line of text: its kind, place, look and text.
std::string Describe(const report::DrawOp& op) {
    if (const auto* t = std::get_if<report::TextOp>(&op))
        return "text " + Num(t->x) + "," + Num(t->y) + " " + t->font.name + " " +
               Num(t->font.size) + (t->font.bold ? " bold" : "") +
               (t->font.italic ? " italic" : "") + (t->font.underline ? " underline" : "") + " #" +
               Hex(t->color) + " align" + std::to_string(static_cast<int>(t->align)) + " \"" +
               t->text + "\"";
    const auto pen = [](const report::PenSpec& p) {
        return " pen" + std::to_string(static_cast<int>(p.style)) + "/" + std::to_string(p.width) +
               "/#" + Hex(p.color);
    };
    if (const auto* l = std::get_if<report::LineOp>(&op))
        return "line " + std::to_string(l->x1) + "," + std::to_string(l->y1) + "-" +
               std::to_string(l->x2) + "," + std::to_string(l->y2) + pen(l->pen);
    if (const auto* r = std::get_if<report::RectOp>(&op))
        return "box " + std::to_string(r->x1) + "," + std::to_string(r->y1) + "-" +
               std::to_string(r->x2) + "," + std::to_string(r->y2) + pen(r->pen);
    const auto& p = std::get<report::PictureOp>(op);
    return "picture " + p.name + " " + Num(p.x) + "," + Num(p.y) + " " + Num(p.width) + "x" +
           Num(p.height);
}

// Every line a page prints: its operations in order, then its footer.
std::vector<std::string> PageLines(const PrintedReport& report, std::size_t page) {
    std::vector<std::string> lines;
    for (const report::DrawOp& op : report.document.pages[page].ops) lines.push_back(Describe(op));
    lines.push_back("footer \"" + (page < report.footers.size() ? report.footers[page] : "") +
                    "\"");
    return lines;
}

// Where two reports part, page by page: the first lines that differ on each
// page that differs (a few, with their neighbours' count).
std::string Parting(const PrintedReport& hook, const PrintedReport& program) {
    std::string out;
    const std::size_t hookPages = hook.document.pages.size();
    const std::size_t programPages = program.document.pages.size();
    if (hookPages != programPages)
        out += "  pages: " + std::to_string(hookPages) +
               " (program: " + std::to_string(programPages) + ")\n";
    for (std::size_t p = 0; p < hookPages && p < programPages; ++p) {
        const std::vector<std::string> a = PageLines(hook, p);
        const std::vector<std::string> b = PageLines(program, p);
        int shown = 0, differing = 0;
        for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
            const std::string x = i < a.size() ? a[i] : "(none)";
            const std::string y = i < b.size() ? b[i] : "(none)";
            if (x == y) continue;
            ++differing;
            if (shown++ < 4)
                out += "  page " + std::to_string(p + 1) + " line " + std::to_string(i + 1) +
                       ":\n    hook:    " + x + "\n    program: " + y + "\n";
        }
        if (differing > 4)
            out += "  page " + std::to_string(p + 1) + ": " + std::to_string(differing - 4) +
                   " more operations differ\n";
    }
    return out;
}

class HookPrintsWhatTheProgramPrints : public ResultsChainTest {
protected:
    // The hook's reports of the design left in Design, its rows chosen.
    static Reports HookReports() {
        Reports r;
        for (int mode : {0, 1}) {
            PrintControl control;
            DrawHookReport(control, mode);
            (mode == 0 ? r.shortReport : r.fullReport) = Printed(control);
        }
        return r;
    }

    // The main window, with the program's own print command, and the file
    // at `path` opened and taken to the results with 結果画面 (`walk` false)
    // or walked there with 次画面へ; there the first row of each set in use
    // is ticked by mouse. Null when the results are not reached.
    NNkekka* OpenToResults(const std::string& path, bool walk) {
        Open();
        main->SetPrintCommand(PrintResult);
        dialogs.Expect(1, path);
        Click("ID_ファイルを開く");
        Settle();
        N0select* select = Select();
        EXPECT_NE(select, nullptr);
        if (!select) return nullptr;
        QTest::mouseClick(walk ? select->cmdStart : select->cmdResult, Qt::LeftButton);
        Settle();
        if (walk) {
            for (int n = 1; n < Last(); ++n) {
                QTest::mouseClick(Steps()->Step(n)->cmdNext, Qt::LeftButton);
                Settle();
            }
        }
        EXPECT_EQ(CurStep, Last());
        NNkekka* w = Results();
        EXPECT_NE(w, nullptr);
        if (!w) return nullptr;
        const auto tickFirst = [w] {
            QCheckBox* b = w->Check1[0];
            if (!b->isChecked())
                QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier,
                                  QPoint(b->width() / 2, b->height() / 2));
            Settle();
        };
        if (!SingleSetMode()) {
            tickFirst();
            QTest::mouseClick(w->SSTab1, Qt::LeftButton, {}, w->SSTab1->tabRect(1).center());
            Settle();
        }
        tickFirst();
        return w;
    }

    // The program's reports of the file at `path`, taken to the results as
    // OpenToResults takes it, each printed with its button by the program's
    // own print command into its preview.
    Reports ProgramReports(const std::string& path, bool walk) {
        Reports r;
        // A question is answered No while the steps are walked (nothing is
        // changed), Yes before printing (results marked OUT print too).
        AnyAnswer answers;
        NNkekka* w = OpenToResults(path, walk);
        if (!w) return r;
        answers.yes = true;
        for (int mode : {0, 1}) {
            PreviewCatcher previews;
            QTest::mouseClick(w->cmdPrint[static_cast<std::size_t>(mode)], Qt::LeftButton);
            Settle();
            EXPECT_EQ(previews.shown.size(), 1u);
            if (!previews.shown.empty())
                (mode == 0 ? r.shortReport : r.fullReport) = previews.shown.front();
        }
        main.reset();
        Settle();
        return r;
    }

    // Writes `bytes` as a design file and holds both of the program's roads
    // to `hook`.
    void Compare(const std::string& name, const std::string& bytes, const Reports& hook) {
        SCOPED_TRACE(name);
        const std::string path = Path(name + ".kvd");
        WriteAll(path, bytes);
        for (bool walk : {false, true}) {
            ResetCalcState();
            const Reports program = ProgramReports(path, walk);
            const char* road = walk ? "walked with 次画面へ" : "after 結果画面";
            EXPECT_FALSE(program.shortReport.document.pages.empty()) << road;
            EXPECT_FALSE(program.fullReport.document.pages.empty()) << road;
            const std::string s = Parting(hook.shortReport, program.shortReport);
            EXPECT_TRUE(s.empty()) << "short report, " << road << ":\n" << s;
            const std::string f = Parting(hook.fullReport, program.fullReport);
            EXPECT_TRUE(f.empty()) << "full report, " << road << ":\n" << f;
        }
    }

    // A design file as the hook reads it from a folder.
    void CompareFile(const std::string& name, const std::string& bytes) {
        const std::string path = Path("hook-" + name + ".kvd");
        WriteAll(path, bytes);
        OpenForPrinting(path);
        if (HasFatalFailure()) return;
        Compare(name, bytes, HookReports());
    }
};

TEST_F(HookPrintsWhatTheProgramPrints, TheWorkedDesigns) {
    for (const char* file :
         {"sample", "wedge", "arc", "greening", "rockbolt", "anchor", "anchor-direct"})
        CompareFile(file, ReadAll((kHookExamples / (std::string(file) + ".kvd")).string()));
}

// The hook draws each failing copy as it made it; the program opens the
// copy saved.
TEST_F(HookPrintsWhatTheProgramPrints, TheFailingCopies) {
    for (const FailingCopy& copy : FailingCopies()) {
        copy.make();
        if (HasFatalFailure()) return;
        const std::string bytes = SerializeDesign(Design);
        ChooseHookRows();
        if (HasFatalFailure()) return;
        Compare(copy.name, bytes, HookReports());
    }
}

// Files of a failure longer than the frame, whose vertical beam's forces
// cannot be worked out: the wedge and the arc of a long failure, and the
// sample with no span down the slope (a frame of its overhangs alone). Page 1
// of both reports names the stress checks that could not be made, on each
// road alike.
TEST_F(HookPrintsWhatTheProgramPrints, FailuresLongerThanTheirFrame) {
    struct Copy {
        const char* name;
        void (*make)();
    };
    const Copy copies[] = {
        {"wedge-longer-than-frame", WedgeLongerThanFrame},
        {"arc-longer-than-frame", ArcLongerThanFrame},
        {"sample-no-span-down-the-slope",
         [] {
             OpenExample("sample");
             Design.SpanCountY = "  0";
             Design.SpanY = "";
         }},
    };
    for (const Copy& copy : copies) {
        SCOPED_TRACE(copy.name);
        copy.make();
        if (HasFatalFailure()) return;
        const std::string path = Path(std::string("hook-") + copy.name + ".kvd");
        const std::string bytes = SerializeDesign(Design);
        WriteAll(path, bytes);
        OpenForPrinting(path);
        if (HasFatalFailure()) return;
        const Reports hook = HookReports();
        for (const report::RecordedDocument* doc :
             {&hook.shortReport.document, &hook.fullReport.document}) {
            ASSERT_FALSE(doc->pages.empty());
            bool named = false;
            for (const report::DrawOp& op : doc->pages[0].ops)
                if (const auto* t = std::get_if<report::TextOp>(&op))
                    named = named || t->text.find("ＯＵＴ：応力の検討") != std::string::npos;
            EXPECT_TRUE(named);
        }
        Compare(copy.name, bytes, hook);
    }
}

// Files whose stored texts no step of the program leaves so.
TEST_F(HookPrintsWhatTheProgramPrints, StoredFormsTheStepsNeverLeave) {
    for (const StoredForm& form : StoredForms()) {
        form.make();
        CompareFile(form.name, SerializeDesign(Design));
    }
}

// An entry changed on a step after the results were shown reaches the
// print. Pr of a ground-anchor design is typed anew on its step, and 簡易印刷
// is chosen from the main window's menu there, as any road to the command
// would run it: the command asks about the results of the design as it now
// is and prints what the report tests' road prints of that design saved and
// opened, page 1's design forces and ＯＵＴ lines included; the results
// window shown afterwards shows the same results, the row chosen kept.
TEST_F(HookPrintsWhatTheProgramPrints, AnEntryChangedOnAStepReachesThePrintFromTheMenu) {
    const std::string before = Path("anchor-before.kvd");
    WriteAll(before, ReadAll((kHookExamples / "anchor.kvd").string()));
    OpenForPrinting(before);
    if (HasFatalFailure()) return;
    const Reports old = HookReports();
    // What the hook prints of the design with the new Pr, and the question
    // the results ask of it.
    Design.Pr = "2000.0";
    const std::string after = Path("anchor-after.kvd");
    WriteAll(after, SerializeDesign(Design));
    OpenForPrinting(after);
    if (HasFatalFailure()) return;
    const Reports now = HookReports();
    const std::string question = PrintQuestion(test::Judged());
    const std::string mmax = ResultDisplaysOf(test::Judged(), 1).mmax;
    ASSERT_NE(question, "");
    ASSERT_NE(Parting(old.shortReport, now.shortReport), "") << "the change does not show on paper";

    ResetCalcState();
    NNkekka* w = OpenToResults(before, false);
    ASSERT_NE(w, nullptr);
    ASSERT_NE(ResultDisplaysOf(test::Judged(), 1).mmax, mmax);
    int step = -1;
    for (int n = 1; n <= Last(); ++n)
        if (qobject_cast<N8yokusi*>(Steps()->Step(n))) step = n;
    ASSERT_GT(step, 0);
    Click((std::string(kToolStepIconPrefix) + std::to_string(step)).c_str());
    Settle();
    auto* restraint = qobject_cast<N8yokusi*>(Steps()->Step(step));
    ASSERT_EQ(CurStep, step);
    QLineEdit* pr = restraint->txtDeter;
    QTest::mouseClick(pr, Qt::LeftButton);
    QTest::keyClick(pr, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(pr, "2000");
    QTest::keyClick(pr, Qt::Key_Tab);
    Settle();
    ASSERT_EQ(NumVal(Design.Pr), 2000.0);

    messages.Expect(question, MsgButtons::YesNo, MsgIcon::Exclamation, MsgResult::Yes);
    PreviewCatcher previews;
    QAction* shortReport = Tools()->Tool(QString::fromUtf8(kToolPrintShort));
    ASSERT_TRUE(shortReport && shortReport->isEnabled());
    shortReport->trigger();
    Settle();
    EXPECT_TRUE(messages.AllShown());
    ASSERT_EQ(previews.shown.size(), 1u);
    const std::string parting = Parting(now.shortReport, previews.shown.front());
    EXPECT_TRUE(parting.empty()) << parting;

    QTest::mouseClick(restraint->cmdResult, Qt::LeftButton);
    Settle();
    ASSERT_EQ(CurStep, Last());
    EXPECT_EQ(w->sprResult3->TextAt(1, 1).toStdString(), mmax);
    EXPECT_TRUE(w->Check1[0]->isChecked());
}

}  // namespace
}  // namespace talvo::test
