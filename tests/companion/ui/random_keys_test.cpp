// The companion driven by random keys and clicks where nobody listed a road:
// its main window, 条件設定 with its reference dialogs, 標準枠スパン and the
// preview, every message a real message box answered at random. No key
// ends the program or stalls it, and after every 計算 and at the end the
// window shows the study that the keys typed, worked out by the core; its
// red rows and the line under its results say what the test itself works
// out of the sections the keys left.
#include "support/qt/random_keys.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "companion/checks.h"
#include "companion/fixture.h"
#include "companion/search.h"
#include "companion/study.h"
#include "companion/ui/frmCondition.h"
#include "companion/ui/frmDeltaFs.h"
#include "companion/ui/frmPermission.h"
#include "companion/ui/frmResult.h"
#include "companion/ui/frmStandardSpan.h"
#include "companion/ui/frmVolume.h"
#include "platform/desktop.h"
#include "platform/grid.h"
#include "platform/qtmessagebox.h"
#include "platform/updown.h"
#include "shell/message.h"
#include "shell/numtext.h"
#include "shell/tables.h"

namespace talvo::companion {
namespace {

using talvo::test::RandomKeys;

std::string Trimmed(const QString& s) {
    return s.trimmed().toStdString();
}

// Every field of the study record that the calculation and the cells read or
// write: the study the keys typed is worked out in the program's place, and
// the program's own record is put back afterwards.
struct Record {
    std::int32_t shape = 0;
    std::string soil, frame, infill;
    std::int16_t infillMode = 1;
    std::string ratio, angle;
    std::int16_t slopeMode = 0;
    std::string deltaFs, arcTop, sigmaCa, sigmaSa;
    PatText spanYoko, spanTate, overhang, width, height, effHeight, infillThick;
    PatInt barIndex{};
    std::array<double, 3> barArea{};
    PatText barCount;
    PatInt usable{};
    std::array<std::string, 5> depth;
    ResultTable lengths, heights;
    double trialL = 0, trialD = 0;
    std::string trialH, slip, demand;
    PatText ratioP, axisK, armJ, resist, beams, frameW, infillW, soilW, totalW, radius, arc, force,
        load;
};

template <class R, class F>
void EachField(R& r, F&& f) {
    f(r.shape, ShapeMode);
    f(r.soil, SoilWeight);
    f(r.frame, FrameWeight);
    f(r.infill, InfillWeight);
    f(r.infillMode, InfillMode);
    f(r.ratio, SlopeRatio);
    f(r.angle, SlopeAngle);
    f(r.slopeMode, SlopeInputMode);
    f(r.deltaFs, DeltaFs);
    f(r.arcTop, ArcTopDistance);
    f(r.sigmaCa, SigmaCa);
    f(r.sigmaSa, SigmaSa);
    f(r.spanYoko, PatSpanYoko);
    f(r.spanTate, PatSpanTate);
    f(r.overhang, PatOverhang);
    f(r.width, PatWidth);
    f(r.height, PatHeight);
    f(r.effHeight, PatEffHeight);
    f(r.infillThick, PatInfillThick);
    f(r.barIndex, PatBarIndex);
    f(r.barArea, PatBarArea);
    f(r.barCount, PatBarCount);
    f(r.usable, PatUsable);
    f(r.depth, FailDepth);
    f(r.lengths, KekkaL);
    f(r.heights, KekkaH);
    f(r.trialL, TrialL);
    f(r.trialD, TrialD);
    f(r.trialH, TrialH);
    f(r.slip, SlipAngle);
    f(r.demand, DemandMoment);
    f(r.ratioP, RebarRatioP);
    f(r.axisK, NeutralAxisK);
    f(r.armJ, LeverArmJ);
    f(r.resist, ResistMoment);
    f(r.beams, YokoBeamCount);
    f(r.frameW, FrameLoadW);
    f(r.infillW, InfillLoadW);
    f(r.soilW, SoilMassW);
    f(r.totalW, TotalLoadW);
    f(r.radius, ArcRadius);
    f(r.arc, ArcAngle);
    f(r.force, RestraintForce);
    f(r.load, FrameLoadP);
}

Record ProgramRecord() {
    Record r;
    EachField(r, [](auto& mine, const auto& held) { mine = held; });
    return r;
}

void PutRecord(const Record& r) {
    EachField(r, [](const auto& mine, auto& held) { held = mine; });
}

// The program's record, held while another study stands in its place. Only
// the silent core runs meanwhile: the checks, marks, displays and the
// search, never a clearing that would reach the window's grid.
class InPlaceOfTheProgram {
public:
    explicit InPlaceOfTheProgram(const Record& study) : held_(ProgramRecord()) { PutRecord(study); }
    ~InPlaceOfTheProgram() { PutRecord(held_); }
    InPlaceOfTheProgram(const InPlaceOfTheProgram&) = delete;
    InPlaceOfTheProgram& operator=(const InPlaceOfTheProgram&) = delete;

private:
    Record held_;
};

// Entry i of a row of the conditions' texts or flags.
template <class A>
auto& Of(A& row, int i) {
    return row[static_cast<std::size_t>(i)];
}

// The messages of the answer's own checks: the program shows its own, and
// the keys answer those.
class Unseen : public MessageSink {
public:
    MsgResult Show(const MessageRequest& request) override { return DefaultAnswer(request); }
};

// Calls `on` with every event of the objects it watches, taking none.
class Watch : public QObject {
public:
    Watch(QObject* parent, std::function<void(QObject*, QEvent*)> on)
        : QObject(parent), on_(std::move(on)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        on_(watched, event);
        return false;
    }

private:
    std::function<void(QObject*, QEvent*)> on_;
};

// The study the keys typed, kept beside the program: every text typed into a
// cell of the results window and left there goes into it as the core reads
// and checks that text; 計算 works it out through the core's check and
// search; and after each 計算 the window must show it. After every cell
// left, bar stepped, standard row assigned and 計算, each column's red rows
// must be those the answer's own arithmetic gives the values the keys left
// under the tables in force, and the line under the results must name the
// patterns left out as the answer does. In 条件 the keys'
// texts go into copies of the conditions as each box is left, by the core's
// rule, a reference pick by the row the keys chose, and OK commits them
// (キャンセル or closing drops them); after each visit the program must hold
// those conditions. The property follows the program only where the program
// sets values itself, each such road named below.
class Answer : public QObject {
public:
    explicit Answer(FrmResult& w) : w_(w), study_(ProgramRecord()) {
        for (Grid* grid : {w.sprFrame, w.sprDeep}) {
            connect(
                grid, &Grid::CellEditMode, this,
                [this, grid](int col, int row, int mode, bool) { CellEdit(grid, col, row, mode); });
            connect(grid, &QTableWidget::itemChanged, this,
                    [this, grid](QTableWidgetItem* item) { Changed(grid, item); });
            grid->installEventFilter(this);
        }
        for (int i = 0; i < 2; ++i) {
            UpDown* bar = w.UpDown1[static_cast<std::size_t>(i)];
            for (QToolButton* arrow : bar->findChildren<QToolButton*>())
                connect(arrow, &QAbstractButton::pressed, this, [this] { pressed_ = serial_; });
            connect(bar, &UpDown::UpClick, this, [this, i] { StepBar(i, true); });
            connect(bar, &UpDown::DownClick, this, [this, i] { StepBar(i, false); });
        }
        connect(w.cmdCalculate, &QAbstractButton::pressed, this, [this] { pressed_ = serial_; });
        connect(w.cmdCalculate, &QAbstractButton::clicked, this, [this] { Calculated(); });
        ExpectMarks("as the window opened");
    }

    // Before every step: the dialogs that came up are followed, and what one
    // step pressed is not taken for the next one's.
    void AfterStep() {
        deleteOn_ = -1;
        pressed_ = serial_;
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal->property("talvoAnswerFollows").toBool()) return;
        modal->setProperty("talvoAnswerFollows", true);
        if (auto* spans = qobject_cast<FrmStandardSpan*>(modal)) {
            for (int p = 0; p < 2; ++p)
                connect(spans->cmdPattern[static_cast<std::size_t>(p)], &QAbstractButton::clicked,
                        this, [this, spans, p] {
                            if (spans->result() == QDialog::Accepted)
                                FollowAssignment(p, spans->chkSame->isChecked());
                        });
        } else if (auto* conditions = qobject_cast<FrmCondition*>(modal)) {
            VisitConditions(conditions);
        } else if (qobject_cast<FrmVolume*>(modal) || qobject_cast<FrmDeltaFs*>(modal) ||
                   qobject_cast<FrmPermission*>(modal)) {
            auto* reference = static_cast<QDialog*>(modal);
            connect(reference, &QDialog::accepted, this, [this, reference] { Picked(reference); });
        }
    }

    // Where the window shows another text than the study the keys typed:
    // its cells, the bar names and the results of the shape it shows.
    std::string Differences() const {
        std::string out;
        const auto expect = [&out](const std::string& where, const std::string& held,
                                   const QString& shown) {
            if (QString::fromStdString(held).trimmed() != shown.trimmed())
                out += "  " + where + ": shows \"" + Trimmed(shown) + "\", the keys typed \"" +
                       held + "\"\n";
        };
        const InPlaceOfTheProgram in(study_);
        for (int p = 0; p < 2; ++p) {
            const std::string pat = "pattern " + std::to_string(p + 1) + " row ";
            for (int r = 1; r <= 9; ++r) {
                if (r == 8 || (r == 7 && InfillMode != 1)) continue;
                expect(pat + std::to_string(r), FrameCellShown(p, r),
                       w_.sprFrame->TextAt(p + 1, r));
            }
            expect(pat + "8", RebarSpecTable[static_cast<std::size_t>(PatBarIndex[p])].Name,
                   w_.sprFrame->TextAt(p + 1, 8));
        }
        for (int j = 0; j < 4; ++j)
            expect("depth " + std::to_string(j + 1),
                   DepthShown(FailDepth[static_cast<std::size_t>(j)]),
                   w_.sprDeep->TextAt(1, j + 1));
        // The shape the engineer chose.
        const std::size_t shape = w_.optShape[1]->isChecked() ? 1 : 0;
        for (int j = 0; j < 4; ++j) {
            const auto row = static_cast<std::size_t>(j);
            const std::string at = " of depth " + std::to_string(j + 1);
            expect("L1" + at, KekkaL[2 * shape][row], w_.sprLength->TextAt(1, j + 1));
            expect("H1" + at, KekkaH[2 * shape][row], w_.sprLength->TextAt(2, j + 1));
            expect("L2" + at, KekkaL[2 * shape + 1][row], w_.sprLength->TextAt(3, j + 1));
            expect("H2" + at, KekkaH[2 * shape + 1][row], w_.sprLength->TextAt(4, j + 1));
        }
        return out;
    }

    using ConditionTexts = std::array<std::string, kConditionEntries>;
    // The conditions that typing `typed` into the boxes `entered` of 条件
    // and OK give, each text taken by the core's entry check from the
    // conditions the answer holds (a slope typed converts the other one, as
    // the core converts it).
    ConditionTexts AfterTyping(const ConditionTexts& typed,
                               const std::array<bool, kConditionEntries>& entered) const {
        ConditionTexts out;
        for (int i = 0; i < kConditionEntries; ++i) Of(out, i) = study_.*ConditionField(i);
        for (int i = 0; i < kConditionEntries; ++i)
            if (entered[static_cast<std::size_t>(i)]) LeaveQuietly(out, i, Of(typed, i));
        return out;
    }
    // After the OK of conditions typed: where the program committed other
    // conditions than those, text for text.
    void ExpectConditions(const ConditionTexts& expected) {
        std::string out;
        for (int i = 0; i < kConditionEntries; ++i) {
            const std::string& held = ConditionCommitted(i);
            if (held != Of(expected, i))
                out += "  condition " + std::to_string(i + 1) + ": committed \"" + held +
                       "\", typed \"" + Of(expected, i) + "\"\n";
        }
        if (!out.empty() && mismatch_.empty()) mismatch_ = "after the conditions typed:\n" + out;
    }

    // The first 計算 after which the window showed another study, with what
    // it showed; empty while none did.
    const std::string& Mismatch() const { return mismatch_; }
    int Calculations() const { return calculations_; }
    // Standard rows assigned, and the times the red rows were judged.
    int Assignments() const { return assignments_; }
    int MarksJudged() const { return marksJudged_; }
    // Visits to 条件, the OKs that committed there, the entries left in its
    // boxes and the reference values picked.
    std::string ConditionsSeen() const {
        return std::to_string(conditionVisits_) + " 条件 (" + std::to_string(oks_) + " OK, " +
               std::to_string(leaves_) + " boxes left, " + std::to_string(picks_) + " picks)";
    }

protected:
    // Delete on a cell that is not being typed into empties it, as typing it
    // empty would: the key reaches the grid before the grid acts on it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            auto* grid = qobject_cast<Grid*>(watched);
            const auto* key = static_cast<QKeyEvent*>(event);
            deleteOn_ = -1;
            if (grid && key->key() == Qt::Key_Delete &&
                (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
                !grid->indexWidget(grid->currentIndex()))
                deleteOn_ = Key(grid, grid->currentColumn() + 1, grid->currentRow() + 1);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The limits of a cell of the pattern grid, by row (row 8, the bar
    // names, takes no entry).
    struct CellRule {
        PatText Record::*field;
        double min, max;
    };
    static const CellRule* RuleOf(int row) {
        static const CellRule rules[9] = {
            {&Record::spanYoko, 1, 10},      {&Record::spanTate, 0, 10},
            {&Record::overhang, 0, 10},      {&Record::width, 100, 1000},
            {&Record::height, 100, 1000},    {&Record::effHeight, 50, 1000},
            {&Record::infillThick, 0, 1000}, {nullptr, 0, 0},
            {&Record::barCount, 1, 10},
        };
        return row >= 1 && row <= 9 && rules[row - 1].field ? &rules[row - 1] : nullptr;
    }

    // The committed field of each box of 条件, in the order of its boxes.
    static std::string Record::*ConditionField(int entry) {
        static std::string Record::*const fields[kConditionEntries] = {
            &Record::ratio,  &Record::angle, &Record::deltaFs, &Record::arcTop, &Record::frame,
            &Record::infill, &Record::soil,  &Record::sigmaCa, &Record::sigmaSa};
        return fields[entry];
    }

    int Key(Grid* grid, int col, int row) const {
        return (grid == w_.sprFrame ? 0 : 100) + 10 * row + col;
    }

    // An entry is open from the cell's start of editing to its report. What
    // the keys typed is the editor's text as the grid takes it in (the
    // cell's first change while the editor is still on it); the window's
    // own writes come once the editor is gone.
    struct Entry {
        bool typed = false;
        std::string text;
    };

    void CellEdit(Grid* grid, int col, int row, int mode) {
        const int key = Key(grid, col, row);
        if (mode != 0) {
            Entry& e = open_[key];
            e = Entry{};
            if (deleteOn_ == key) e = Entry{true, std::string()};
            deleteOn_ = -1;
            return;
        }
        const auto it = open_.find(key);
        const Entry e = it == open_.end() ? Entry{} : it->second;
        if (it != open_.end()) open_.erase(it);
        if (grid == w_.sprFrame)
            LeaveFrameCell(col - 1, row, e);
        else if (col == 1)
            LeaveDepthCell(row - 1, e);
    }

    void Changed(Grid* grid, QTableWidgetItem* item) {
        const auto it = open_.find(Key(grid, item->column() + 1, item->row() + 1));
        if (it == open_.end() || it->second.typed) return;
        if (auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->indexFromItem(item))))
            it->second = Entry{true, editor->text().toStdString()};
    }

    // A cell left with `typed` in it (nothing typed: what it holds), as the
    // core checks it: the text stored as typed when it passes.
    bool Take(const Entry& e, std::string& stored, double min, double max) {
        ++serial_;
        const std::string typed = e.typed ? e.text : stored;
        if (CellCheck(typed, min, max, 2, 3) != 0) {
            refused_ = serial_;
            return false;
        }
        stored = TrimBlanks(typed).empty() ? std::string() : typed;
        return true;
    }

    void LeaveFrameCell(int p, int row, const Entry& e) {
        const CellRule* rule = RuleOf(row);
        if (!rule || p < 0 || p > 1) return;
        // The infill's cell is locked while the infill is not considered.
        if (row == 7 && study_.infillMode != 1) return;
        std::string& stored = (study_.*(rule->field))[static_cast<std::size_t>(p)];
        const std::string before = stored;
        if (!Take(e, stored, rule->min, rule->max)) return;
        // Road followed: a whole-number row whose format drops the typed
        // decimals keeps the number it shows.
        if (row == 5 || row == 6 || row == 7 || row == 9) {
            const std::string shown = FormatKeta(stored, 12, 0);
            if (NumVal(shown) != NumVal(stored)) stored = shown;
        }
        if (!SameValue(stored, before)) Clear(p);
        ExpectMarks("after row " + std::to_string(row) + " of pattern " + std::to_string(p + 1) +
                    " was left");
    }

    void LeaveDepthCell(int i, const Entry& e) {
        if (i < 0 || i > 3) return;
        std::string& stored = study_.depth[static_cast<std::size_t>(i)];
        const std::string before = stored;
        if (Take(e, stored, 0.1, 9.9) && !SameValue(stored, before)) Clear(2);
        ExpectMarks("after depth " + std::to_string(i + 1) + " was left");
    }

    // A bar size stepped, unless the entry it ended was refused.
    void StepBar(int i, bool up) {
        if (refused_ > pressed_) return;
        auto& index = study_.barIndex[static_cast<std::size_t>(i)];
        if (up ? index >= 11 : index <= 0) return;
        index = static_cast<std::int16_t>(index + (up ? 1 : -1));
        Clear(i);
        ExpectMarks("after the bar of pattern " + std::to_string(i + 1) + " was stepped");
    }

    // The section of pattern p as the answer judges it, worked out here from
    // the values the keys left and the tables in force: the rows it marks
    // red (5, 6, 7 and 9), and why it is left out of 計算 when they are.
    struct Judged {
        std::array<bool, 10> red{};
        bool tooMany = false;
    };
    Judged Judge(int p) const {
        const auto at = static_cast<std::size_t>(p);
        const auto entered = [](const std::string& t) { return !TrimBlanks(t).empty(); };
        Judged j;
        // The bars: side by side in the width, symmetric about a middle gap
        // of the clear spacing, and below the effective height with their
        // cover and half their diameter, each in the width's class. A limit
        // is judged where both of its values are entered.
        const double b = std::nearbyint(NumVal(study_.width[at]));
        const double h = std::nearbyint(NumVal(study_.height[at]));
        const double d = std::nearbyint(NumVal(study_.effHeight[at]));
        std::size_t cls = 0;
        for (std::size_t k = 0; k < 5; ++k)
            if (b > std::nearbyint(NumVal(RebarCountRule.WidthClassMax[k]))) cls = k + 1;
        const double spacing = NumVal(RebarCountRule.ClearSpacing[cls]);
        const double cover = NumVal(RebarCountRule.Cover[cls]);
        const double bar = RebarSpecTable[static_cast<std::size_t>(study_.barIndex[at])].Diameter;
        const double fit = std::floor(
            2 * (((b - std::nearbyint(spacing)) / 2 - cover - bar) / (bar + spacing) + 1));
        j.tooMany = entered(study_.width[at]) && entered(study_.barCount[at]) &&
                    (fit < 1 || NumVal(study_.barCount[at]) > fit);
        const bool tooDeep =
            entered(study_.height[at]) && entered(study_.effHeight[at]) && d + cover + bar / 2 > h;
        j.red[9] = j.tooMany || tooDeep;
        // The effective height below the frame height, the infill no
        // thicker than the frame, whether the infill is considered or not.
        j.red[5] = j.red[6] = entered(study_.height[at]) && entered(study_.effHeight[at]) &&
                              !(NumVal(study_.height[at]) > NumVal(study_.effHeight[at]));
        j.red[7] = entered(study_.height[at]) && entered(study_.infillThick[at]) &&
                   NumVal(study_.height[at]) < NumVal(study_.infillThick[at]);
        return j;
    }

    // Where the window's red rows or the line under the results say another
    // thing than the answer's judgement of the values the keys left.
    void ExpectMarks(const std::string& when) {
        if (!mismatch_.empty()) return;
        ++marksJudged_;
        std::string out;
        for (int p = 0; p < 2; ++p) {
            const Judged j = Judge(p);
            for (int r : {5, 6, 7, 9}) {
                const bool shown = w_.sprFrame->ForeColorAt(p + 1, r) == 255;
                if (shown != j.red[static_cast<std::size_t>(r)])
                    out += "  pattern " + std::to_string(p + 1) + " row " + std::to_string(r) +
                           (shown ? ": red" : ": black") + ", the values give " +
                           (shown ? "black" : "red") + "\n";
            }
        }
        QStringList lines;
        for (const std::string& line : leftOut_)
            if (!line.empty()) lines << QString::fromStdString(line);
        const QString expected = lines.join(QLatin1Char('\n'));
        if (w_.lblLeftOut->text() != expected)
            out += "  under the results: \"" + w_.lblLeftOut->text().toStdString() +
                   "\", the answer says \"" + expected.toStdString() + "\"\n";
        if (!out.empty()) mismatch_ = when + ":\n" + out;
    }

    // Results never outlive the entries they came from: pattern 0, 1 or (2)
    // both, of both shapes.
    void Clear(int which) {
        for (int p = 0; p < 2; ++p) {
            if (which != 2 && which != p) continue;
            // Its line under the results goes with them.
            leftOut_[static_cast<std::size_t>(p)].clear();
            for (int s = 0; s < 2; ++s)
                for (int i = 0; i < 4; ++i) {
                    study_.lengths[static_cast<std::size_t>(p + 2 * s)][static_cast<std::size_t>(i)]
                        .clear();
                    study_.heights[static_cast<std::size_t>(p + 2 * s)][static_cast<std::size_t>(i)]
                        .clear();
                }
        }
    }

    // Road followed: a standard row assigned to a pattern gives it the row's
    // section, spans and bars (and, asked, the infill thickness), as the
    // dialog assigns them; a pattern that changes loses its results, and its
    // column is judged again.
    void FollowAssignment(int p, bool sameInfill) {
        const auto at = static_cast<std::size_t>(p);
        const Record now = ProgramRecord();
        const auto differ = [](const std::string& a, const std::string& b) {
            return NumVal(a) != NumVal(b);
        };
        const bool changed =
            differ(now.width[at], study_.width[at]) || differ(now.height[at], study_.height[at]) ||
            differ(now.effHeight[at], study_.effHeight[at]) ||
            differ(now.spanYoko[at], study_.spanYoko[at]) ||
            differ(now.spanTate[at], study_.spanTate[at]) ||
            (sameInfill && differ(now.infillThick[at], study_.infillThick[at])) ||
            now.barIndex[at] != study_.barIndex[at] || now.barCount[at] != study_.barCount[at];
        if (changed) Clear(p);
        study_.width[at] = now.width[at];
        study_.height[at] = now.height[at];
        study_.effHeight[at] = now.effHeight[at];
        study_.spanYoko[at] = now.spanYoko[at];
        study_.spanTate[at] = now.spanTate[at];
        study_.barIndex[at] = now.barIndex[at];
        study_.barCount[at] = now.barCount[at];
        if (sameInfill) study_.infillThick[at] = study_.height[at];
        ++assignments_;
        ExpectMarks("after a standard row was assigned to pattern " + std::to_string(p + 1));
    }

    // Leaving box `entry` of 条件 with `typed` in it, as the core takes it,
    // into the copies `pending` (a slope converted into the other one
    // included), the program's own copies put back afterwards.
    static ConditionLeft LeaveQuietly(ConditionTexts& pending, int entry,
                                      const std::string& typed) {
        Unseen unseen;
        MessageSink* const shown = SetMessageSink(&unseen);
        ConditionTexts program;
        for (int i = 0; i < kConditionEntries; ++i) {
            Of(program, i) = ConditionPending(i);
            ConditionPending(i) = Of(pending, i);
        }
        const ConditionLeft left = LeaveCondition(entry, typed);
        for (int i = 0; i < kConditionEntries; ++i) {
            Of(pending, i) = ConditionPending(i);
            ConditionPending(i) = Of(program, i);
        }
        SetMessageSink(shown);
        return left;
    }

    // A visit to 条件, as the keys see it: what OK would commit, what each
    // box shows (the core's text after each leave), whether keys typed into
    // a box since, and the box whose entry was refused last.
    struct ConditionVisit {
        ConditionTexts pending, shown;
        std::array<bool, kConditionEntries> typed{};
        int refused = -1;
        // The focus-outs of boxes being delivered: one that comes while
        // another box's entry is being checked (its refusal gives the focus
        // back) leaves nothing, as the dialog checks one entry at a time.
        int leaving = 0;
        // The unit-weight 参考値 pressed last: the group a pick comes from.
        int weightGroup = -1;
        // As OK was pressed: the box that held the focus, with its text.
        int focusAtOk = -1;
        std::string textAtOk;
        bool typedAtOk = false;
    };

    void VisitConditions(FrmCondition* d) {
        ++conditionVisits_;
        visit_ = ConditionVisit{};
        for (int i = 0; i < kConditionEntries; ++i) {
            Of(visit_.pending, i) = study_.*ConditionField(i);
            Of(visit_.shown, i) = ConditionShown(i, Of(visit_.pending, i));
        }
        // The box's text is read before the dialog's own handling of the
        // focus-out (which puts the core's text there), and the count of
        // focus-outs under way drops after it.
        auto* before = new Watch(d, [this, d](QObject* watched, QEvent* event) {
            if (event->type() == QEvent::FocusOut) BoxLeft(d, watched, event);
        });
        auto* after = new Watch(d, [this](QObject*, QEvent* event) {
            if (event->type() == QEvent::FocusOut) --visit_.leaving;
        });
        for (int i = 0; i < kConditionEntries; ++i) {
            QLineEdit* box = d->box[static_cast<std::size_t>(i)];
            box->removeEventFilter(d);
            box->installEventFilter(after);
            box->installEventFilter(d);
            box->installEventFilter(before);
            connect(box, &QLineEdit::textEdited, this, [this, i] { Of(visit_.typed, i) = true; });
        }
        for (int g : {0, 1, 3})
            connect(d->cmdWeightReference[static_cast<std::size_t>(g)], &QAbstractButton::pressed,
                    this, [this, g] { visit_.weightGroup = g; });
        connect(d->Command1, &QAbstractButton::pressed, this, [this, d] {
            visit_.focusAtOk = -1;
            for (int i = 0; i < kConditionEntries; ++i) {
                QLineEdit* box = d->box[static_cast<std::size_t>(i)];
                if (!box->hasFocus()) continue;
                visit_.focusAtOk = i;
                visit_.textAtOk = box->text().toStdString();
                // Typed into since its text was last set, as the box
                // itself keeps it: keys undone back to that text are no
                // entry, though each key and the undo edited it.
                visit_.typedAtOk = box->isModified();
            }
        });
        // Connected after the dialog's own: the program has answered OK.
        connect(d->Command1, &QAbstractButton::clicked, this, [this, d] { ConditionsOk(d); });
        connect(d, &QDialog::rejected, this,
                [this] { ExpectProgramConditions("after 条件 was closed without OK"); });
    }

    // A box of 条件 loses the focus: it is left, unless the focus went to
    // another window (a message, a menu) or to キャンセル, which drops every
    // entry.
    void BoxLeft(FrmCondition* d, QObject* watched, QEvent* event) {
        if (visit_.leaving++ > 0) return;
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
            QApplication::focusWidget() == d->Command2)
            return;
        for (int i = 0; i < kConditionEntries; ++i) {
            QLineEdit* box = d->box[static_cast<std::size_t>(i)];
            if (box != watched) continue;
            LeaveBox(i, Of(visit_.typed, i) ? box->text().toStdString() : Of(visit_.shown, i));
        }
    }

    // The text left in box i, as the core takes it: false when refused.
    bool LeaveBox(int i, const std::string& text) {
        ++leaves_;
        const ConditionLeft left = LeaveQuietly(visit_.pending, i, text);
        Of(visit_.shown, i) = left.shown;
        Of(visit_.typed, i) = false;
        if (left.otherEntry >= 0) {
            Of(visit_.shown, left.otherEntry) = left.otherShown;
            Of(visit_.typed, left.otherEntry) = false;
        }
        visit_.refused = left.accepted ? -1 : i;
        return left.accepted;
    }

    // A reference value picked into a box, in the form the box shows.
    void Fill(int entry, const std::string& value) {
        ++picks_;
        Of(visit_.pending, entry) = value;
        Of(visit_.shown, entry) = ConditionShown(entry, value);
        Of(visit_.typed, entry) = false;
    }

    // A reference dialog's OK: the row or option the keys chose there, its
    // value read from the catalogue (a unit weight from the group of the
    // 参考値 pressed, ΔFs from the option's own label, σca and σsa by the
    // core's pick from the standard shown).
    void Picked(QDialog* reference) {
        if (auto* weights = qobject_cast<FrmVolume*>(reference)) {
            const int g = visit_.weightGroup;
            const int entry = g == 0 ? EntryFrame : g == 1 ? EntryPack : g == 3 ? EntryMass : -1;
            const int row = std::max(0, weights->sprVolume->currentRow());
            if (entry < 0 || row > 4) return;
            const std::string& value =
                UnitWeightTable[static_cast<std::size_t>(g)][static_cast<std::size_t>(row)].Value;
            if (!TrimBlanks(value).empty()) Fill(entry, ConditionShown(entry, value));
        } else if (auto* safety = qobject_cast<FrmDeltaFs*>(reference)) {
            for (QRadioButton* option : safety->optFs)
                if (option->isChecked()) {
                    const std::string value =
                        option->text().section(QLatin1Char('='), 1).trimmed().toStdString();
                    Fill(EntrySafety, ConditionShown(EntrySafety, value));
                }
        } else if (auto* stresses = qobject_cast<FrmPermission*>(reference)) {
            const int row = stresses->sprStress->currentRow();
            if (row < 0) return;
            const StressPick pick =
                PickStressRow(stresses->cmbAssociation->currentIndex(), std::min(row, 4) + 1,
                              Of(visit_.pending, EntryConcrete), Of(visit_.pending, EntryIron));
            if (!pick.holds) return;
            Fill(EntryConcrete, pick.sigmaCa);
            Fill(EntryIron, pick.sigmaSa);
        }
    }

    // OK of 条件: the box that held the focus is left first, and a refused
    // entry stops OK (a box just refused and not typed into again is not
    // checked again: OK stops on it). Then the conditions the keys left,
    // with the slope's input and the infill's use as their switches show
    // them, are the study's; a condition that changes (by the core's
    // comparison) clears the results of both patterns.
    void ConditionsOk(FrmCondition* d) {
        bool ok = true;
        if (const int i = visit_.focusAtOk; i >= 0)
            ok = (i != visit_.refused || visit_.typedAtOk) &&
                 LeaveBox(i, visit_.typedAtOk ? visit_.textAtOk : Of(visit_.shown, i));
        visit_.focusAtOk = -1;
        if (ok) {
            ++oks_;
            const std::int16_t infill = d->chkConsider->isChecked() ? 1 : 0;
            const std::int16_t slope = d->optSlope[1]->isChecked() ? 1 : 0;
            const auto differ = [this](int entry) {
                return !SameValue(Of(visit_.pending, entry), study_.*ConditionField(entry));
            };
            const bool changed =
                differ(EntryMass) || infill != study_.infillMode || differ(EntryPack) ||
                differ(EntryFrame) || (study_.slopeMode == 0 && differ(EntryRatio)) ||
                (study_.slopeMode == 1 && differ(EntryAngle)) || slope != study_.slopeMode ||
                differ(EntrySafety) || differ(EntryConcrete) || differ(EntryIron) ||
                differ(EntryDistance);
            if (changed) Clear(2);
            for (int i = 0; i < kConditionEntries; ++i)
                study_.*ConditionField(i) = Of(visit_.pending, i);
            study_.infillMode = infill;
            study_.slopeMode = slope;
        }
        ExpectProgramConditions(ok ? "after 条件's OK" : "after 条件's OK on a refused entry");
    }

    // Where the program holds other conditions than the keys left.
    void ExpectProgramConditions(const std::string& when) {
        std::string out;
        for (int i = 0; i < kConditionEntries; ++i) {
            const std::string& held = study_.*ConditionField(i);
            if (ConditionCommitted(i) != held)
                out += "  condition " + std::to_string(i + 1) + ": the program holds \"" +
                       ConditionCommitted(i) + "\", the keys left \"" + held + "\"\n";
        }
        if (InfillMode != study_.infillMode)
            out += "  the infill's use: the program holds " + std::to_string(InfillMode) +
                   ", the keys left " + std::to_string(study_.infillMode) + "\n";
        if (SlopeInputMode != study_.slopeMode)
            out += "  the slope's input: the program holds " + std::to_string(SlopeInputMode) +
                   ", the keys left " + std::to_string(study_.slopeMode) + "\n";
        if (!out.empty() && mismatch_.empty())
            mismatch_ = when + " (visit " + std::to_string(conditionVisits_) + " to 条件):\n" + out;
    }

    // 計算, unless the entry it ended was refused: the core's check of the
    // whole study, the red rows leaving their pattern out, and the search
    // of both shapes of every pattern left in (one left out loses its
    // results). Then the window must show the study so worked out.
    void Calculated() {
        if (refused_ > pressed_) return;
        ++calculations_;
        std::array<Judged, 2> judged = {Judge(0), Judge(1)};
        {
            const InPlaceOfTheProgram in(study_);
            if (DataCheck()) {
                for (int p = 0; p < 2; ++p) {
                    const auto at = static_cast<std::size_t>(p);
                    // A pattern the core's check leaves out says the entry
                    // it lacks; one left out by its section, the rules its
                    // values break.
                    std::string why = PatternShortfall(p);
                    const Judged& j = judged[at];
                    if (why.empty()) {
                        if (j.red[9])
                            why += j.tooMany ? "鉄筋本数が最大主鉄筋本数を超えています。"
                                             : "主鉄筋が枠高に収まりません。";
                        if (j.red[5]) why += "有効高が枠高と同じか、超えています。";
                        if (j.red[7]) why += "中詰め材の厚さが枠高を超えています。";
                    }
                    if (j.red[5] || j.red[6] || j.red[7] || j.red[9]) PatUsable[p] = 0;
                    leftOut_[at] = PatUsable[p] == 1 ? std::string()
                                                     : "パターン" + std::to_string(p + 1) +
                                                           " は計算していません。\n　" + why;
                }
                for (int p = 0; p < 2; ++p) {
                    for (int s = 0; s < 2; ++s) {
                        ShapeMode = s;
                        if (PatUsable[p] == 1) {
                            YokusiKeisan(p);
                        } else {
                            for (int i = 0; i < 4; ++i) {
                                KekkaL[p + 2 * s][static_cast<std::size_t>(i)].clear();
                                KekkaH[p + 2 * s][static_cast<std::size_t>(i)].clear();
                            }
                        }
                    }
                }
                study_.lengths = KekkaL;
                study_.heights = KekkaH;
            }
        }
        if (!mismatch_.empty()) return;
        const std::string differences = Differences();
        if (!differences.empty())
            mismatch_ = "after 計算 " + std::to_string(calculations_) + ":\n" + differences;
        ExpectMarks("after 計算 " + std::to_string(calculations_));
    }

    FrmResult& w_;
    Record study_;
    // The lines under the results, by pattern: why the last 計算 left it
    // out, until its results are cleared.
    std::array<std::string, 2> leftOut_;
    std::map<int, Entry> open_;
    int deleteOn_ = -1;
    // Cells left so far, the last one refused, and their count when the
    // present press began.
    long serial_ = 0, refused_ = 0, pressed_ = 0;
    int calculations_ = 0, assignments_ = 0, marksJudged_ = 0;
    ConditionVisit visit_;
    int conditionVisits_ = 0, oks_ = 0, leaves_ = 0, picks_ = 0;
    std::string mismatch_;
};

class RandomKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        previousSink = SetMessageSink(&boxes);
        // Help opens nothing on the desktop.
        previousOpener = SetUrlOpener([](const QUrl&) { return true; });
    }
    void TearDown() override {
        SetMessageSink(previousSink);
        SetUrlOpener(previousOpener);
        if (HasFailure() && !logPrinted) std::fprintf(stderr, "%s\n", RandomKeys::Log().c_str());
    }
    // The failures so far, of this test.
    static int Failures() {
        return ::testing::UnitTest::GetInstance()
            ->current_test_info()
            ->result()
            ->total_part_count();
    }
    // After a seed that failed: its whole log, once, however many seeds run
    // after it.
    void PrintFailedSeed(std::uint64_t seed) {
        logPrinted = true;
        std::fprintf(stderr, "\n==== the keys of seed %llu, which failed ====\n%s\n====\n",
                     static_cast<unsigned long long>(seed), RandomKeys::Log().c_str());
    }

    QTemporaryDir dir;
    QtMessageSink boxes;  // every message a real, modal message box
    bool logPrinted = false;
    MessageSink* previousSink = nullptr;
    UrlOpener previousOpener;
};

// The study a run starts from: a new one, or one with its conditions
// entered (calculated once the answer is there to follow it). `cover`, when
// given, is the cover the tables give the frame widths 200 to 299, as a
// settings file may: with 50 mm the bars of the 200-wide sections (pattern
// 1 as it opens, the second standard row) reach below their frame.
std::unique_ptr<FrmResult> Begin(bool filled, const char* cover = nullptr) {
    test::StartAfresh();
    if (cover) RebarCountRule.Cover[1] = cover;
    if (filled) test::EnterConditions();
    auto window = std::make_unique<FrmResult>();
    window->show();
    window->activateWindow();
    QApplication::processEvents();
    return window;
}

// The engineer sets the study's conditions: 条件, each box typed over and
// left for the next, then OK. The boxes of a switch the keys turned off are
// passed by.
void TypeConditions(FrmCondition* dialog, Answer& answer) {
    // The answer follows the dialog's OK; the dialog comes to the front as
    // it does on a desktop, so that the boxes take the focus.
    answer.AfterStep();
    dialog->activateWindow();
    QApplication::processEvents();
    const QPointer<FrmCondition> alive(dialog);
    // Each value differs from the filled study's (and from the catalogues'
    // and what the keys' usual changes reach), so that a box OK leaves as it
    // was shows in every seed.
    const Answer::ConditionTexts typed = {"1.2", "40", "0.3", "0.8", "22",
                                          "17",  "17", "7.5", "170"};
    std::array<bool, kConditionEntries> entered{};
    for (int i = 0; i < FrmCondition::kBoxes; ++i)
        entered[static_cast<std::size_t>(i)] =
            dialog->box[static_cast<std::size_t>(i)]->isEnabled();
    const Answer::ConditionTexts expected = answer.AfterTyping(typed, entered);
    for (int i = 0; i < FrmCondition::kBoxes && alive; ++i) {
        if (!entered[static_cast<std::size_t>(i)]) continue;
        QLineEdit* box = dialog->box[static_cast<std::size_t>(i)];
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QString::fromStdString(typed[static_cast<std::size_t>(i)]));
    }
    if (alive) QTest::mouseClick(dialog->Command1, Qt::LeftButton);
    answer.ExpectConditions(expected);
}

// Clicks `button`, which opens the modal window T, and runs `act` on that
// window once it is up. The click ends the entry left open first: a message
// it brings (the entry refused, a section rule broken) is read and closed,
// and the button clicked again once the entry is settled, three times at
// most.
template <class T>
void OpenByClick(QAbstractButton* button, const std::function<void(T*)>& act) {
    auto done = std::make_shared<bool>(false);
    for (int attempt = 0; attempt < 3 && !*done; ++attempt) {
        auto waiting = std::make_shared<bool>(true);
        auto answerWhatComesUp = std::make_shared<std::function<void()>>();
        *answerWhatComesUp = [act, done, waiting, answerWhatComesUp] {
            if (!*waiting) return;
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* opened = qobject_cast<T*>(modal)) {
                *waiting = false;
                *done = true;
                act(opened);
            } else if (auto* message = qobject_cast<QMessageBox*>(modal)) {
                QTimer::singleShot(0, qApp, *answerWhatComesUp);
                if (QAbstractButton* b = message->buttons().value(0))
                    QTest::mouseClick(b, Qt::LeftButton);
            }
        };
        QTimer::singleShot(0, qApp, *answerWhatComesUp);
        QTest::mouseClick(button, Qt::LeftButton);
        *waiting = false;
        // The lambda holds itself while it waits; nothing waits now.
        *answerWhatComesUp = nullptr;
    }
}

void EnterConditionsByKeys(FrmResult& window, RandomKeys& keys, Answer& answer) {
    keys.Note("[conditions typed]");
    OpenByClick<FrmCondition>(window.cmdCondition,
                              [&answer](FrmCondition* dialog) { TypeConditions(dialog, answer); });
}

// The engineer assigns a standard row to a pattern: 標準枠スパン, the row
// chosen by the arrow keys (1 to 6 from the top), its pattern's button
// clicked. The keys seldom reach a row whose section the tables make unfit;
// each seed assigns one here.
void AssignByKeys(FrmResult& window, RandomKeys& keys, Answer& answer, int row, int pattern) {
    keys.Note("[row " + std::to_string(row) + " assigned to pattern " +
              std::to_string(pattern + 1) + "]");
    OpenByClick<FrmStandardSpan>(
        window.cmdFrameSpan, [&answer, row, pattern](FrmStandardSpan* spans) {
            answer.AfterStep();
            spans->activateWindow();
            QApplication::processEvents();
            spans->sprFrameSpan->setFocus(Qt::TabFocusReason);
            for (int i = 0; i < 6; ++i) QTest::keyClick(spans->sprFrameSpan, Qt::Key_Up);
            for (int i = 1; i < row; ++i) QTest::keyClick(spans->sprFrameSpan, Qt::Key_Down);
            QTest::mouseClick(spans->cmdPattern[static_cast<std::size_t>(pattern)], Qt::LeftButton);
        });
    QApplication::processEvents();
}

// The engineer takes σca and σsa from the catalogue: 条件, its stress
// 参考値, a standard chosen by keys and a row by a click (the next row where
// one holds no value), OK there and OK in 条件. Few seeds come to a pick by
// chance; each seed comes to one here, at a standard and row of its own.
void PickStressesByClicks(FrmResult& window, RandomKeys& keys, Answer& answer, int standard,
                          int row) {
    keys.Note("[stresses picked: standard " + std::to_string(standard) + ", from row " +
              std::to_string(row + 1) + "]");
    enum State { Opening, Choosing, Picked, Closed };
    struct Visit {
        State state = Opening;
        int tried = 0;
        bool picked = false;
        bool over = false;
        std::function<void()> act;
    };
    auto visit = std::make_shared<Visit>();
    // Each blocking click runs a loop of its own: the next act is queued
    // before it, to come in that loop (a timer does not fire again while its
    // own handler runs).
    visit->act = [weak = std::weak_ptr<Visit>(visit), &answer, standard, row] {
        const std::shared_ptr<Visit> v = weak.lock();
        if (!v || v->over) return;
        const auto next = [weak](int ms) {
            QTimer::singleShot(ms, qApp, [weak] {
                if (const std::shared_ptr<Visit> later = weak.lock()) later->act();
            });
        };
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* message = qobject_cast<QMessageBox*>(modal)) {
            next(0);
            if (QAbstractButton* b = message->buttons().value(0))
                QTest::mouseClick(b, Qt::LeftButton);
        } else if (auto* stresses = qobject_cast<FrmPermission*>(modal)) {
            next(0);
            if (v->state != Choosing || v->tried >= 5) {
                QTest::mouseClick(stresses->cmdCancel, Qt::LeftButton);
                return;
            }
            if (v->tried == 0) {
                answer.AfterStep();
                stresses->cmbAssociation->setFocus(Qt::TabFocusReason);
                QTest::keyClick(stresses->cmbAssociation, Qt::Key_Home);
                for (int s = 0; s < standard; ++s)
                    QTest::keyClick(stresses->cmbAssociation, Qt::Key_Down);
            }
            Grid* rows = stresses->sprStress;
            const QRect cell = rows->visualRect(rows->model()->index((row + v->tried++) % 5, 1));
            QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, cell.center());
            // A row holding no value keeps the dialog open after its message.
            const QPointer<FrmPermission> open(stresses);
            QTest::mouseClick(stresses->cmdOK, Qt::LeftButton);
            if (!open || !open->isVisible()) {
                v->state = Picked;
                v->picked = true;
            }
        } else if (auto* conditions = qobject_cast<FrmCondition*>(modal)) {
            next(0);
            if (v->state == Opening) {
                answer.AfterStep();
                v->state = Choosing;
                QTest::mouseClick(conditions->cmdStressReference, Qt::LeftButton);
            } else if (v->state == Closed) {
                // OK refused an entry: the visit ends without it.
                QTest::mouseClick(conditions->Command2, Qt::LeftButton);
            } else {
                v->state = Closed;
                QTest::mouseClick(conditions->Command1, Qt::LeftButton);
            }
        } else if (modal) {
            next(0);
            if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        } else {
            // Nothing in front yet: looked at again in a moment.
            next(1);
        }
    };
    // A cell entry left open may be refused at the click on 条件: its message
    // is read and 条件 clicked again. One act at a time is queued, from here
    // to the end of the visit.
    QTimer::singleShot(0, qApp, visit->act);
    for (int attempt = 0; attempt < 3 && visit->state == Opening; ++attempt)
        QTest::mouseClick(window.cmdCondition, Qt::LeftButton);
    visit->over = true;
    keys.Note(visit->picked ? "[stresses taken]" : "[stresses not taken]");
    QApplication::processEvents();
}

// Takes every one of `steps` steps over `window`, showing it again whenever
// a run has closed it (終了 answered OK), as the next start of the program
// shows it. A run that takes no step at all fails, rather than ending the
// seed short of its steps.
void RunAll(RandomKeys& keys, FrmResult& window, int steps) {
    int taken = 0;
    while (taken < steps) {
        if (!window.isVisible()) {
            keys.Note("[shown again]");
            window.show();
            window.activateWindow();
        }
        // A failure prints the seed's whole log once, after the test's
        // own lines.
        ASSERT_TRUE(keys.Run(steps - taken)) << "modal windows left open";
        ASSERT_GT(keys.Taken(), 0) << "no step could be taken";
        taken += keys.Taken();
    }
}

// Runs of random keys over the window of a new study and of one filled and
// calculated, each from its seed: after every 計算 and at the end the
// window shows the study the keys typed, as the core works it out.
TEST_F(RandomKeysTest, NoKeyEndsTheCompanionAndTheCellsShowTheStudy) {
    talvo::test::KeysGuard guard(60);
    const int steps = talvo::test::KeysSteps(1000);
    for (std::uint64_t seed : talvo::test::KeysSeeds(555, 8)) {
        SCOPED_TRACE("TALVO_KEYS_SEED=" + std::to_string(seed) +
                     " TALVO_KEYS_STEPS=" + std::to_string(steps));
        // What a seed cut or copied is no paste of the next one: a seed
        // replays alone as it ran after another.
        QGuiApplication::clipboard()->clear();
        const int failedBefore = Failures();
        const bool filled = seed % 2 == 1;
        const bool deepCover = seed % 3 == 2;
        std::unique_ptr<FrmResult> window = Begin(filled, deepCover ? "50" : nullptr);
        Answer answer(*window);
        if (filled) window->cmdCalculate->click();
        RandomKeys keys(seed, {[&window]() -> QWidget* { return window.get(); },
                               false,
                               dir.path(),
                               steps,
                               [&answer] { answer.AfterStep(); },
                               {}});
        keys.Note(filled ? "filled study" : "new study");
        keys.Note(deepCover ? "with a cover of 50 mm for widths 200-299:" : ":");
        // A share of the entries is ended by 計算 itself, as an engineer
        // types a value and calculates at once.
        keys.LeaveBy(window->cmdCalculate, 15);
        // The first half tries the limits of the study as it stands (a new
        // one without its conditions); then the conditions are typed in and
        // the engineer changes the study, calculating as they go.
        RunAll(keys, *window, steps / 2);
        if (HasFatalFailure()) return PrintFailedSeed(seed);
        if (!window->isVisible()) window->show();
        window->activateWindow();
        QApplication::processEvents();
        EnterConditionsByKeys(*window, keys, answer);
        keys.TakeMostly(true);
        keys.TakeInCells(true);
        const int second = steps - steps / 2;
        RunAll(keys, *window, second / 2);
        if (HasFatalFailure()) return PrintFailedSeed(seed);
        if (!window->isVisible()) window->show();
        window->activateWindow();
        QApplication::processEvents();
        PickStressesByClicks(*window, keys, answer, static_cast<int>(seed % 4),
                             static_cast<int>(seed / 4 % 5));
        // Under the deeper cover, the 200-wide row, whose bars it leaves
        // below the frame.
        AssignByKeys(*window, keys, answer, deepCover ? 2 : static_cast<int>(seed / 2 % 6) + 1,
                     static_cast<int>(seed / 3 % 2));
        RunAll(keys, *window, second - second / 2);
        if (HasFatalFailure()) return PrintFailedSeed(seed);
        EXPECT_EQ(answer.Mismatch(), "");
        EXPECT_EQ(answer.Differences(), "");
        if (Failures() != failedBefore) PrintFailedSeed(seed);
        std::string line = "[random keys] seed " + std::to_string(seed) + ": " +
                           std::to_string(keys.Presses()) + " keys and clicks, " +
                           std::to_string(answer.Calculations()) + " 計算, " +
                           std::to_string(answer.Assignments()) + " standard rows assigned, " +
                           std::to_string(answer.MarksJudged()) + " times the red rows judged, " +
                           answer.ConditionsSeen() + "; keys by window:";
        for (const auto& [name, n] : keys.KeysIn())
            line += " " + (name.empty() ? std::string("(none)") : name) + " " + std::to_string(n);
        std::fprintf(stderr, "%s\n", line.c_str());
        window.reset();
        QApplication::processEvents();
        InitAllTables();
    }
}

// A seed replays: the same keys, clicks and answers, step for step.
TEST_F(RandomKeysTest, ASeedGivesTheSameKeysTwice) {
    talvo::test::KeysGuard guard(60);
    std::string logs[2];
    for (std::string& log : logs) {
        std::unique_ptr<FrmResult> window = Begin(true);
        window->cmdCalculate->click();
        RandomKeys keys(
            10005,
            {[&window]() -> QWidget* { return window.get(); }, false, dir.path(), 600, {}, {}});
        RunAll(keys, *window, 600);
        log = RandomKeys::Log();
        window.reset();
        QApplication::processEvents();
    }
    EXPECT_GT(logs[0].size(), 1000u);
    EXPECT_EQ(talvo::test::FirstDifference(logs[0], logs[1]), "");
}

// A seed replays however busy the machine is: the program's queued events
// and zero timers settle before every draw, so that a run whose events are
// held back (a timer before each draw that keeps the program waiting 25 ms,
// as a loaded machine does) takes the same keys as one that runs freely.
TEST_F(RandomKeysTest, ASeedGivesTheSameKeysUnderLoad) {
    talvo::test::KeysGuard guard(60);
    // A seed whose keys once parted under load, after an entry refused.
    const std::uint64_t seed = 129653331;
    const int steps = 500;
    std::string logs[2];
    for (int held = 0; held < 2; ++held) {
        QGuiApplication::clipboard()->clear();
        std::unique_ptr<FrmResult> window = Begin(seed % 2 == 1);
        if (seed % 2 == 1) window->cmdCalculate->click();
        std::function<void()> holdBack;
        if (held == 1)
            holdBack = [] {
                QTimer::singleShot(
                    0, qApp, [] { std::this_thread::sleep_for(std::chrono::milliseconds(25)); });
            };
        RandomKeys keys(seed, {[&window]() -> QWidget* { return window.get(); },
                               false,
                               dir.path(),
                               steps,
                               holdBack,
                               {}});
        keys.LeaveBy(window->cmdCalculate, 15);
        RunAll(keys, *window, steps);
        if (HasFatalFailure()) return;
        logs[held] = RandomKeys::Log();
        window.reset();
        QApplication::processEvents();
    }
    EXPECT_GT(logs[0].size(), 1000u);
    EXPECT_EQ(talvo::test::FirstDifference(logs[0], logs[1]), "");
}

}  // namespace
}  // namespace talvo::companion
