// The design program driven by random keys and clicks where nobody listed a
// road. Each visit opens a design of a work type as an engineer does (an
// example file, or a new design chosen on the start screen), brings up one
// step by its icon, the print preview, or the settings dialogs, and types
// there at random, every message a real message box answered at random and
// every file dialog cancelled or answered with a file of the test's folder;
// then it saves under a new name without passing the results window. A
// visit of a step first tries the step's limits, then changes the design as
// an engineer does (values of an earlier step, a save, values of the step, a
// save) and prints from the menu or the tool bar. Most seeds also walk on
// purpose the roads where a change must be worked out before it is written
// or printed, as an engineer walks them: φ typed as an angle, the snow
// shares committed on a design that considers snow, an entry changed just
// before a print, a change left unsaved when the design is put away and the
// save question answered Yes. The program runs with the standard tables it
// starts with.
//
// The check has an answer of its own: the design read afresh from its file,
// given only what the keys typed into a step box that then asked nothing
// (read by the core as a typed text, whatever the box made of it), the rows
// picked in dialogs and the choices made, each by the core's rule, and
// worked out by the core under recalculation flags of its own, which those
// entries raise. Every file written (a save, the question before closing,
// opening or a new design, the end of the program) must be that answer as
// the file is written; none may follow a save question answered No or
// Cancel; every preview's pages must be the report of that answer.
#include "support/qt/random_keys.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "calc/anchorload.h"
#include "calc/recalc.h"
#include "calc/wedge.h"
#include "calc/workedfrom.h"
#include "platform/desktop.h"
#include "platform/entryboxes.h"
#include "platform/printcontrol.h"
#include "platform/qtmessagebox.h"
#include "platform/stepform.h"
#include "platform/tabstrip.h"
#include "platform/updown.h"
#include "report/printcommand.h"
#include "report/windows/PrintCommand.h"
#include "report/windows/program_print.h"
#include "report/windows/report_hook.h"
#include "results/rebuild.h"
#include "results/resulttable.h"
#include "results/windows/results_chain.h"
#include "shell/designfile.h"
#include "shell/designinits.h"
#include "shell/fileio_testhooks.h"
#include "shell/globals.h"
#include "shell/message.h"
#include "shell/numtext.h"
#include "shell/storedfields.h"
#include "shell/tables.h"
#include "shell/toolids.h"
#include "standards/windows/SettingsDialogs.h"
#include "steps/anchorbar.h"
#include "steps/designload.h"
#include "steps/entrytable.h"
#include "steps/following.h"
#include "steps/framelayout.h"
#include "steps/gradient.h"
#include "steps/loadsharing.h"
#include "steps/plate.h"
#include "steps/typedentry.h"
#include "steps/weights.h"
#include "steps/windows/N4omosa.h"
#include "steps/windows/N8yokusi.h"
#include "steps/workselect.h"
#include "support/any_answer.h"
#include "support/held_design.h"
#include "support/judged.h"
#include "support/stored_record.h"

namespace talvo::test {
namespace {

const std::filesystem::path kExamples =
    (std::filesystem::path(TALVO_TEST_DATA) / "../../examples").lexically_normal();

const char* const kSettingsTools[] = {kToolRebarStandard, kToolSnowDepth, kToolForceFormulas,
                                      kToolStirrups, kToolRebarCount};

// The save dialog answered with `path`; any other file dialog cancelled.
class SaveDialog : public FileDialogSink {
public:
    explicit SaveDialog(std::string path)
        : path_(std::move(path)), previous_(SetFileDialogSink(this)) {}
    ~SaveDialog() override { SetFileDialogSink(previous_); }
    std::optional<std::string> Show(const FileDialogRequest& request) override {
        if (request.action != 2) return std::nullopt;
        return path_;
    }

private:
    std::string path_;
    FileDialogSink* previous_;
};

// Every message shown as a real message box; the save question's answer
// kept when it was No or Cancel, so that a file the command that asked goes
// on to write is a fault. The answer is that command's alone: a key or a
// click that reaches the program while no modal window is up (a menu, a
// tool, a button) starts another command, and a save chosen there writes as
// the engineer asked, as does a later question answered Yes.
class SaveAnswers : public MessageSink {
public:
    SaveAnswers() : input_(refused) { QApplication::instance()->installEventFilter(&input_); }
    ~SaveAnswers() override { QApplication::instance()->removeEventFilter(&input_); }
    SaveAnswers(const SaveAnswers&) = delete;
    SaveAnswers& operator=(const SaveAnswers&) = delete;
    MsgResult Show(const MessageRequest& request) override {
        const MsgResult answer = boxes_.Show(request);
        if (answered) answered(request, answer);
        if (request.text.find("を保存しますか") != std::string::npos) {
            if (answer == MsgResult::No || answer == MsgResult::Cancel)
                refused = answer;
            else
                refused.reset();
        }
        return answer;
    }
    std::optional<MsgResult> refused;
    // Told of every message and its answer, as the engineer gave it.
    std::function<void(const MessageRequest&, MsgResult)> answered;

private:
    class NextCommand : public QObject {
    public:
        explicit NextCommand(std::optional<MsgResult>& refused) : refused_(refused) {}
        bool eventFilter(QObject* target, QEvent* event) override {
            const QEvent::Type type = event->type();
            if ((type == QEvent::KeyPress || type == QEvent::MouseButtonPress ||
                 type == QEvent::MouseButtonDblClick) &&
                target->isWidgetType() && !QApplication::activeModalWidget())
                refused_.reset();
            return false;
        }

    private:
        std::optional<MsgResult>& refused_;
    };
    QtMessageSink boxes_;
    NextCommand input_;
};

// Where two reports part: the page count, then the first operations that
// differ (text, place and kind; a page's footer is the program's own).
std::string PagesParting(const PrintedReport& answer, const PrintedReport& shown) {
    const auto describe = [](const report::DrawOp& op) -> std::string {
        if (const auto* t = std::get_if<report::TextOp>(&op))
            return "text " + std::to_string(static_cast<long>(t->x)) + "," +
                   std::to_string(static_cast<long>(t->y)) + " \"" + t->text + "\"";
        if (const auto* l = std::get_if<report::LineOp>(&op))
            return "line " + std::to_string(l->x1) + "," + std::to_string(l->y1) + "-" +
                   std::to_string(l->x2) + "," + std::to_string(l->y2);
        if (const auto* r = std::get_if<report::RectOp>(&op))
            return "box " + std::to_string(r->x1) + "," + std::to_string(r->y1) + "-" +
                   std::to_string(r->x2) + "," + std::to_string(r->y2);
        return "picture " + std::get<report::PictureOp>(op).name;
    };
    const auto& a = answer.document.pages;
    const auto& b = shown.document.pages;
    std::string out;
    if (a.size() != b.size())
        out +=
            "pages: " + std::to_string(a.size()) + " (preview: " + std::to_string(b.size()) + ")\n";
    int told = 0;
    for (std::size_t p = 0; p < a.size() && p < b.size() && told < 6; ++p)
        for (std::size_t i = 0; i < std::max(a[p].ops.size(), b[p].ops.size()) && told < 6; ++i) {
            const std::string x = i < a[p].ops.size() ? describe(a[p].ops[i]) : "(none)";
            const std::string y = i < b[p].ops.size() ? describe(b[p].ops[i]) : "(none)";
            if (x == y) continue;
            ++told;
            out +=
                "page " + std::to_string(p + 1) + ": answer " + x + "\n        preview " + y + "\n";
        }
    return out;
}

// Where a field lies in the design record, so that the same field of a copy
// can be found: -1 for a field of no design record.
std::ptrdiff_t PlaceOf(const DesignData& d, const void* field) {
    const auto* at = static_cast<const char*>(field);
    const auto* begin = reinterpret_cast<const char*>(&d);
    if (at < begin || at >= begin + sizeof(DesignData)) return -1;
    return at - begin;
}
template <class T>
T& SameField(DesignData& d, std::ptrdiff_t place) {
    return *reinterpret_cast<T*>(reinterpret_cast<char*>(&d) + place);
}

// The entry of a step box, with its step's name; null for any other box.
const StepEntry* StepEntryOf(const QWidget* box, std::string* step = nullptr) {
    // A box of a dialog the step opened is the dialog's, not the step's,
    // though the dialog is the step's child: the search ends at a window.
    const StepForm* form = nullptr;
    for (const QWidget* w = box; w && !form; w = w->isWindow() ? nullptr : w->parentWidget())
        form = qobject_cast<const StepForm*>(w);
    if (!form || !qobject_cast<const QLineEdit*>(box)) return nullptr;
    const std::string name = form->ClassName().toStdString();
    if (step) *step = name;
    return FindStepEntry(name, box->objectName().toStdString());
}

// Every numeric entry of every work type's steps, by its place.
const std::map<std::ptrdiff_t, const StepEntry*>& EntryPlaces() {
    static const std::map<std::ptrdiff_t, const StepEntry*> places = [] {
        std::map<std::ptrdiff_t, const StepEntry*> all;
        for (std::int16_t type = 0; type <= 5; ++type) {
            DesignData d;
            d.WorkType = type;
            for (const ChainEntry& e : ChainEntries(d))
                all.emplace(PlaceOf(d, &e.entry->field(d)), e.entry);
        }
        return all;
    }();
    return places;
}

// The answer the check holds: the design as read from its file, with only
// what the keys themselves typed and saw taken given to it through the
// core's entry rules, and worked out by the core under the recalculation
// flags those entries raise, never under the program's. An entry comes from
// the text the keys typed into a step box (the whole text typed over it, or
// the box's text as the keys left it), read as the core reads a typed
// text, in whatever form the box shows it; it counts when the box was left
// and asked nothing. The program's own stores decide nothing but when: its
// note that a box took a value applies the keys' text at that moment.
//
// The program is followed only where it sets a value itself, each road by
// name below: a value picked in a reference dialog or a standard section
// (no key typed it), the choices and names as the engineer made them
// (a choice may empty entries: EntryTyped), and what a step reruns at once
// on an entry (StepRoads).
class EntryAccount {
public:
    explicit EntryAccount(RandomKeys& keys) : keys_(keys) {
        previous_ = SetEntryGivenHook(
            [this](std::string& field, const std::string& text) { Given(field, text); });
        keys_.SetTypedHook([this](QLineEdit* box, const QString& text, bool whole,
                                  const QString& before) { Typed(box, text, whole, before); });
        watch_.emplace(*this);
        order_.emplace(*this);
    }
    ~EntryAccount() {
        keys_.SetTypedHook(nullptr);
        SetEntryGivenHook(previous_);
    }
    EntryAccount(const EntryAccount&) = delete;
    EntryAccount& operator=(const EntryAccount&) = delete;

    // Starts again from `base`: a design read afresh from its file, which
    // every calculation is due for (`opened`), or a new design, which none is.
    void Rebase(const DesignData& base, bool opened) {
        answer_ = base;
        flags_.fill(opened ? 1 : 0);
        typed_.clear();
        shown_.clear();
        inits_ = DesignInits;
    }
    // The design the program holds now replaced the one before: a file
    // read afresh, or the new design the start screen leaves.
    void RebaseOnProgram() {
        DesignData read;
        const bool opened = CurrentFile != kUntitled && CurrentFile != kNoFile &&
                            ReadDesignFile(CurrentFile, read) == DesignReadStatus::Ok;
        Rebase(opened ? read : Design, opened);
    }
    // The program closed, opened or began a design since the answer began.
    bool Replaced() const { return inits_ != DesignInits; }

    // The answer now, worked out by the core as a save works a design out
    // (its flags lowered as the save lowers them).
    const DesignData& Worked() {
        Catch();
        InAnswer([] { WorkOutDesign(); });
        return answer_;
    }
    // Every entry the keys left is in the answer; the choices and names as
    // the engineer left them.
    void Catch() {
        // The boxes left since the choices were last followed come first:
        // a choice made before a box was left was followed as it was left.
        CatchLeftBoxes();
        FollowChoicesAndNames();
        // A picked value keeps the form the program gives it.
        for (const std::ptrdiff_t place : pickedForms_) {
            std::string& mine = SameField<std::string>(answer_, place);
            const std::string& theirs = SameField<std::string>(Design, place);
            if (SameValue(mine, theirs)) mine = theirs;
        }
        pickedForms_.clear();
    }
    // A question of the program (a message with more than one answer) and
    // the answer the engineer gave it: a choice the question was about is
    // taken as that answer says.
    void Answered(const MessageRequest& request, MsgResult answer) {
        if (request.buttons != MsgButtons::Ok) asked_ = answer;
    }

private:
    // The boxes the keys typed into and left, each given to the answer.
    void CatchLeftBoxes() {
        for (auto at = typed_.begin(); at != typed_.end();) {
            Typing& t = at->second;
            // A box is left when the focus goes to another box or button of
            // its window. A menu, a message or a dialog in front of it takes
            // the focus from its window only for a while, and gives it back
            // to the box: that leaves nothing, as the program checks nothing
            // then.
            if (t.box && t.box->window() && t.box->window()->focusWidget() == t.box) {
                ++at;
                continue;
            }
            // Left: asked nothing, so the keys' text is the entry, whatever
            // the program made of it; a box that asked keeps what it had.
            // A box whose window was closed while it was typed into is not
            // checked as it goes: nothing of it is entered.
            if (t.box && t.box->isVisible() && ShownMessageCount() == t.messages && !t.picked)
                Apply(t);
            at = typed_.erase(at);
        }
    }

public:
    // The step `step` ("N6kusabi") came up: what its activation runs of
    // the calculations due, by the core's duty for it, runs on the answer
    // under the answer's flags.
    void Activated(const std::string& step) {
        if (step == shown_) return;
        shown_ = step;
        static const std::map<std::string, void (*)()> duties = {
            {"N6kusabi", RunKusabiOnActivation},    {"NCtatemoment", RunLoadOnActivation},
            {"NDtatesendan", RunLoadOnActivation},  {"NEyokomoment", RunForceOnActivation},
            {"NFyokosendan", RunForceOnActivation}, {"NHanchor", RunAnchorBarOnActivation},
            {"NAgrand1", RunRockOnActivation},      {"NArock1", RunRockOnActivation},
            {"NBgrand2", RunRockOnActivation},      {"NBrock2", RunRockOnActivation},
            {"NIrockst", RunRockOnActivation},      {"NIrockpt", RunRockOnActivation},
            {"NJrocktb", RunRockOnActivation},      {"NKrockmoment", RunRockOnActivation},
            {"NLrocksendan", RunRockOnActivation},  {"NMprate", RunPlateOnActivation},
            {"NMsiatu", RunBearingOnActivation},
        };
        if (const auto duty = duties.find(step); duty != duties.end()) {
            FollowChoicesAndNames();
            InAnswer([&] { duty->second(); });
        }
    }
    // A print works the design out first, whatever it then prints: the
    // results chain runs on the design as it stands, so that the question
    // before printing and the pages rest on it. A print that stops at its
    // rows or its question prints nothing, but the values that were due
    // have been worked out all the same, and the flags lowered. True when
    // the results were due and have been rebuilt.
    bool Printing() {
        if (Replaced()) {
            keys_.Note("[design replaced]");
            RebaseOnProgram();
        }
        Catch();
        bool rebuilt = false;
        InAnswer([&rebuilt] { rebuilt = test::RunResults(); });
        return rebuilt;
    }
    // The start screen built a step chain (検討開始 or 結果画面): it works
    // the design out first, so that every step of the chain shows what the
    // chain works out of it from the first (the anchors under the grid
    // rule among them), the choices made on the screen taken.
    void ChainOpened() {
        Catch();
        InAnswer([] { WorkOutDesign(); });
    }
    int Given() const { return given_; }
    const DesignData& Raw() const { return answer_; }
    // Whether the answer's results are due: an entry, a choice or a commit
    // raised RecalcResult (itself, or through a calculation that reran)
    // since they were last settled, as a print or the results window
    // settles the program's by rebuilding them.
    // Asked on a copy: the question works out nothing the program has not
    // (a calculation due stays due in the answer, as it does in the program,
    // until a save, a print or the results window works it out).
    bool ResultsDue() {
        Catch();
        const DesignData held = answer_;
        const auto flags = flags_;
        InAnswer([] { WorkOutDesign(); });
        const bool due = flags_[4] != 0;
        answer_ = held;
        flags_ = flags;
        return due;
    }
    // The results window has brought the results up to date: the design
    // worked out, and the results rebuilt.
    void ResultsSettled() {
        Worked();
        flags_[4] = 0;
    }

private:
    // What the keys left in one step box.
    struct Typing {
        QPointer<QLineEdit> box;
        std::string step;
        const StepEntry* entry = nullptr;
        std::string text;
        unsigned long messages = 0;  // the messages shown before it was typed
        bool picked = false;         // a reference dialog put its text there since
        std::string shown;           // what the box showed before the keys
    };

    // A box of the program taking a text put there by a pick, not by keys.
    class PickWatch : public QObject {
    public:
        explicit PickWatch(EntryAccount& account) : account_(account) {
            qApp->installEventFilter(this);
        }
        ~PickWatch() override { qApp->removeEventFilter(this); }
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::DynamicPropertyChange &&
                static_cast<QDynamicPropertyChangeEvent*>(e)->propertyName() == "talvoPickedText")
                if (auto at = account_.typed_.find(o); at != account_.typed_.end())
                    at->second.picked = true;
            return false;
        }

    private:
        EntryAccount& account_;
    };

    // Every key, click and input-method text the program receives, and
    // every step box left, in the order the program takes them: before the
    // program handles one, the answer follows what the ones before left
    // (the boxes left, then the choices made since), so that a choice made
    // and taken back, a question answered between, or a box left by the
    // click that makes a choice come into the answer each in its turn.
    class EventOrder : public QObject {
    public:
        explicit EventOrder(EntryAccount& account) : account_(account) {
            qApp->installEventFilter(this);
        }
        ~EventOrder() override { qApp->removeEventFilter(this); }
        bool eventFilter(QObject* o, QEvent* e) override {
            if (!o->isWidgetType() || account_.Replaced()) return false;
            switch (e->type()) {
                case QEvent::KeyPress:
                case QEvent::KeyRelease:
                case QEvent::MouseButtonPress:
                case QEvent::MouseButtonRelease:
                case QEvent::MouseButtonDblClick:
                case QEvent::InputMethod:
                case QEvent::Wheel:
                    account_.Catch();
                    // A question is about what its own event chose.
                    account_.asked_.reset();
                    break;
                case QEvent::FocusOut:
                    // The box is left now: the choices made before it, then
                    // its text as the program checks it (EntryGiven), or once
                    // it has asked nothing (Catch).
                    if (account_.typed_.count(o) != 0) account_.FollowChoicesAndNames();
                    break;
                default:
                    break;
            }
            return false;
        }

    private:
        EntryAccount& account_;
    };

    void Typed(QLineEdit* box, const QString& text, bool whole, const QString& before) {
        std::string step;
        const StepEntry* entry = StepEntryOf(box, &step);
        if (!entry) return;
        Typing& t = typed_[box];
        if (!t.box) {
            t.box = box;
            t.step = step;
            t.entry = entry;
            t.picked = false;
            t.shown = TrimBlanks(before.toStdString());
            t.messages = ShownMessageCount();
        }
        // A message after the last key was the box's answer to a leave: a
        // refusal starts the box afresh from what it shows now, the stored
        // text put back in place of the keys'. A message of another window
        // (a dialog opened over the box) leaves the keys' text in the box,
        // still to be entered against what the box showed before.
        if (!whole && t.messages != ShownMessageCount()) {
            if (before.toStdString() != t.text) t.shown = TrimBlanks(before.toStdString());
            t.messages = ShownMessageCount();
        }
        t.text = text.toStdString();
    }

    // The program noted that `field` took `text`: the keys' own text of
    // that box, when they typed one; else a pick, followed as stored.
    void Given(std::string& field, const std::string& given) {
        // A copy: the program hands the field itself as the text, and the
        // answer is worked out in the program's design record.
        const std::string text = given;
        if (Replaced()) {
            keys_.Note("[design replaced]");
            RebaseOnProgram();
        }
        FollowChoicesAndNames();
        for (auto at = typed_.begin(); at != typed_.end(); ++at) {
            Typing& t = at->second;
            if (&t.entry->field(Design) != &field) continue;
            if (!t.picked) {
                Apply(t);
                typed_.erase(at);
                ++given_;
                return;
            }
            typed_.erase(at);
            break;
        }
        const std::ptrdiff_t place = PlaceOf(Design, &field);
        const auto entry = EntryPlaces().find(place);
        if (place < 0 || entry == EntryPlaces().end()) return;
        // A value picked in a reference dialog, or the sizes of a standard
        // section: no key typed it, so it is the pick as stored.
        keys_.Note("[picked]");
        pickedForms_.insert(place);
        const DesignData before = answer_;
        InAnswer([&] {
            std::string& mine = SameField<std::string>(Design, place);
            if (SameValue(mine, text)) return;
            EntryTyped(Design, mine, text);
            Raise(*entry->second);
        });
        for (const auto& [other, row] : EntryPlaces())
            if (SameField<std::string>(const_cast<DesignData&>(before), other) !=
                SameField<std::string>(answer_, other))
                pickedForms_.insert(other);
        // A standard section's sizes are both directions' with one section.
        const DesignData& d = answer_;
        const std::string* const sizes[] = {&d.SectionBx, &d.SectionHx, &d.SectionDx,
                                            &d.SectionBy, &d.SectionHy, &d.SectionDy};
        if (std::any_of(std::begin(sizes), std::end(sizes),
                        [&](const std::string* f) { return PlaceOf(d, f) == place; }))
            for (const std::string* f : sizes) pickedForms_.insert(PlaceOf(d, f));
        ++given_;
    }

    // The keys' text of a step box given to the answer as the box's rule
    // reads a typed text: CheckValue, the rule with its pair, then stored in
    // the box's form where it is another value.
    void Apply(const Typing& t) {
        Activated(t.step);
        const StepEntry& e = *t.entry;
        InAnswer([&] {
            std::string& field = e.field(Design);
            std::string text = TrimBlanks(t.text);
            // A box left with the text it showed enters nothing, whatever
            // the design holds.
            if (text == t.shown) return;
            // Left with the design's own text: zeros closing it add none.
            if (text == TrimBlanks(field)) text = WithoutClosingZeros(text);
            if (CheckValueQuiet(text, e.min, e.max, e.decimals) != ValueFault::None) return;
            if (e.pair && !e.pair(Design, text).empty()) return;
            if (SameValue(text, field)) return;
            EntryTyped(Design, field, FormatNum(text, e.places, e.decimals));
            Raise(e);
            StepRoads(t.step, field);
        });
    }

    // What an entry raises by its row of the step's entry table.
    static void Raise(const StepEntry& e) {
        DataChanged = 1;
        for (std::int16_t* flag : e.flags) *flag = 1;
    }

    // What a step reruns at once on an entry, beside the flags the entry
    // raises.
    static void StepRoads(const std::string& step, std::string& field) {
        if (step == "N3haiti" && Design.AllGridPoints == 1) {
            // Under the grid rule a typed anchor value leads its frame value,
            // which is then entered by its own rule: an anchor count down the
            // slope of 1 leaves no span, and so no span length.
            for (const GridFollower& f : GridRuleValues(Design))
                if (&(Design.*f.field) == &field && FollowAnchorValue(Design, f.field))
                    if (std::string DesignData::*frame = FrameValueOfAnchor(Design, f.field).field)
                        EntryTyped(Design, Design.*frame, Design.*frame);
        } else if (step == "N5koubai") {
            GradientChanged(Design.WorkType);
        } else if (step == "N6kusabi") {
            // The wedge's values its pattern does not enter, worked out into
            // their boxes at once.
            CalcKusabiKeijyou();
        } else if (step == "NCtatemoment") {
            RunFailureLoadCalculation();
        } else if (step == "NFyokosendan") {
            RunShearCalculation(ShearBeams::Horizontal);
        } else if (step == "NLrocksendan") {
            RunShearCalculation(ShearBeams::Anchored);
        } else if (step == "NHanchor") {
            UpdateAncBarTauS();
        }
        // The frame, layout and gradient steps work out at once what follows
        // from their entries; any other step leaves it to the chain.
        if (step == "N3haiti" || step == "N3supan" || step == "N5koubai") WorkOutFollowingValues();
    }

    // Runs `work` on the answer, under the answer's own flags, with the
    // program's design and flags kept aside.
    template <class F>
    void InAnswer(F work) {
        const HeldDesign held;
        Design = answer_;
        RecalcKusabi = flags_[0];
        RecalcLoad = flags_[1];
        RecalcForce = flags_[2];
        RecalcAnchorBar = flags_[3];
        RecalcResult = flags_[4];
        work();
        answer_ = Design;
        flags_ = {RecalcKusabi, RecalcLoad, RecalcForce, RecalcAnchorBar, RecalcResult};
    }

    // The choices (option buttons, check boxes, lists) and names as the
    // engineer left them: each choice made on the answer by the core's rule
    // for it (it may empty entries or make a derived form the entry), and
    // each text that is neither an entry nor a worked value, as it stands.
    void FollowChoicesAndNames() {
        if (Replaced()) return;
        std::set<std::ptrdiff_t> worked;
        for (const DesignData* d :
             {static_cast<const DesignData*>(&Design), &std::as_const(answer_)}) {
            FieldList written;
            for (const WorkedFrom* row : ChainCalculations(*d)) row->writes(*d, written);
            for (const std::string* field : written) worked.insert(PlaceOf(*d, field));
        }
        struct Names {
            DesignData& to;
            const std::set<std::ptrdiff_t>& worked;
            void Int(const std::int16_t&, int, int, const StoredName&) {}
            void Text(const std::string& t, const StoredName&) {
                const std::ptrdiff_t place = PlaceOf(Design, &t);
                if (EntryPlaces().count(place) == 0 && worked.count(place) == 0 &&
                    !IsFollowingValue(place))
                    SameField<std::string>(to, place) = t;
            }
        } names{answer_, worked};
        VisitStored(static_cast<const DesignData&>(Design), names);
        std::vector<std::pair<std::ptrdiff_t, std::int16_t>> chosen;
        struct Choices {
            const DesignData& mine;
            std::vector<std::pair<std::ptrdiff_t, std::int16_t>>& chosen;
            void Int(const std::int16_t& v, int, int, const StoredName&) {
                const std::ptrdiff_t place = PlaceOf(Design, &v);
                if (SameField<std::int16_t>(const_cast<DesignData&>(mine), place) != v)
                    chosen.emplace_back(place, v);
            }
            void Text(const std::string&, const StoredName&) {}
        } choices{answer_, chosen};
        VisitStored(static_cast<const DesignData&>(Design), choices);
        if (chosen.empty()) return;
        InAnswer([&] {
            for (const auto& [place, v] : chosen) {
                // A choice that empties entries asks first: it is the
                // engineer's only when the question was answered OK or Yes.
                if (EmptiesEntries(place, v)) {
                    if (asked_ != MsgResult::Ok && asked_ != MsgResult::Yes) {
                        keys_.Note("[choice not asked for]");
                        continue;
                    }
                    asked_.reset();
                }
                Choose(place, v);
            }
        });
    }

public:
    // The dialogs over the program: a reference dialog's row picked stores
    // its values in the design (no key typed them: they are followed as the
    // pick stored them, each raising what its entry raises); a settings
    // dialog closed with OK raises what its table's commit raises.
    void WatchDialogs() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(w);
            if (!dialog || !dialog->isVisible() || !dialog->isModal() ||
                qobject_cast<QMessageBox*>(dialog) || qobject_cast<PreviewDlg*>(dialog))
                continue;
            if (std::any_of(dialogs_.begin(), dialogs_.end(),
                            [&](const OpenDialog& d) { return d.dialog == dialog; }))
                continue;
            OpenDialog& open = dialogs_.emplace_back();
            open.dialog = dialog;
            open.name = dialog->metaObject()->className();
            open.before = Design;
            QObject::connect(dialog, &QDialog::finished, dialog,
                             [o = &open](int result) { o->accepted = result != 0; });
        }
        for (auto at = dialogs_.begin(); at != dialogs_.end();) {
            if (at->dialog && at->dialog->isVisible()) {
                ++at;
                continue;
            }
            Closed(*at);
            at = dialogs_.erase(at);
        }
    }

private:
    struct OpenDialog {
        QPointer<QDialog> dialog;
        std::string name;
        DesignData before;
        bool accepted = false;
    };
    void Closed(OpenDialog& d) {
        if (Replaced()) return;
        FollowChoicesAndNames();
        // The entries the dialog changed in the design: a row picked.
        std::vector<std::pair<const StepEntry*, std::string>> picked;
        for (const auto& [place, entry] : EntryPlaces()) {
            const std::string& now = SameField<std::string>(Design, place);
            if (SameField<std::string>(d.before, place) != now) picked.emplace_back(entry, now);
        }
        if (!picked.empty()) {
            keys_.Note("[picked in " + d.name + "]");
            InAnswer([&] {
                for (const auto& [entry, text] : picked) {
                    std::string& mine = entry->field(Design);
                    if (mine == text) continue;
                    EntryTyped(Design, mine, text);
                    Raise(*entry);
                }
            });
        }
        if (!d.accepted) return;
        std::vector<std::int16_t*> raised;
        if (d.name == "talvo::FSekisetu" || d.name == "talvo::FSansyutu") {
            raised = {&RecalcLoad, &RecalcForce};
        } else if (d.name == "talvo::FStarrap" || d.name == "talvo::FSyutekkin") {
            raised = {&RecalcResult};
        } else if (d.name == "talvo::FKikaku") {
            if (answer_.WorkType >= 0 && answer_.WorkType <= 2) raised.push_back(&RecalcAnchorBar);
            if (answer_.WorkType == 3) raised.push_back(&RecalcLoad);
            raised.push_back(&RecalcResult);
        }
        if (raised.empty()) return;
        keys_.Note("[" + d.name + " committed]");
        InAnswer([&] {
            for (std::int16_t* flag : raised) *flag = 1;
        });
    }
    std::list<OpenDialog> dialogs_;
    // The frame and anchor layout of both directions, down the slope first.
    static std::array<std::array<std::string*, 8>, 2> GridLayout(DesignData& d) {
        return {{{&d.SpanCountY, &d.SpanY, &d.OverhangUpper, &d.OverhangLower, &d.AnchorCountY,
                  &d.PitchY, &d.AnchorOverhangUpper, &d.AnchorOverhangLower},
                 {&d.SpanCountX, &d.SpanX, &d.OverhangLeft, &d.OverhangRight, &d.AnchorCountX,
                  &d.PitchX, &d.AnchorOverhangLeft, &d.AnchorOverhangRight}}};
    }
    static bool BreaksGridRule(DesignData& d) {
        for (const auto& f : GridLayout(d))
            if (!FollowsGridRule(
                    LayoutDirection{*f[0], *f[1], *f[2], *f[3], *f[4], *f[5], *f[6], *f[7]}))
                return true;
        return false;
    }
    // Whether the choice empties entries of the answer, by the core's rule
    // (the same sizes both ways over sizes that differ) or the grid rule
    // ticked over a layout that does not follow it.
    static bool EmptiesEntries(std::ptrdiff_t place, std::int16_t v) {
        DesignData& d = Design;
        if (place == PlaceOf(d, &d.AllGridPoints)) return v == 1 && BreaksGridRule(d);
        return ChoiceEmptiesEntries(d, SameField<std::int16_t>(d, place), v);
    }

    // A choice made on the answer by its own rule: the core's where it has
    // one, the step's road where the step reruns a calculation at once;
    // any other by EntryTyped (which empties what the choice leaves
    // without meaning).
    static void Choose(std::ptrdiff_t place, std::int16_t v) {
        DesignData& d = Design;
        const auto is = [&](const std::int16_t& field) { return place == PlaceOf(d, &field); };
        const auto t = static_cast<std::size_t>(d.WorkType);
        if (is(d.WorkType)) {
            ChooseWorkType(v, false);
        } else if (is(d.PtDirect)) {
            ChooseDirectLoad(v != 0);
        } else if (t < d.ShearXMode.size() && is(d.ShearXMode[t])) {
            ChangeShearPosition(t <= 2 ? ShearBeams::Horizontal : ShearBeams::Anchored, v);
        } else if (is(d.RestraintMode)) {
            ChooseRestraintMode(v);
        } else if (is(d.UsePlanFs)) {
            ChoosePlanFs(v != 0);
        } else if (is(d.TateShareMode)) {
            ChooseShareOption(ShareChoice::TateLength, v);
        } else if (is(d.YokoShareMode)) {
            ChooseShareOption(ShareChoice::YokoLength, v);
        } else if (is(d.ToubunpuMode)) {
            ChooseShareOption(ShareChoice::LoadPattern, v);
        } else if (is(d.UseInfill) || is(d.UseSnow)) {
            SetConsidered(SameField<std::int16_t>(d, place), v != 0);
        } else if (is(d.AncBarIndex)) {
            // The main anchor bar stepped: its τs at once.
            d.AncBarIndex = v;
            DataChanged = 1;
            UpdateAncBarTauS();
        } else if (is(d.RockBarIndex)) {
            // The rock bolt's bar stepped: its stresses at once.
            d.RockBarIndex = v;
            DataChanged = 1;
            CalcRockStress();
        } else if (is(d.Staggered)) {
            // Bolts staggered or not: the horizontal spacing at once, the
            // load due.
            d.Staggered = v;
            CalcHorizSpacing();
            RecalcLoad = 1;
            DataChanged = 1;
        } else if (is(d.AllGridPoints)) {
            // The grid rule ticked over a layout that does not follow it:
            // the step clears the layout (the engineer said Yes).
            if (v == 1 && BreaksGridRule(d))
                for (const auto& direction : GridLayout(d))
                    for (std::string* f : direction) f->clear();
            d.AllGridPoints = v;
            RecalcResult = 1;
            DataChanged = 1;
        } else if (is(d.ShearStressMode)) {
            EntryTyped(d, SameField<std::int16_t>(d, place), v);
            RecalcResult = 1;
            DataChanged = 1;
        } else {
            EntryTyped(d, SameField<std::int16_t>(d, place), v);
        }
    }

    // The values the chain works out of the entries and keeps (the grid
    // rule's anchors, the totals, the derived slope form and height).
    static bool IsFollowingValue(std::ptrdiff_t place) {
        static const std::set<std::ptrdiff_t> places = [] {
            DesignData d;
            std::set<std::ptrdiff_t> all;
            for (const std::string* f :
                 {&d.AnchorCountY, &d.AnchorCountX, &d.PitchY, &d.PitchX, &d.AnchorOverhangUpper,
                  &d.AnchorOverhangLower, &d.AnchorOverhangLeft, &d.AnchorOverhangRight,
                  &d.TotalLengthY, &d.TotalLengthX, &d.SlopeN, &d.SlopeAngle, &d.SlopeHeight})
                all.insert(PlaceOf(d, f));
            return all;
        }();
        return places.count(place) != 0;
    }

    RandomKeys& keys_;
    DesignData answer_;
    std::array<std::int16_t, 5> flags_{};
    std::map<const QObject*, Typing> typed_;
    std::optional<PickWatch> watch_;
    std::optional<EventOrder> order_;
    std::optional<MsgResult> asked_;  // the last question's answer, until its event ends
    std::uint64_t inits_ = 0;
    std::string shown_;  // the step last brought up
    std::set<std::ptrdiff_t> pickedForms_;
    int given_ = 0;
    EntryGivenHook previous_;
};

// What a visit is for: a step of the chain, the print preview, or the
// settings dialogs.
enum class Visit { Step, Preview, Settings };

class RandomKeysTest : public ResultsChainTest {
protected:
    void SetUp() override {
        ResultsChainTest::SetUp();
        // The standard tables, as the program starts with them when no
        // settings file is there (the plate's box-out among them).
        InitAllTables();
        RegisterSettingsDialogs();
        previousOpener = SetUrlOpener([](const QUrl&) { return true; });
        for (const char* f : {"sample.kvd", "anchor.kvd", "greening.kvd"}) {
            const std::string copy = Path(std::string("open-") + f);
            std::filesystem::copy_file(kExamples / f, copy);
            openable.push_back(copy);
        }
    }
    void TearDown() override {
        SetUrlOpener(previousOpener);
        for (const char* tool : kSettingsTools) RegisterDialogCommand(tool, nullptr);
        if (HasFailure()) std::fprintf(stderr, "%s\n", RandomKeys::Log().c_str());
        ResultsChainTest::TearDown();
        // The settings dialogs the keys committed (the snow rule at least)
        // are no test's after this one.
        InitAllTables();
    }

    // The design to start from: the example `file`, or a new design of the
    // work type `workType` chosen on the start screen; started with 検討開始.
    // Returns the design as read afresh from its file (a new design's
    // record as the start screen leaves it).
    DesignData Start(const char* file, int workType) {
        AnyAnswer any(true);
        Open();
        // Every print, from a menu, the tool bar or the results window, is
        // told to the answer before it runs.
        main->SetPrintCommand([this](int mode) {
            if (printing) printing();
            PrintResult(mode);
        });
        DesignData read;
        if (file) {
            const std::string path = Path("start.kvd");
            std::filesystem::copy_file(kExamples / file, path,
                                       std::filesystem::copy_options::overwrite_existing);
            EXPECT_EQ(ReadDesignFile(path, read), DesignReadStatus::Ok);
            dialogs.Expect(1, path);
            Click(kToolOpen);
            Settle();
        } else {
            EXPECT_NE(Select(), nullptr);
            if (!Select()) return read;
            // The new design as the start screen holds it: the type chosen
            // next is a choice the answer follows by its own rule.
            read = Design;
            QRadioButton* type = Select()->Option3D1[static_cast<std::size_t>(workType)];
            QTest::mouseClick(type, Qt::LeftButton, {}, QPoint(6, type->height() / 2));
            Settle();
        }
        EXPECT_NE(Select(), nullptr);
        if (!Select()) return read;
        QTest::mouseClick(Select()->cmdStart, Qt::LeftButton);
        Settle();
        EXPECT_EQ(CurStep, 1);
        if (!file) {
            EXPECT_EQ(Design.WorkType, workType);
        }
        return read;
    }

    // The steps of the chain the design is in (none on the start screen).
    int Chain() const {
        return main && Steps()->StepForms() ? static_cast<int>(Steps()->StepForms()->Count()) : 0;
    }

    // A tool of the main window's menus and tool bar, chosen as a person
    // chooses it, when it is there and enabled.
    bool Choose(RandomKeys& keys, const std::string& id) {
        QAction* tool = main ? Tools()->Tool(QString::fromStdString(id)) : nullptr;
        if (!tool || !tool->isEnabled()) {
            keys.Note("[" + id + " not offered]");
            return false;
        }
        keys.Note("[" + id + "]");
        tool->trigger();
        return true;
    }

    // The tool `id` chosen from its menu (`fromBar` false) or its tool-bar
    // button, clicked as a person clicks them.
    void ChooseBy(RandomKeys& keys, const std::string& id, bool fromBar) {
        QAction* tool = main ? Tools()->Tool(QString::fromStdString(id)) : nullptr;
        if (!tool || !tool->isEnabled()) {
            keys.Note("[" + id + " not offered]");
            return;
        }
        for (QObject* o : tool->associatedObjects()) {
            if (auto* button = qobject_cast<QToolButton*>(o); button && fromBar) {
                if (!button->isVisible()) continue;
                keys.Note("[" + id + " from the tool bar]");
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
            if (auto* menu = qobject_cast<QMenu*>(o); menu && !fromBar) {
                keys.Note("[" + id + " from the menu]");
                menu->popup(main->mapToGlobal(QPoint(20, 20)));
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(tool).center());
                return;
            }
        }
        Choose(keys, id);
    }

    // A design file the program has just written (the save's own hook, with
    // the design it wrote from still the program's): it must be the answer of
    // that design, whichever road wrote it, and never follow a save question
    // answered No or Cancel.
    void CheckFile(RandomKeys& keys, EntryAccount& account, const std::string& path) {
        if (std::filesystem::path(path).extension() != ".kvd") return;
        ++checks;
        if (answers && answers->refused) {
            ++differed;
            ADD_FAILURE() << path << " was written after the save question was answered "
                          << (answers->refused == MsgResult::No ? "No" : "Cancel") << "\n"
                          << RandomKeys::Log();
        }
        if (account.Replaced()) {
            keys.Note("[design replaced]");
            account.RebaseOnProgram();
        }
        DesignData saved;
        if (ReadDesignFile(path, saved) != DesignReadStatus::Ok) {
            ADD_FAILURE() << path << " was written unreadable\n" << RandomKeys::Log();
            return;
        }
        std::error_code error;
        written[path] = {std::filesystem::last_write_time(path, error),
                         std::filesystem::file_size(path, error)};
        keys.Note("[" + path + " checked]");
        const std::string differs =
            Differences(StoredValues(saved), StoredValues(account.Worked()), "answer");
        if (!differs.empty()) ++differed;
        EXPECT_EQ(differs, "") << path << "\nthe program holds:\n"
                               << Differences(StoredValues(Design), StoredValues(account.Raw()),
                                              "answer")
                               << RandomKeys::Log();
    }

    // After every step: the entries the keys left go into the answer, a
    // design file written by no save the hook saw is a fault, and the answer
    // starts again from a design the program has since opened or begun.
    void CheckWritten(RandomKeys& keys, EntryAccount& account) {
        if (answers) answers->refused.reset();
        WatchResultSteps(keys, account);
        // A chain built from the start screen since the last step.
        const bool onSelect = main && Select() && Select()->isVisible();
        if (wasOnSelect && !onSelect && StepMode == 1 && Chain() > 0 && !account.Replaced()) {
            keys.Note("[chain worked out]");
            account.ChainOpened();
        }
        wasOnSelect = onSelect;
        // Results stepped by hand and due again since: the program rebuilds
        // them before it shows or prints them, and the steps are gone.
        if (handStepped && !account.Replaced() && account.ResultsDue()) {
            keys.Note("[results due again]");
            handStepped = false;
        }
        if (!account.Replaced()) {
            account.WatchDialogs();
            // The step in front, as the program last activated it.
            if (StepMode == 1 && main && Steps() && CurStep >= 1 && CurStep <= Chain())
                if (StepForm* form = Steps()->Step(CurStep); form && form->isVisible())
                    account.Activated(form->ClassName().toStdString());
            account.Catch();
        }
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() != ".kvd") continue;
            const std::string path = entry.path().string();
            const auto stamp = std::make_pair(entry.last_write_time(), entry.file_size());
            auto [at, added] = written.try_emplace(path, stamp);
            if (!added && at->second == stamp) continue;
            at->second = stamp;
            ADD_FAILURE() << path << " was written by no save\n" << RandomKeys::Log();
        }
        if (account.Replaced()) {
            keys.Note("[design replaced]");
            account.RebaseOnProgram();
        }
    }

    // The engineer's own steps of the results table: a bar size, a count or
    // a stirrup stepped by its arrows in the results window. From then on a
    // print shows the table as stepped, until an entry or a commit makes the
    // results due again and the print rebuilds them. The focus the window
    // takes when it comes up, a print row ticked or a tab shown steps
    // nothing: a print after them shows the results rebuilt.
    void WatchResultSteps(RandomKeys& keys, EntryAccount& account) {
        NNkekka* w = main && Steps() ? Results() : nullptr;
        if (!w || !stepsWatch || w == watchedResults) return;
        watchedResults = w;
        const auto stepped = [this, &keys, &account] {
            keys.Note("[results stepped]");
            handStepped = true;
            // The window came up with the results brought up to date: the
            // answer's are settled there too.
            if (account.Replaced()) return;
            account.ResultsDue();
            account.ResultsSettled();
        };
        for (UpDown* arrows : w->findChildren<UpDown*>()) {
            QObject::connect(arrows, &UpDown::UpClick, stepsWatch.data(), stepped);
            QObject::connect(arrows, &UpDown::DownClick, stepsWatch.data(), stepped);
        }
    }

    // A preview has come up: its pages must be the report of the answer,
    // its results brought up to date by the core and the print rows the
    // engineer ticked.
    void CheckPrinted(RandomKeys& keys, EntryAccount& account, QWidget* window) {
        auto* preview = qobject_cast<PreviewDlg*>(window);
        if (!preview) return;
        if (account.Replaced()) {
            keys.Note("[design replaced]");
            account.RebaseOnProgram();
        }
        keys.Note("[print checked]");
        ++checks;
        const PrintedReport shown = Printed(preview->Control());
        // Results stepped by hand and due again since: the print rebuilt
        // them, and the steps are gone.
        if (handStepped && account.ResultsDue()) {
            keys.Note("[results due again]");
            handStepped = false;
        }
        const DesignData worked = account.Worked();
        // The check's own report must leave nothing of the program's results
        // behind: their colours, the stirrups each row needs, the rows to print.
        const auto colours = ResultColor;
        const auto stirrups = StirrupNeeded;
        const auto cases = std::make_pair(PrintCaseTate, PrintCaseYoko);
        std::string differs;
        for (int mode : {printMode, 1 - printMode}) {
            const HeldDesign held;
            ResultColor = colours;
            StirrupNeeded = stirrups;
            const auto rows = Design.KekkaPrintRow;
            if (handStepped) {
                // The engineer has stepped sizes, counts or stirrups in the
                // results window since they were last due: its table is
                // followed as the program holds it, with every value the
                // file keeps the answer's.
                CopyStored(worked, Design);
            } else {
                // The results are the core's, rebuilt from the answer, with
                // the main bars' sizes as they stand.
                const auto bars = Design.KekkaBar;
                Design = worked;
                Design.KekkaBar = bars;
                SetAllRecalc(false);
                RecalcResult = 1;
                test::RunResults();
            }
            Design.KekkaPrintRow = rows;
            PrintControl control;
            {
                YesToAll yes;
                PreparePrint();
                DrawHookReport(control, mode);
            }
            const std::string parting = PagesParting(Printed(control), shown);
            // A print the keys chose from a menu may be the other report.
            if (parting.empty()) {
                differs.clear();
                break;
            }
            if (mode == printMode) differs = parting;
        }
        ResultColor = colours;
        StirrupNeeded = stirrups;
        std::tie(PrintCaseTate, PrintCaseYoko) = cases;
        if (!differs.empty()) ++differed;
        EXPECT_EQ(differs, "") << "in print\n" << RandomKeys::Log();
    }
    // True in `n` of every `of` draws: the share of the seeds that walk a
    // road an engineer walks on purpose.
    static bool Share(RandomKeys& keys, int n, int of) {
        return std::uniform_int_distribution<int>(0, of - 1)(keys.rng) < n;
    }

    // One of the step boxes `form` shows and takes a value in, picked at
    // random: the entry the engineer changes on purpose.
    static QLineEdit* AnyStepBox(RandomKeys& keys, StepForm* form) {
        std::vector<QLineEdit*> boxes;
        if (form && form->isVisible())
            for (QLineEdit* box : form->findChildren<QLineEdit*>())
                if (box->isVisible() && box->isEnabled() && !box->isReadOnly() && StepEntryOf(box))
                    boxes.push_back(box);
        if (boxes.empty()) return nullptr;
        return boxes[static_cast<std::size_t>(
            std::uniform_int_distribution<int>(0, static_cast<int>(boxes.size()) - 1)(keys.rng))];
    }

    // The step `step` of the chain, when it is up.
    StepForm* StepUp(int step) const {
        StepForm* form =
            main && Steps() && step >= 1 && step <= Chain() ? Steps()->Step(step) : nullptr;
        return form && form->isVisible() ? form : nullptr;
    }

    // The rows to print ticked on the results window, brought up by its
    // icon, as a print asks for them first.
    template <class Run>
    void TickPrintRows(RandomKeys& keys, const Run& run) {
        run([&] { Choose(keys, kToolStepIconPrefix + std::to_string(Chain())); }, 0);
        NNkekka* w = main && Steps() ? Results() : nullptr;
        if (!w || !w->isVisible()) return;
        keys.Note("[print rows ticked]");
        const auto tick = [](QWidget* box) {
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
            Settle();
        };
        tick(w->Check1[0]);
        if (!SingleSetMode()) {
            QTest::mouseClick(w->SSTab1, Qt::LeftButton, {}, w->SSTab1->tabRect(1).center());
            Settle();
            tick(w->Check1[0]);
        }
    }

    // The snow load changed as an engineer changes it: the design made to
    // consider snow on its weights step (the check ticked, a depth and a
    // unit weight where none is given) and saved, the rows to print ticked
    // on the results window, then every share of the snow depth in the snow
    // settings changed and committed by OK, printed at once from the menu or
    // the tool bar and saved, so that the print and the save are the first
    // to work the new rule out (the results window is not shown again).
    template <class Run, class Save>
    void SnowRoad(RandomKeys& keys, EntryAccount& account, const Run& run, const Save& saveAs) {
        int at = 0;
        for (int i = 1; i <= Chain(); ++i)
            if (Steps()->Step(i)->ClassName() == QLatin1String("N4omosa")) at = i;
        if (at == 0) return;
        keys.Note("[snow considered]");
        run(
            [&] {
                Choose(keys, kToolStepIconPrefix + std::to_string(at));
                auto* weights = qobject_cast<N4omosa*>(StepUp(at));
                if (!weights) return;
                if (!weights->chkSnow->isChecked() && weights->chkSnow->isEnabled()) {
                    keys.Note("click:chkSnow");
                    QTest::mouseClick(weights->chkSnow, Qt::LeftButton, {},
                                      QPoint(6, weights->chkSnow->height() / 2));
                }
                // A snow depth and a unit weight of snow as a site has them,
                // where the design has none (no snow has no share to take);
                // the step brought up again where leaving the depth's box
                // by a button left the step.
                static const char* const depths[] = {"0.500", "1.000", "1.500", "2.000"};
                static const char* const gammas[] = {"3.0", "3.5", "5.0"};
                const auto any = [&keys](const auto& list) {
                    return QString::fromLatin1(list[std::uniform_int_distribution<std::size_t>(
                        0, std::size(list) - 1)(keys.rng)]);
                };
                const auto none = [](QLineEdit* box) {
                    return NumVal(box->text().toStdString()) == 0;
                };
                if (none(weights->txtThick[1])) keys.Change(weights->txtThick[1], any(depths));
                if (StepUp(at) != weights) Choose(keys, kToolStepIconPrefix + std::to_string(at));
                if (StepUp(at) == weights && none(weights->txtWeight[2]))
                    keys.Change(weights->txtWeight[2], any(gammas));
            },
            0);
        saveAs();
        TickPrintRows(keys, run);
        static const char* const percents[] = {"0", "30", "50", "70", "100"};
        std::array<std::string, 3> shares;
        run(
            [&] {
                QTimer::singleShot(0, [&] {
                    FSekisetu* snow = nullptr;
                    for (QWidget* w : QApplication::topLevelWidgets())
                        if (auto* d = qobject_cast<FSekisetu*>(w); d && d->isVisible()) snow = d;
                    if (!snow) return;
                    // The dialog is one the answer follows: its OK raises
                    // what the snow rule's commit raises.
                    account.WatchDialogs();
                    // The engineer works in the dialog in front, which a
                    // desktop makes the active window when it comes up and
                    // offscreen nothing does: a box of a window that is not
                    // active never gets the focus, is never left, and takes
                    // nothing.
                    QApplication::setActiveWindow(snow);
                    for (std::size_t i = 0; i < shares.size(); ++i) {
                        QLineEdit* box = snow->Text2[i];
                        std::string text = box->text().trimmed().toStdString();
                        while (text == box->text().trimmed().toStdString())
                            text = percents[std::uniform_int_distribution<int>(0, 4)(keys.rng)];
                        shares[i] = text;
                        keys.Note("[snow share " + text + "]");
                        QTest::mouseClick(box, Qt::LeftButton);
                        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
                        QTest::keyClicks(box, QString::fromStdString(text));
                        QTest::keyClick(box, Qt::Key_Tab);
                    }
                    keys.Note("click:OK");
                    QTest::mouseClick(snow->cmdOK, Qt::LeftButton);
                });
                Choose(keys, kToolSnowDepth);
            },
            0);
        // The rule the print and the save work out is the one typed: OK
        // commits each share as the engineer left it.
        for (std::size_t i = 0; i < shares.size(); ++i)
            if (!shares[i].empty()) {
                EXPECT_TRUE(SameValue(SnowRule.DepthPercent[i], shares[i]))
                    << "snow share " << i << ": typed " << shares[i] << ", committed "
                    << SnowRule.DepthPercent[i] << "\n"
                    << RandomKeys::Log();
            }
        // Printed at once, then saved: the print and the save each must
        // work the new rule out.
        const bool full = Share(keys, 1, 2);
        const bool fromBar = Share(keys, 1, 2);
        run(
            [&] {
                keys.AcceptNext(1);
                printMode = full ? 1 : 0;
                ChooseBy(keys, full ? kToolPrintFull : kToolPrintShort, fromBar);
                keys.AcceptNext(0);
            },
            3);
        saveAs();
    }

    // The files of the folder as they stand: only what is written from now
    // on is checked.
    void LookAtFolder() {
        written.clear();
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            written[entry.path().string()] = {entry.last_write_time(), entry.file_size()};
    }

    // One visit from `seed`'s keys: the design opened afresh, the window of
    // the visit brought up, keys typed there, then 名前を付けて保存.
    void OneVisit(RandomKeys& keys, const char* file, int workType, Visit visit, int step,
                  int steps) {
        keys.Note(visit == Visit::Step      ? "[visit: step " + std::to_string(step) + "]"
                  : visit == Visit::Preview ? "[visit: preview]"
                                            : "[visit: settings]");
        // Nothing of the visit before is due: the flags and the design's
        // state are the program's start's.
        ResetProgramState();
        handStepped = false;
        const DesignData read = Start(file, workType);
        if (HasFatalFailure() || !main) return;
        EntryAccount account(keys);
        account.Rebase(read, file != nullptr);
        // The visit's chain was built from the start screen.
        account.ChainOpened();
        wasOnSelect = false;
        // The results window's arrows are watched for this visit only.
        QObject resultSteps;
        stepsWatch = &resultSteps;
        watchedResults = nullptr;
        LookAtFolder();
        // The step boxes' limits are typed on purpose now and then; Return
        // leaves no step box, so it seldom ends an entry there.
        keys.SetLimits([](QLineEdit* box, double& min, double& max, int& decimals) {
            const StepEntry* e = StepEntryOf(box);
            if (!e) return false;
            min = e->min;
            max = e->max;
            decimals = e->decimals;
            return true;
        });
        keys.SetReturnLeaves([](QWidget* w) { return StepEntryOf(w) == nullptr; });
        SaveAnswers boxes;
        boxes.answered = [&account](const MessageRequest& request, MsgResult answer) {
            account.Answered(request, answer);
        };
        MessageSink* previous = SetMessageSink(&boxes);
        answers = &boxes;
        // A print that rebuilds the results due drops what was stepped by
        // hand in the results window before.
        printing = [&] {
            if (account.Printing() && handStepped) {
                keys.Note("[results due again]");
                handStepped = false;
            }
        };
        const testhooks::ReplaceHook previousWrite =
            testhooks::SetReplaceHook([&](testhooks::ReplaceMoment at, const std::string& target) {
                if (at == testhooks::ReplaceMoment::AfterRename) CheckFile(keys, account, target);
            });
        RandomFiles files(keys.rng, folder, openable,
                          [&keys](const std::string& s) { keys.Note(s); });
        keys.SetChecks([&] { CheckWritten(keys, account); },
                       [&](QWidget* preview) { CheckPrinted(keys, account, preview); });
        std::string aim;
        bool gone = false;
        const auto run = [&](const std::function<void()>& open, int n) {
            if (gone) return;
            const bool closed = keys.Run(n, open);
            EXPECT_TRUE(closed) << RandomKeys::Log();
            gone = !closed || !main || !main->isVisible();
        };
        // Saved under a new name, as it stands: the results window is not
        // shown first, so a save must work the design out itself. (A visit
        // that closed the design has nothing to save.)
        const auto saveAs = [&] {
            const std::string path = Path("visit-" + std::to_string(++saves) + ".kvd");
            bool offered = true;
            for (int attempt = 0; attempt < 5 && offered && !gone && !std::filesystem::exists(path);
                 ++attempt) {
                SaveDialog dialog(path);
                run([&] { offered = Choose(keys, kToolSaveAs); }, 0);
            }
            if (offered && !gone) {
                EXPECT_TRUE(std::filesystem::exists(path)) << RandomKeys::Log();
            }
        };
        if (visit == Visit::Step) {
            const auto bringUp = [&] {
                Choose(keys, kToolStepIconPrefix + std::to_string(step));
                // The visit is counted for the step it first brought up: the
                // keys may have replaced the design by then.
                if (StepForm* form = Steps()->Step(step); form && aim.empty())
                    aim = form->metaObject()->className();
            };
            // The step's limits tried in two halves, each from the step's
            // icon (a step left at the first click is brought up again),
            // each half saved.
            run(bringUp, steps / 2);
            saveAs();
            run(bringUp, steps - steps / 2);
            saveAs();
            // Then an engineer changing the design: values of an earlier
            // step changed and saved (so that the steps between have not
            // shown what the change gives), then the step brought up by its
            // icon, values changed there, and saved at once (below).
            keys.TakeMostly(true, true);
            if (step > 1) {
                const int earlier = std::uniform_int_distribution<int>(1, step - 1)(keys.rng);
                run([&] { Choose(keys, kToolStepIconPrefix + std::to_string(earlier)); },
                    steps / 3);
                saveAs();
            }
            // The rows to print ticked on the results window first, so that
            // the print after the step's own change reaches its preview.
            TickPrintRows(keys, run);
            // The step's own change: most visits of 必要抑止力 take the
            // friction as an angle and type φ (the box is there only then);
            // elsewhere one of the step's boxes is changed on purpose first.
            run(
                [&] {
                    bringUp();
                    StepForm* form = StepUp(step);
                    if (auto* restraint = qobject_cast<N8yokusi*>(form);
                        restraint && restraint->optAngle->isVisible() &&
                        restraint->optAngle->isEnabled() && Share(keys, 3, 4)) {
                        keys.Note("click:optAngle");
                        QTest::mouseClick(restraint->optAngle, Qt::LeftButton, {},
                                          QPoint(6, restraint->optAngle->height() / 2));
                        keys.Change(restraint->txtAngle);
                    } else {
                        keys.Change(AnyStepBox(keys, form));
                    }
                },
                steps / 3);
            keys.TakeMostly(false);
            // Printed at once from the menu or the tool bar, the results
            // window not visited: the print brings the results up to date
            // itself. Its question, if it asks one, answered Yes.
            const bool full = std::uniform_int_distribution<int>(0, 1)(keys.rng) == 1;
            const bool fromBar = std::uniform_int_distribution<int>(0, 1)(keys.rng) == 1;
            run(
                [&] {
                    keys.AcceptNext(1);
                    printMode = full ? 1 : 0;
                    ChooseBy(keys, full ? kToolPrintFull : kToolPrintShort, fromBar);
                    keys.AcceptNext(0);
                },
                3);
            // Then, in most visits, one more change on the step left unsaved
            // and the design put away (a new design, another file, or
            // closed), the save question answered Yes: the file it writes
            // must be the design as it stands with the change.
            if (!gone && Share(keys, 2, 3)) {
                run(
                    [&] {
                        bringUp();
                        keys.Change(AnyStepBox(keys, StepUp(step)));
                    },
                    0);
                static const char* const away[] = {kToolNew, kToolOpen, kToolClose};
                const char* tool = away[std::uniform_int_distribution<int>(0, 2)(keys.rng)];
                run(
                    [&] {
                        keys.AcceptNext(1);
                        Choose(keys, tool);
                        keys.AcceptNext(0);
                    },
                    0);
            }
        } else if (visit == Visit::Preview) {
            aim = PreviewDlg::staticMetaObject.className();
            TickPrintRows(keys, run);
            run(
                [&] {
                    // The print's question, if it asks one, answered Yes: the
                    // preview is the window this visit is for.
                    keys.AcceptNext(1);
                    printMode = step;
                    Choose(keys, step == 0 ? kToolPrintShort : kToolPrintFull);
                    keys.AcceptNext(0);
                },
                steps);
            // Then, the rows ticked, values of a step changed and printed at
            // once from the menu or the tool bar: the results window not
            // shown since, the print must bring the results up to date.
            if (const int chain = Chain(); chain > 1) {
                const int at = std::uniform_int_distribution<int>(1, chain - 1)(keys.rng);
                keys.TakeMostly(true);
                run(
                    [&] {
                        Choose(keys, kToolStepIconPrefix + std::to_string(at));
                        keys.Change(AnyStepBox(keys, StepUp(at)));
                    },
                    steps / 3);
                keys.TakeMostly(false);
                const bool fromBar = std::uniform_int_distribution<int>(0, 1)(keys.rng) == 1;
                run(
                    [&] {
                        keys.AcceptNext(1);
                        printMode = step;
                        ChooseBy(keys, step == 0 ? kToolPrintShort : kToolPrintFull, fromBar);
                        keys.AcceptNext(0);
                    },
                    3);
            }
        } else {
            // The snow road first, then each dialog's values changed as an
            // engineer changes them, finished by OK or cancel.
            SnowRoad(keys, account, run, saveAs);
            keys.TakeMostly(true);
            for (const char* tool : kSettingsTools) run([&, tool] { Choose(keys, tool); }, steps);
            keys.TakeMostly(false);
        }
        const long typed = aim.empty() ? 0 : KeysIn(keys, aim);
        if (!aim.empty()) {
            reached[aim] += typed > 0 ? 1 : 0;
            ++visits[aim];
        }
        saveAs();
        keys.SetChecks(nullptr, nullptr);
        testhooks::SetReplaceHook(previousWrite);
        answers = nullptr;
        printing = nullptr;
        SetMessageSink(previous);
        main.reset();
        Settle();
    }

    long KeysIn(const RandomKeys& keys, const std::string& window) {
        const auto at = keys.KeysIn().find(window);
        const long now = at == keys.KeysIn().end() ? 0 : at->second;
        const long before = counted[window];
        counted[window] = now;
        return now - before;
    }

    // The program's state and the test's folder as the fixture makes them.
    void StartAfresh() {
        TearDown();
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            std::filesystem::remove_all(entry.path());
        openable.clear();
        written.clear();
        saves = 0;
        // What a seed cut or copied is no paste of the next one.
        QGuiApplication::clipboard()->clear();
        SetUp();
    }

    // A seed kept with the steps it was drawn with, for a road it walks.
    struct KeptSeed {
        std::uint64_t seed;
        int steps;
    };

    // The visits of one design from each seed: every step of its chain, the
    // preview of both prints, the settings dialogs. The test's own seed, then
    // the seeds it keeps, each at its own steps (a replay runs its one seed).
    void Drive(const char* file, int workType, const std::vector<KeptSeed>& kept = {}) {
        std::vector<KeptSeed> runs;
        for (std::uint64_t seed : KeysSeeds(seedBase, 1)) runs.push_back({seed, KeysSteps(30)});
        if (const char* replay = std::getenv("TALVO_KEYS_SEED"); !replay || !*replay)
            runs.insert(runs.begin() + 1, kept.begin(), kept.end());
        for (const auto& [seed, steps] : runs) {
            // Every seed starts where a replay of it alone starts: nothing of
            // the seed before (its files, its tables) carries over.
            StartAfresh();
            SCOPED_TRACE("TALVO_KEYS_SEED=" + std::to_string(seed) +
                         " TALVO_KEYS_STEPS=" + std::to_string(steps));
            KeysGuard guard(60);
            RandomKeys keys(seed, {[this]() -> QWidget* { return main.get(); },
                                   true,
                                   QString::fromStdString(folder),
                                   steps,
                                   {},
                                   {}});
            keys.Note(file ? file : ("new design of work type " + std::to_string(workType)));
            counted.clear();
            reached.clear();
            visits.clear();
            checks = 0;
            differed = 0;
            int chain = 0;
            {
                Start(file, workType);
                chain = Chain();
                main.reset();
                Settle();
            }
            for (int i = 1; i <= chain && !HasFatalFailure(); ++i)
                OneVisit(keys, file, workType, Visit::Step, i, steps);
            for (int mode = 0; mode < 2 && !HasFatalFailure(); ++mode)
                OneVisit(keys, file, workType, Visit::Preview, mode, steps);
            if (!HasFatalFailure()) OneVisit(keys, file, workType, Visit::Settings, 0, steps);
            std::string line = "[random keys] seed " + std::to_string(seed) + ": " +
                               std::to_string(checks) + " files and prints checked, " +
                               std::to_string(differed) +
                               " not the answer; visits whose window took keys with the focus "
                               "in it:";
            for (const auto& [window, n] : visits)
                line +=
                    " " + window + " " + std::to_string(reached[window]) + "/" + std::to_string(n);
            std::fprintf(stderr, "%s\n", line.c_str());
            if (HasFatalFailure()) return;
        }
    }

    std::uint64_t seedBase = 0;
    std::vector<std::string> openable;
    UrlOpener previousOpener;
    std::map<std::string, std::pair<std::filesystem::file_time_type, std::uintmax_t>> written;
    std::map<std::string, long> counted;
    std::map<std::string, int> reached;
    std::map<std::string, int> visits;
    int checks = 0;
    int differed = 0;
    int saves = 0;
    int printMode = 0;
    bool handStepped = false;      // the results table stepped by hand and not due since
    QPointer<QObject> stepsWatch;  // the visit's watch of the results window's arrows
    QPointer<NNkekka> watchedResults;
    SaveAnswers* answers = nullptr;
    std::function<void()> printing;  // the answer told of a print
    bool wasOnSelect = false;        // the start screen showed at the last step
};

// A seed replays: the same keys, clicks and answers, step for step, from the
// same design however busy the machine is.
TEST_F(RandomKeysTest, ASeedGivesTheSameKeysTwice) {
    std::string logs[2];
    for (std::string& log : logs) {
        // The second run starts where the first did.
        StartAfresh();
        KeysGuard guard(60);
        RandomKeys keys(7100, {[this]() -> QWidget* { return main.get(); },
                               true,
                               QString::fromStdString(folder),
                               60,
                               {},
                               {}});
        for (int step : {2, 4}) OneVisit(keys, "rockbolt.kvd", 0, Visit::Step, step, 60);
        OneVisit(keys, "rockbolt.kvd", 0, Visit::Preview, 1, 60);
        log = RandomKeys::Log();
    }
    EXPECT_GT(logs[0].size(), 1000u);
    EXPECT_EQ(FirstDifference(logs[0], logs[1]), "");
}

TEST_F(RandomKeysTest, SampleExample) {
    seedBase = 5500;
    Drive("sample.kvd", 0);
}
TEST_F(RandomKeysTest, WedgeExample) {
    seedBase = 5600;
    Drive("wedge.kvd", 0);
}
// Kept: a wedge entered on a slope whose angle the chain cannot work out
// (the ratio taken from an angle beyond the ratio's range), then its
// patterns chosen and left by clicks and the arrow keys.
TEST_F(RandomKeysTest, ArcExample) {
    seedBase = 5700;
    Drive("arc.kvd", 0, {{184313264, 30}});
}
TEST_F(RandomKeysTest, GreeningExample) {
    seedBase = 5800;
    Drive("greening.kvd", 0);
}
TEST_F(RandomKeysTest, RockboltExample) {
    seedBase = 5900;
    Drive("rockbolt.kvd", 0);
}
// Kept, each: 縦横同じ寸法 double-clicked over sizes that differ, the first
// click's question answered OK and the second click unticking the box.
TEST_F(RandomKeysTest, AnchorExample) {
    seedBase = 6000;
    Drive("anchor.kvd", 0, {{846395276, 30}});
}
TEST_F(RandomKeysTest, AnchorDirectExample) {
    seedBase = 6100;
    Drive("anchor-direct.kvd", 0, {{2148330785, 150}});
}
// A new design of each work type, chosen on the start screen.
TEST_F(RandomKeysTest, NewWedgeDesign) {
    seedBase = 6200;
    Drive(nullptr, 0);
}
TEST_F(RandomKeysTest, NewArcDesign) {
    seedBase = 6300;
    Drive(nullptr, 1);
}
TEST_F(RandomKeysTest, NewGreeningDesign) {
    seedBase = 6400;
    Drive(nullptr, 2);
}
TEST_F(RandomKeysTest, NewRockboltDesign) {
    seedBase = 6500;
    Drive(nullptr, 3);
}
TEST_F(RandomKeysTest, NewAnchorDesign) {
    seedBase = 6600;
    Drive(nullptr, 4);
}

}  // namespace
}  // namespace talvo::test
