// One design whatever the road: a design reached by opening its file and the
// same design reached by typing its entries into the steps are one design
// and print alike; and whatever road saves a design (名前を付けて保存,
// 上書き保存, Yes to the question as a design closes, a design whose work
// type was switched just before), the file holds what the core works out of
// that very file.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/grid.h"
#include "platform/tabstrip.h"
#include "report/engine/recorder.h"
#include "report/windows/PrintCommand.h"
#include "report/windows/program_print.h"
#include "results/rebuild.h"
#include "results/resulttable.h"
#include "results/snowbound_greening.h"
#include "results/windows/NNkekka.h"
#include "results/windows/results_chain.h"
#include "shell/designfile.h"
#include "shell/globals.h"
#include "shell/numtext.h"
#include "shell/toolids.h"
#include "steps/windows/N3supan.h"
#include "steps/windows/N4omosa.h"
#include "steps/windows/N8yokusi.h"
#include "support/any_answer.h"
#include "support/filled_design.h"
#include "support/judged.h"
#include "support/stored_record.h"

namespace talvo::test {
namespace {

using Change = std::function<void(DesignData&)>;

// Every text of a printed report, page by page, each with its place.
std::vector<std::string> Texts(const PrintedReport& report) {
    std::vector<std::string> texts;
    for (std::size_t p = 0; p < report.document.pages.size(); ++p)
        for (const report::DrawOp& op : report.document.pages[p].ops)
            if (const auto* t = std::get_if<report::TextOp>(&op))
                texts.push_back("p" + std::to_string(p + 1) + " " + std::to_string(t->x) + "," +
                                std::to_string(t->y) + " " + t->text);
    return texts;
}

bool Prints(const std::vector<std::string>& texts, const std::string& part) {
    for (const std::string& t : texts)
        if (t.find(part) != std::string::npos) return true;
    return false;
}

// The texts printed on the line of the first text holding `part`, left to
// right, each once.
std::string LineOf(const PrintedReport& report, const std::string& part) {
    for (const report::RecordedPage& page : report.document.pages) {
        const report::TextOp* found = nullptr;
        for (const report::DrawOp& op : page.ops)
            if (const auto* t = std::get_if<report::TextOp>(&op);
                t && !found && t->text.find(part) != std::string::npos)
                found = t;
        if (!found) continue;
        std::vector<std::pair<double, std::string>> line;
        for (const report::DrawOp& op : page.ops)
            if (const auto* t = std::get_if<report::TextOp>(&op); t && t->y == found->y)
                line.emplace_back(t->x, t->text);
        std::sort(line.begin(), line.end());
        line.erase(std::unique(line.begin(), line.end()), line.end());
        std::string joined;
        for (const auto& [x, text] : line) joined += (joined.empty() ? "" : "|") + text;
        return joined;
    }
    return "(not printed)";
}

// The lines of the table on the page that holds `heading`, in order: each
// line that holds a value (a number, a dash or 算出不可), its texts left to
// right joined by "|".
std::vector<std::string> TableLines(const PrintedReport& report, const std::string& heading) {
    std::vector<std::string> lines;
    for (const report::RecordedPage& page : report.document.pages) {
        std::map<double, std::vector<std::pair<double, std::string>>> rows;
        bool found = false;
        for (const report::DrawOp& op : page.ops)
            if (const auto* t = std::get_if<report::TextOp>(&op)) {
                rows[t->y].emplace_back(t->x, t->text);
                found = found || t->text.find(heading) != std::string::npos;
            }
        if (!found) continue;
        for (auto& [y, texts] : rows) {
            std::sort(texts.begin(), texts.end());
            std::string joined;
            bool value = false;
            for (const auto& [x, text] : texts) {
                joined += (joined.empty() ? "" : "|") + text;
                value = value || text == "　―　" || text == "算出不可" || HoldsNumber(text);
            }
            if (value) lines.push_back(joined);
        }
        break;
    }
    return lines;
}

// The first texts where two reports part.
std::string Parting(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::string out;
    int shown = 0;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()) && shown < 6; ++i) {
        const std::string x = i < a.size() ? a[i] : "(none)";
        const std::string y = i < b.size() ? b[i] : "(none)";
        if (x == y) continue;
        ++shown;
        out += "  " + x + "\n  (other road: " + y + ")\n";
    }
    return out;
}

class RoadsTest : public ResultsChainTest {
protected:
    // The example `file` with `change` made, saved by the program's writer.
    std::string Variant(const char* file, const Change& change, const std::string& name) {
        DesignData d;
        EXPECT_EQ(ReadDesignFile((kExamplesFolder / file).string(), d), DesignReadStatus::Ok);
        if (change) change(d);
        return SaveFile(name, d);
    }
    // The design the core works out of the file at `path`, as the results
    // chain works out any design read: every flag raised.
    static DesignData Worked(const std::string& path) {
        ResetCalcState();
        EXPECT_EQ(ReadDesignFile(path, Design), DesignReadStatus::Ok);
        SetAllRecalc(true);
        test::RunResults();
        DesignData d = Design;
        ResetCalcState();
        return d;
    }
    // The file at `path` beside what the core works out of it: what the
    // file holds that the core would store otherwise.
    static std::string OutOfLine(const std::string& path) {
        DesignData file;
        EXPECT_EQ(ReadDesignFile(path, file), DesignReadStatus::Ok);
        return Differences(StoredValues(file), StoredValues(Worked(path)), "worked out");
    }
    // The file at `path` opened by the open command, anything it says
    // answered, and shown in the selection step.
    void OpenFile(const std::string& path) {
        ResetCalcState();
        Open();
        main->SetPrintCommand(PrintResult);
        AnyAnswer told;
        dialogs.Expect(1, path);
        ShellTest::Click(kToolOpen);
        Settle();
        ASSERT_NE(Select(), nullptr);
    }
    void ToResultsFromSelect() {
        QTest::mouseClick(Select()->cmdResult, Qt::LeftButton);
        Settle();
        ASSERT_EQ(CurStep, Last());
    }
    template <class W>
    W* Show(const char* className) {
        for (int i = 1; i <= Last(); ++i)
            if (Steps()->Step(i)->ClassName() == QString::fromLatin1(className)) {
                Steps()->ShowStep(i);
                Settle();
                return qobject_cast<W*>(Steps()->Step(i));
            }
        ADD_FAILURE() << className;
        return nullptr;
    }
    // Clicks into `box`, types `text` over what it holds and leaves it by Tab.
    static void TypeInto(QLineEdit* box, const char* text) {
        QTest::mouseClick(box, Qt::LeftButton);
        Settle();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
        Settle();
    }
    // The full report as the results window prints it, the first row of
    // each set in use ticked by mouse and the question before printing
    // answered Yes.
    PrintedReport FullReport() {
        NNkekka* w = Results();
        EXPECT_NE(w, nullptr);
        if (!w) return {};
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
        AnyAnswer yes(true);
        PreviewCatcher previews;
        QTest::mouseClick(w->cmdPrint[1], Qt::LeftButton);
        Settle();
        EXPECT_EQ(previews.shown.size(), 1u);
        return previews.shown.empty() ? PrintedReport{} : previews.shown.front();
    }
};

// The record and the results, and the snow weight.
NamedValues Record(const DesignData& d) {
    NamedValues v = RecordAndComputed(d);
    v.emplace_back("(shown) YokoWs", d.YokoWs);
    return v;
}

// A greening design under snow with its infill thickness he or its
// horizontal span ℓx not given: opened so from its file, or given every
// entry, taken to the results and then the entry emptied by keys in its
// step. Both roads take the snow at the share of the slope's gradient
// (1 : 1.20, the whole depth) and print it so, and give one record.
TEST_F(RoadsTest, AnEntryEmptiedByKeysOrInTheFileGivesOneDesign) {
    struct Case {
        const char* name;
        Change empty;
        std::function<QLineEdit*()> box;
    };
    const Case cases[] = {
        {"he", [](DesignData& d) { d.InfillThick.clear(); },
         [this] {
             auto* w = Show<N4omosa>("N4omosa");
             return w ? w->txtThick[0] : nullptr;
         }},
        {"ℓx", [](DesignData& d) { d.SpanX.clear(); },
         [this] {
             auto* w = Show<N3supan>("N3supan");
             return w ? w->txtSpanLength[1] : nullptr;
         }},
    };
    const Change snowAndInfill = [](DesignData& d) {
        d.UseInfill = 1;
        d.UseSnow = 1;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string given = Variant("greening.kvd", snowAndInfill, "given.kvd");
        const std::string lacking = Variant(
            "greening.kvd",
            [&](DesignData& d) {
                snowAndInfill(d);
                c.empty(d);
            },
            "lacking.kvd");

        OpenFile(lacking);
        if (HasFatalFailure()) return;
        ToResultsFromSelect();
        if (HasFatalFailure()) return;
        const NamedValues opened = Record(Design);
        const PrintedReport openedReport = FullReport();
        main.reset();
        Settle();

        OpenFile(given);
        if (HasFatalFailure()) return;
        ToResultsFromSelect();
        if (HasFatalFailure()) return;
        QLineEdit* box = c.box();
        ASSERT_NE(box, nullptr);
        TypeInto(box, "");
        QTest::mouseClick(Steps()->Step(CurStep)->cmdResult, Qt::LeftButton);
        Settle();
        ASSERT_EQ(CurStep, Last());
        EXPECT_EQ(Differences(Record(Design), opened, "opened"), "");
        const PrintedReport typedReport = FullReport();
        main.reset();
        Settle();

        EXPECT_EQ(Parting(Texts(typedReport), Texts(openedReport)), "");
        for (const auto* report : {&openedReport, &typedReport}) {
            EXPECT_EQ(LineOf(*report, "より、通常の積雪深の"),
                      "のり勾配　1 :|1.20|より、通常の積雪深の|100|％ を考慮する。");
            EXPECT_FALSE(Prints(Texts(*report), "積雪の重量は考慮しない"));
        }
        EXPECT_EQ(Differences(Record(Worked(lacking)), opened, "opened"), "");
    }
}

// A greening design under snow whose one row of horizontal beams sits right
// at the top: the strip a beam carries has no height and no snow on it. Its
// γs out of range (100.0, the box takes up to 99.9) is named as such, and
// the results window shows the forces and the grid, and the full report
// prints the load, as with γs given.
TEST_F(RoadsTest, ALoadThatDoesNotReadAnEntryOutOfRangeIsShownAsWithItGiven) {
    const auto design = [](const char* gamma) {
        return [gamma](DesignData& d) {
            d.UseSnow = 1;
            d.SpanCountY = " 0";
            d.SpanY.clear();
            d.OverhangUpper = " 0.000";
            d.SnowGamma = gamma;
        };
    };
    struct Seen {
        std::vector<std::string> results;
        std::string load;
    };
    const auto seen = [this](const std::string& path) {
        Seen out;
        OpenFile(path);
        if (HasFatalFailure()) return out;
        ToResultsFromSelect();
        if (HasFatalFailure()) return out;
        NNkekka* w = Results();
        for (int col = 1; col <= 2; ++col)
            out.results.push_back(w->sprResult3->TextAt(col, 1).toStdString());
        for (int row = 1; row <= kRowsPerSet; ++row)
            for (int col = 1; col <= kResultColumns; ++col)
                out.results.push_back(w->sprResult1[1]->TextAt(col, row).toStdString());
        out.load = LineOf(FullReport(), "sinθ");
        main.reset();
        Settle();
        return out;
    };
    const Seen given = seen(Variant("greening.kvd", design(" 3.5"), "given.kvd"));
    const Seen outOfRange = seen(Variant("greening.kvd", design("100.0"), "out.kvd"));
    ASSERT_FALSE(given.results.empty());
    EXPECT_TRUE(HoldsNumber(given.results[0])) << given.results[0];
    EXPECT_EQ(outOfRange.results, given.results);
    EXPECT_NE(given.load, "(not printed)");
    EXPECT_EQ(outOfRange.load, given.load);
}

// Entries typed into a step and the design saved at once, before anything
// showed results: the file holds what the core works out of it, the design
// load of the new Pr among it, whichever command writes it.
TEST_F(RoadsTest, EverySaveWritesTheDesignWorkedOutNow) {
    struct Road {
        const char* name;
        std::function<std::string(const std::string&)> save;  // the file written
    };
    const Road roads[] = {
        {"名前を付けて保存",
         [this](const std::string&) {
             const std::string path = Path("saved-as.kvd");
             dialogs.Expect(2, path);
             ShellTest::Click(kToolSaveAs);
             Settle();
             return path;
         }},
        {"上書き保存",
         [this](const std::string& own) {
             ShellTest::Click(kToolSave);
             Settle();
             return own;
         }},
        {"閉じる、はい",
         [this](const std::string& own) {
             messages.Expect(SaveQuestion(own), MsgButtons::YesNoCancel, MsgIcon::Exclamation,
                             MsgResult::Yes);
             ShellTest::Click(kToolClose);
             Settle();
             EXPECT_TRUE(messages.AllShown());
             return own;
         }},
    };
    DesignData example;
    ASSERT_EQ(ReadDesignFile((kExamplesFolder / "anchor.kvd").string(), example),
              DesignReadStatus::Ok);
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        const std::string own = Variant("anchor.kvd", nullptr, "own.kvd");
        OpenFile(own);
        if (HasFatalFailure()) return;
        QTest::mouseClick(Select()->cmdStart, Qt::LeftButton);
        Settle();
        auto* restraint = Show<N8yokusi>("N8yokusi");
        ASSERT_NE(restraint, nullptr);
        TypeInto(restraint->txtDeter, "999.0");
        const std::string path = road.save(own);
        main.reset();
        Settle();

        DesignData saved;
        ASSERT_EQ(ReadDesignFile(path, saved), DesignReadStatus::Ok);
        EXPECT_EQ(TrimBlanks(saved.Pr), "999.0");
        EXPECT_NE(NumVal(saved.PtCalc), NumVal(example.PtCalc));
        EXPECT_EQ(OutOfLine(path), "");
    }
}

// A worked design taken to its results, switched to another work type in
// the selection step (an arc design to rock bolts among them) and saved over
// its file: what the former type worked out and the new one does not is not
// kept as if it were, so the file is what the core works out of it.
TEST_F(RoadsTest, ADesignSwitchedToAnotherWorkTypeIsSavedAsItWorksOut) {
    for (const char* file : {"wedge.kvd", "arc.kvd", "greening.kvd", "rockbolt.kvd", "anchor.kvd",
                             "anchor-direct.kvd"}) {
        for (std::int16_t type = 0; type <= 4; ++type) {
            SCOPED_TRACE(std::string(file) + " to work type " + std::to_string(type));
            const std::string own = Variant(file, nullptr, "switched.kvd");
            OpenFile(own);
            if (HasFatalFailure()) return;
            if (Design.WorkType == type) continue;
            ToResultsFromSelect();
            if (HasFatalFailure()) return;
            QTest::mouseClick(Results()->cmdBegin, Qt::LeftButton);
            Settle();
            ASSERT_NE(Select(), nullptr);
            QRadioButton* option = Select()->Option3D1[static_cast<std::size_t>(type)];
            QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
            Settle();
            ASSERT_EQ(Design.WorkType, type);
            ShellTest::Click(kToolSave);
            Settle();
            main.reset();
            Settle();
            DesignData saved;
            ASSERT_EQ(ReadDesignFile(own, saved), DesignReadStatus::Ok);
            EXPECT_EQ(saved.WorkType, type);
            EXPECT_EQ(OutOfLine(own), "");
        }
    }
}

// A design whose forces were worked out under one work type, switched on the
// start screen to a type whose frame lacks a part the other had, prints no
// force for that part in the table that decides the design forces: the
// vertical overhang of the rock-bolt and ground-anchor frames is no part of
// the wedge and arc frames, and the greening work has no vertical frame.
TEST_F(RoadsTest, ASwitchedWorkTypePrintsNoForceOfAPartItsFrameHasNot) {
    const struct {
        const char* file;
        std::int16_t type;
        // The vertical frame's two rows: its failure part (no wedge or arc
        // entered in an anchored design) and its overhang.
        std::vector<std::string> vertical;
    } cases[] = {
        {"rockbolt.kvd", 0, {"　 崩壊部|算出不可|算出不可", "張出し部|　―　|　―　"}},
        {"anchor.kvd", 1, {"　 崩壊部|算出不可|算出不可", "張出し部|　―　|　―　"}},
        {"wedge.kvd", 2, {"　 崩壊部|　―　|　―　", "張出し部|　―　|　―　"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " to work type " + std::to_string(c.type));
        OpenFile(Variant(c.file, nullptr, "switched.kvd"));
        if (HasFatalFailure()) return;
        ToResultsFromSelect();
        if (HasFatalFailure()) return;
        QTest::mouseClick(Results()->cmdBegin, Qt::LeftButton);
        Settle();
        ASSERT_NE(Select(), nullptr);
        QRadioButton* option = Select()->Option3D1[static_cast<std::size_t>(c.type)];
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
        Settle();
        ToResultsFromSelect();
        if (HasFatalFailure()) return;
        std::vector<std::string> lines =
            TableLines(FullReport(), "最大曲げモーメント・最大せん断力の決定");
        lines.resize(2);
        EXPECT_EQ(lines, c.vertical);
        main.reset();
        Settle();
    }
}

}  // namespace
}  // namespace talvo::test
