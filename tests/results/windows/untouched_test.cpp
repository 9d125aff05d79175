// Showing a design never changes it: a design file opened, started with
// 検討開始 and walked through its steps by keys and clicks with no key typed
// into any box (Tab and Shift+Tab through every control, a click into each
// box, 次画面へ, 前画面へ, 結果画面, a settings dialog closed with キャンセル)
// says nothing about a box nobody typed into, names the entries the file
// lacks in the results line, and is saved as the file held it, worked out by
// the core as the results chain works every design out.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/printcontrol.h"
#include "platform/stepform.h"
#include "platform/tabstrip.h"
#include "report/chapters/sequencer.h"
#include "report/windows/PrintCommand.h"
#include "report/windows/program_print.h"
#include "results/designchecks.h"
#include "results/rebuild.h"
#include "results/resulttable.h"
#include "results/snowbound_greening.h"
#include "results/windows/NNkekka.h"
#include "results/windows/results_chain.h"
#include "shell/design.h"
#include "shell/designfile.h"
#include "shell/globals.h"
#include "shell/numtext.h"
#include "shell/toolids.h"
#include "standards/windows/GridDialog.h"
#include "standards/windows/SettingsDialogs.h"
#include "steps/entrytable.h"
#include "support/filled_design.h"
#include "support/judged.h"
#include "support/qt/clicks.h"
#include "support/qt/pdf_tools.h"
#include "support/stored_record.h"

namespace talvo::test {
namespace {

using Change = std::function<void(DesignData&)>;

// Every message shown while it lives, each answered with its default: the
// walk must show none, and a test sees all of them at once.
class RecordedMessages : public MessageSink {
public:
    RecordedMessages() : previous_(SetMessageSink(this)) {}
    ~RecordedMessages() override { SetMessageSink(previous_); }
    MsgResult Show(const MessageRequest& request) override {
        texts.push_back(request.text);
        switch (request.buttons) {
            case MsgButtons::YesNo:
                return yesNo;
            case MsgButtons::YesNoCancel:
                return MsgResult::No;
            case MsgButtons::OkCancel:
                return MsgResult::Cancel;
            default:
                return MsgResult::Ok;
        }
    }
    std::vector<std::string> texts;
    MsgResult yesNo = MsgResult::No;  // the answer to a question of Yes and No

private:
    MessageSink* previous_;
};

std::string Joined(const std::vector<std::string>& texts) {
    std::string all;
    for (const std::string& t : texts) all += "[" + t + "] ";
    return all;
}

// The values of a design that follow from its entries, each with the name
// the pages give it: the frame totals, the slope height, the wedge, the
// horizontal spacing, the shear positions of the work type and the tendon
// allowables (named by the factor of the tendon's kind), the whole length of
// the bolt or the anchor, then every entry of the chain, of which the core
// works some out of others (the one of n and θ0 the input mode does not take,
// the anchor layout under "全格子点に配置").
std::vector<std::pair<const std::string*, std::string>> FollowingNames(const DesignData& d) {
    const auto t = static_cast<std::size_t>(d.WorkType >= 0 && d.WorkType < 5 ? d.WorkType : 0);
    const auto kind =
        static_cast<std::size_t>(d.AnchorKind >= 0 && d.AnchorKind <= 2 ? d.AnchorKind : 0);
    std::vector<std::pair<const std::string*, std::string>> names = {
        {&d.TotalLengthY, "Ｌy"},
        {&d.TotalLengthX, "Ｌx"},
        {&d.SlopeHeight, "のり高"},
        {&d.KusabiL1, "Ｌ1"},
        {&d.KusabiL2, "Ｌ2"},
        {&d.KusabiH, "Ｈ"},
        {&d.KusabiAlpha, "α"},
        {&d.HorizSpacing, "水平間隔"},
        {&d.TateShearX[t], "x（縦枠）"},
        {&d.YokoShearX[t], "x（横枠）"},
        {&d.TusAllow, TrimBlanks(d.TusCoef[kind]) + "Tus"},
        {&d.TysAllow, TrimBlanks(d.TysCoef[kind]) + "Tys"},
        {d.WorkType == 3 ? &d.RockLength : &d.AnchorLength, "ＬA"},
    };
    for (const ChainEntry& c : ChainEntries(d))
        names.emplace_back(&c.entry->Value(d), c.entry->name);
    return names;
}

// The texts of a record in file order, each with where the record holds it.
std::vector<const std::string*> StoredTextsOf(const DesignData& d) {
    struct Visitor {
        std::vector<const std::string*> at;
        void Int(std::int16_t, int, int, const StoredName&) {}
        void Text(const std::string& t, const StoredName&) { at.push_back(&t); }
    } visitor;
    VisitStored(d, visitor);
    return visitor.at;
}

// What the open command tells the engineer about the file at `path`: the
// file's record beside the record the core works out of it, and for every
// value that follows from the entries and holds another text afterwards
// (a value is rewritten only as another number), its name, in file order.
// Empty when the file is in line.
std::string MessageAtOpen(const std::string& path) {
    DesignData file;
    EXPECT_EQ(ReadDesignFile(path, file), DesignReadStatus::Ok);
    ResetCalcState();
    Design = file;
    SetAllRecalc(true);
    WorkOutDesign();
    const DesignData after = Design;
    ResetCalcState();
    const std::vector<const std::string*> before = StoredTextsOf(file);
    const std::vector<const std::string*> now = StoredTextsOf(after);
    EXPECT_EQ(before.size(), now.size());
    const auto names = FollowingNames(after);
    std::string list;
    for (std::size_t i = 0; i < before.size() && i < now.size(); ++i) {
        if (*before[i] == *now[i]) continue;
        for (const auto& [at, name] : names)
            if (at == now[i]) {
                list += (list.empty() ? "" : "、") + name;
                break;
            }
    }
    if (list.empty()) return list;
    return "次の値は入力値と合っていなかったため、入力値から計算し直しました。\r\r　" + list +
           "\r\r計算し直した値は、保存するとファイルに書き込まれます。";
}

class UntouchedTest : public ResultsChainTest {
protected:
    // The example `file` with `change` made, saved by the program's writer.
    std::string Variant(const char* file, const Change& change, const std::string& name) {
        DesignData d;
        EXPECT_EQ(ReadDesignFile((kExamplesFolder / file).string(), d), DesignReadStatus::Ok);
        if (change) change(d);
        return SaveFile(name, d);
    }
    // The file as the results chain works it out on every road: read, every
    // flag raised, the values that follow and the calculations run.
    static DesignData Worked(const std::string& path) {
        ResetCalcState();
        EXPECT_EQ(ReadDesignFile(path, Design), DesignReadStatus::Ok);
        SetAllRecalc(true);
        test::RunResults();
        return Design;
    }
    // The file opened through the open command and started with 検討開始.
    // A file out of line with its entries is brought into line as it opens,
    // and the engineer is told so once: exactly then, and of those values.
    void OpenAndStart(const std::string& path) {
        const std::string told = MessageAtOpen(path);
        ResetCalcState();
        Open();
        dialogs.Expect(1, path);
        if (!told.empty())
            messages.Expect(told, MsgButtons::Ok, MsgIcon::Information, MsgResult::Ok);
        ShellTest::Click(kToolOpen);
        Settle();
        ASSERT_TRUE(messages.AllShown()) << told;
        ASSERT_NE(Select(), nullptr);
        QTest::mouseClick(Select()->cmdStart, Qt::LeftButton);
        Settle();
        ASSERT_EQ(CurStep, 1);
    }
    StepForm* Current() const { return Steps()->Step(CurStep); }
    static void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* at = QApplication::focusWidget();
        if (!at) at = QApplication::activeWindow();
        ASSERT_NE(at, nullptr);
        QTest::keyClick(at, key, mods);
        Settle();
    }
    // The boxes of the step a person can click into.
    static std::vector<QLineEdit*> Boxes(StepForm* w) {
        std::vector<QLineEdit*> boxes;
        for (QLineEdit* b : w->findChildren<QLineEdit*>())
            if (b != w->FocusSink && b->isVisible() && b->isEnabled() && !b->isReadOnly() &&
                b->focusPolicy() & Qt::ClickFocus)
                boxes.push_back(b);
        return boxes;
    }
    static void ClickInto(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, w->height() / 2));
        Settle();
    }
    // Round the step by Tab and back by Shift+Tab, then a click into each of
    // its boxes, which leaves the box before.
    void PassEveryBox() {
        StepForm* w = Current();
        ASSERT_NE(w, nullptr);
        for (int i = 0; i < 30; ++i) Key(Qt::Key_Tab);
        for (int i = 0; i < 30; ++i) Key(Qt::Key_Backtab);
        for (QLineEdit* b : Boxes(w)) ClickInto(b);
    }
    // From the first step to the results with 次画面へ, every box passed.
    void WalkPassingEveryBox() {
        for (int i = 1; i < Last(); ++i) {
            ASSERT_EQ(CurStep, i);
            PassEveryBox();
            StepForm* w = Current();
            QTest::mouseClick(w->cmdNext, Qt::LeftButton);
            Settle();
            ASSERT_EQ(CurStep, i + 1) << w->ClassName().toStdString();
        }
    }
    std::string RedLine() const {
        QLabel* label = Results()->lblOut;
        return label->isVisible() ? label->text().remove(QLatin1Char('\n')).toStdString() : "";
    }
    // Saved under a new name by 名前を付けて保存 and read back.
    DesignData SaveAndReadBack(const std::string& name) {
        const std::string path = Path(name);
        dialogs.Expect(2, path);
        ShellTest::Click(kToolSaveAs);
        Settle();
        DesignData back;
        EXPECT_EQ(ReadDesignFile(path, back), DesignReadStatus::Ok);
        return back;
    }
};

struct UntypedCase {
    const char* name;
    const char* file;
    Change change;
    std::string (*field)(const DesignData&);
    const char* named;  // in the results line
};

// Texts of a file that hold no number, each in a box the walk passes: a
// count (the first box of the layout step, whose 0 would erase the spans),
// θ "nan", L3 with a blank inside, da (the first box of its step, whose
// range holds no 0) and a horizontal count (range from 1).
TEST_F(UntouchedTest, AWalkWithoutTypingKeepsTextsWithoutANumber) {
    const UntypedCase cases[] = {
        {"count", "anchor.kvd", [](DesignData& d) { d.SpanCountY = "abc"; },
         [](const DesignData& d) { return d.SpanCountY; }, "縦枠スパン数"},
        {"theta", "anchor.kvd", [](DesignData& d) { d.SlipAngle = "nan"; },
         [](const DesignData& d) { return d.SlipAngle; }, "θ"},
        {"L3", "arc.kvd", [](DesignData& d) { d.EnkoL3 = "0 .800"; },
         [](const DesignData& d) { return d.EnkoL3; }, "L3"},
        {"da", "rockbolt.kvd", [](DesignData& d) { d.RockDa = "abc"; },
         [](const DesignData& d) { return d.RockDa; }, "da"},
        {"horizontal count", "sample.kvd", [](DesignData& d) { d.SpanCountX = "x"; },
         [](const DesignData& d) { return d.SpanCountX; }, "横枠スパン数"},
    };
    for (const UntypedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Variant(c.file, c.change, std::string("in-") + c.name + ".kvd");
        DesignData file;
        ASSERT_EQ(ReadDesignFile(path, file), DesignReadStatus::Ok);
        OpenAndStart(path);
        if (HasFatalFailure()) return;
        {
            RecordedMessages shown;
            WalkPassingEveryBox();
            if (HasFatalFailure()) return;
            ASSERT_EQ(CurStep, Last());
            // And 結果画面 from the first step.
            Steps()->ShowStep(1);
            Settle();
            PassEveryBox();
            QTest::mouseClick(Current()->cmdResult, Qt::LeftButton);
            Settle();
            ASSERT_EQ(CurStep, Last());
            EXPECT_EQ(shown.texts, std::vector<std::string>{}) << Joined(shown.texts);
        }
        const std::string line = RedLine();
        EXPECT_EQ(line.rfind("未入力：", 0), 0u) << line;
        const std::string missing = line.substr(0, line.find("　"));
        EXPECT_NE(missing.find(c.named), std::string::npos) << line;
        // Page 1 of the short and the full report names it too.
        for (std::int16_t insFlg : {0, 1}) {
            PrintControl control;
            control.SetFooter("%d");
            report::MakeChapterReport(Design.WorkType)->DrawReport(control, insFlg);
            QTemporaryDir dir;
            const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
            ASSERT_EQ(control.SavePdf(pdf.toStdString()), "");
            const std::optional<QString> page1 = PdfPageText(pdf, 1);
            ASSERT_TRUE(page1.has_value());
            EXPECT_TRUE(page1->contains(QString::fromStdString(missing))) << insFlg;
        }
        const DesignData saved = SaveAndReadBack(std::string("out-") + c.name + ".kvd");
        EXPECT_EQ(c.field(saved), c.field(file));
        // The spans entered stay, whatever a count without a number reads as.
        EXPECT_EQ(saved.SpanY, file.SpanY);
        EXPECT_EQ(saved.SpanX, file.SpanX);
        main.reset();
        Settle();
    }
}

// ---- Random roads ----

// Texts a file may hold where a number belongs: none holds a number by the
// one reading.
const char* const kNoNumbers[] = {"abc", "nan", "0 .800", "",      "   ",
                                  "　",  "1 2", "--1",    "1.2.3", "1E3"};

// The text with its first digit in full width ("2４.5" for "24.5").
std::string Widened(std::string text) {
    const std::size_t at = text.find_first_of("0123456789");
    if (at == std::string::npos) return text;
    const char wide[4] = {'\xEF', '\xBC', static_cast<char>(0x90 + (text[at] - '0')), 0};
    text.replace(at, 1, wide);
    return text;
}

// A stored design as files hold them: an example with up to four entries
// changed at random into a text without a number (a span count among them), a
// full-width or short form of their number, or a derived value of another
// frame.
void Scramble(DesignData& d, std::mt19937& rng) {
    const auto pick = [&rng](std::size_t n) {
        return static_cast<std::size_t>(std::uniform_int_distribution<std::size_t>(0, n - 1)(rng));
    };
    const std::vector<ChainEntry> entries = ChainEntries(d);
    const int changes = static_cast<int>(pick(5));
    for (int k = 0; k < changes && !entries.empty(); ++k) {
        std::string& text = entries[pick(entries.size())].entry->field(d);
        switch (pick(5)) {
            case 0:
                text = kNoNumbers[pick(std::size(kNoNumbers))];
                break;
            case 4:  // a count, whose 0 would decide on the spans
                (pick(2) ? d.SpanCountY : d.SpanCountX) = kNoNumbers[pick(std::size(kNoNumbers))];
                break;
            case 1:
                text = Widened(text);
                break;
            case 2:
                if (HoldsNumber(text)) text = WithoutClosingZeros(TrimBlanks(text));
                break;
            default: {
                std::string* stale[] = {&d.TotalLengthY, &d.TotalLengthX, &d.SlopeHeight,
                                        &d.AnchorCountY, &d.PitchY};
                *stale[pick(std::size(stale))] = pick(2) ? "3.000" : " 1";
                break;
            }
        }
    }
}

class RandomRoadTest : public UntouchedTest {
protected:
    void SetUp() override {
        UntouchedTest::SetUp();
        RegisterSettingsDialogs();
    }
    void TearDown() override {
        UntouchedTest::TearDown();
        for (const char* tool : {kToolRebarStandard, kToolSnowDepth, kToolForceFormulas,
                                 kToolStirrups, kToolRebarCount})
            RegisterDialogCommand(tool, nullptr);
    }
    // A settings dialog chosen in its menu and closed with キャンセル, clicked.
    void CancelSettings(const char* tool) {
        bool seen = false;
        WhenModal<GridDialog>([&seen](GridDialog* d) {
            seen = true;
            QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
        });
        QAction* item = Tools()->Tool(QString::fromUtf8(tool));
        ASSERT_NE(item, nullptr);
        if (!item->isEnabled()) return;
        item->trigger();
        Settle();
        EXPECT_TRUE(seen) << tool;
        main->activateWindow();
        Settle();
    }
    // Ticks the first print row of the set the results window shows when
    // that set has none chosen: true when it ticked one.
    static bool TickFirstWhenNone(NNkekka* w) {
        if (Design.KekkaPrintRow[SingleSetMode() ? 1
                                                 : static_cast<std::size_t>(
                                                       w->SSTab1->Tab() == 1 ? 1 : 0)] != 0)
            return false;
        QCheckBox* b = w->Check1[0];
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier,
                          QPoint(b->width() / 2, b->height() / 2));
        Settle();
        return true;
    }
    static void Untick(NNkekka* w) {
        QCheckBox* b = w->Check1[0];
        if (!b->isChecked()) return;
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier,
                          QPoint(b->width() / 2, b->height() / 2));
        Settle();
    }
    static void ShowTab(NNkekka* w, int tab) {
        if (w->SSTab1->Tab() == tab) return;
        QTest::mouseClick(w->SSTab1, Qt::LeftButton, {}, w->SSTab1->tabRect(tab).center());
        Settle();
    }
    // 簡易印刷 (`mode` 0) or 全項印刷 (1) chosen in the main window's menu,
    // from the results window, reached with 結果画面 when another step is
    // shown; where no print row is chosen the first row of each set in use
    // is ticked before, and unticked after, so that the rows stand as they
    // stood. The question the print command may ask is answered with
    // `answer`: it is asked whenever the results line names anything, and
    // it speaks of what the line names; the preview opens unless the
    // question is answered No, and is closed at once.
    void Print(int mode, MsgResult answer, std::string& road) {
        road += std::string(" print") + (mode == 0 ? "short" : "full") +
                (answer == MsgResult::Yes ? ":yes" : ":no");
        if (CurStep != Last()) {
            StepForm* w = Current();
            if (!w->cmdResult || !w->cmdResult->isEnabled()) return;
            QTest::mouseClick(w->cmdResult, Qt::LeftButton);
            Settle();
        }
        ASSERT_EQ(CurStep, Last()) << road;
        NNkekka* w = Results();
        ASSERT_NE(w, nullptr);
        const std::int16_t tab = Design.KekkaTab;
        const int shownTab = w->SSTab1->Tab();
        const bool two = !SingleSetMode();
        const bool tickedShown = TickFirstWhenNone(w);
        bool tickedOther = false;
        if (two) {
            ShowTab(w, 1 - shownTab);
            tickedOther = TickFirstWhenNone(w);
        }
        const std::string line = RedLine();
        main->SetPrintCommand(PrintResult);
        QAction* item =
            Tools()->Tool(QString::fromUtf8(mode == 0 ? kToolPrintShort : kToolPrintFull));
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->isEnabled()) << road;
        std::vector<std::string> asked;
        std::size_t previews = 0;
        {
            RecordedMessages question;
            question.yesNo = answer;
            PreviewCatcher caught;
            item->trigger();
            Settle();
            asked = question.texts;
            previews = caught.shown.size();
        }
        ASSERT_LE(asked.size(), 1u) << road << "\n" << Joined(asked);
        if (!line.empty()) {
            EXPECT_EQ(asked.size(), 1u) << road << "\n" << line;
        }
        if (!asked.empty()) {
            const std::string& q = asked.front();
            const bool missing = line.find("未入力：") != std::string::npos;
            const bool outOfRange = line.find("範囲外：") != std::string::npos;
            const std::string first = missing && outOfRange
                                          ? "未入力の項目と範囲外の項目があります。\r"
                                      : missing    ? "未入力の項目があります。\r"
                                      : outOfRange ? "範囲外の項目があります。\r"
                                                   : "";
            EXPECT_EQ(q.rfind(first + (first.empty() ? "印刷対象" : ""), 0), 0u) << road << "\n"
                                                                                 << q << "\n"
                                                                                 << line;
            if (line.find("ＯＵＴ：") != std::string::npos) {
                EXPECT_NE(q.find("印刷対象となっている結果にはｏｕｔとなる項目があります。\r"),
                          std::string::npos)
                    << road << "\n"
                    << q;
            }
            EXPECT_EQ(q.substr(q.size() - std::string("印刷しますか？").size()), "印刷しますか？");
        }
        // Back in the main window once the preview is closed.
        main->activateWindow();
        Settle();
        const bool printed = asked.empty() || answer == MsgResult::Yes;
        EXPECT_EQ(previews, printed ? 1u : 0u) << road;
        ASSERT_EQ(CurStep, Last()) << road;
        if (tickedOther) Untick(w);
        if (two) ShowTab(w, shownTab);
        if (tickedShown) Untick(w);
        EXPECT_EQ(Design.KekkaTab, tab) << road;
    }
    // A navigation button pressed as a person does, chosen by `how`: clicked
    // with the mouse (the box before it left first); by its Alt key, which
    // acts with the focus still in the box the engineer is in; or reached by
    // the focus and pressed with Return or Space. The keys must judge an
    // untouched box no more than the mouse does.
    static void PressNav(QPushButton* b, Qt::Key mnemonic, int how, std::string& road) {
        switch (how) {
            case 0:
                QTest::mouseClick(b, Qt::LeftButton);
                break;
            case 1:
                road += "(alt)";
                QTest::keyClick(b->window()->windowHandle(), mnemonic, Qt::AltModifier);
                // The Alt key presses the button and clicks it a moment later.
                QTest::qWait(150);
                break;
            default: {
                const bool space = how == 3;
                road += space ? "(space)" : "(return)";
                b->setFocus(Qt::TabFocusReason);
                Settle();
                if (!b->hasFocus()) return;  // a refused box kept the focus
                QTest::keyClick(b, space ? Qt::Key_Space : Qt::Key_Return);
                break;
            }
        }
        Settle();
    }
    // Before an Alt key, most often the focus is put into a box first, as the
    // engineer who reads a value and goes on with Alt+N: the key then acts
    // with that untouched box holding the focus. Returns `how`.
    int InABox(StepForm* w, int how, std::mt19937& rng, std::string& road) {
        if (how != 1) return how;
        const std::vector<QLineEdit*> boxes = Boxes(w);
        if (boxes.empty() || std::uniform_int_distribution<int>(0, 3)(rng) == 0) return how;
        QLineEdit* b = boxes[static_cast<std::size_t>(
            std::uniform_int_distribution<int>(0, static_cast<int>(boxes.size()) - 1)(rng))];
        road += " click:" + b->objectName().toStdString();
        ClickInto(b);
        return how;
    }
    // One thing a person does without typing a character, chosen by `what`.
    void Act(int what, std::mt19937& rng, std::string& road) {
        const auto pick = [&rng](int n) {
            return std::uniform_int_distribution<int>(0, n - 1)(rng);
        };
        StepForm* w = Current();
        ASSERT_NE(w, nullptr);
        switch (what) {
            case 0: {  // a step opened by its icon in the tool bar
                const int n = 1 + pick(Last());
                road += " icon" + std::to_string(n);
                ShellTest::Click((std::string(kToolStepIconPrefix) + std::to_string(n)).c_str());
                Settle();
                break;
            }
            case 1: {
                const int n = 1 + pick(15);
                road += " tab" + std::to_string(n);
                for (int i = 0; i < n; ++i) Key(Qt::Key_Tab);
                break;
            }
            case 2: {
                const int n = 1 + pick(15);
                road += " backtab" + std::to_string(n);
                for (int i = 0; i < n; ++i) Key(Qt::Key_Backtab);
                break;
            }
            case 3: {  // a click into a box, which leaves the one before
                const std::vector<QLineEdit*> boxes = Boxes(w);
                if (boxes.empty()) break;
                QLineEdit* b =
                    boxes[static_cast<std::size_t>(pick(static_cast<int>(boxes.size())))];
                road += " click:" + b->objectName().toStdString();
                ClickInto(b);
                break;
            }
            case 4:
                if (!w->cmdNext || !w->cmdNext->isEnabled()) break;
                road += " next";
                PressNav(w->cmdNext, Qt::Key_N, InABox(w, pick(4), rng, road), road);
                break;
            case 5:
                if (!w->cmdBack || !w->cmdBack->isEnabled()) break;
                road += " back";
                PressNav(w->cmdBack, Qt::Key_B, InABox(w, pick(4), rng, road), road);
                break;
            case 6:
                if (!w->cmdResult || !w->cmdResult->isEnabled()) break;
                road += " results";
                PressNav(w->cmdResult, Qt::Key_A, InABox(w, pick(4), rng, road), road);
                break;
            case 8:
                Print(pick(2), pick(2) ? MsgResult::Yes : MsgResult::No, road);
                break;
            default: {
                const char* tools[] = {kToolRebarStandard, kToolSnowDepth, kToolForceFormulas,
                                       kToolStirrups, kToolRebarCount};
                const char* tool = tools[pick(5)];
                road += std::string(" settings:") + tool;
                CancelSettings(tool);
                break;
            }
        }
    }
};

// Random stored designs of every work type taken along random roads of what
// a person does without typing: the design saved afterwards is, field for
// field, the file as the core works it out, and the results line names what
// the core's line names.
TEST_F(RandomRoadTest, ARoadWithoutTypingSavesTheDesignAsOpenedAndWorkedOut) {
    const char* const files[] = {"sample.kvd",   "wedge.kvd",  "arc.kvd",          "greening.kvd",
                                 "rockbolt.kvd", "anchor.kvd", "anchor-direct.kvd"};
    constexpr int kDesigns = 56;
    constexpr int kActions = 30;
    std::mt19937 rng(20261212);
    for (int n = 0; n < kDesigns; ++n) {
        const char* file = files[n % std::size(files)];
        const std::string path = Variant(
            file, [&rng](DesignData& d) { Scramble(d, rng); }, "road.kvd");
        const DesignData worked = Worked(path);
        const std::string line = FailedChecksLine(test::Judged());
        std::string road = std::string(file) + ":";
        OpenAndStart(path);
        if (HasFatalFailure()) return;
        {
            RecordedMessages shown;
            for (int a = 0; a < kActions; ++a) {
                Act(std::uniform_int_distribution<int>(0, 8)(rng), rng, road);
                if (HasFatalFailure()) return;
            }
            Act(6, rng, road);  // 結果画面, unless the results are shown
            if (CurStep != Last()) {
                ShellTest::Click(
                    (std::string(kToolStepIconPrefix) + std::to_string(Last())).c_str());
                Settle();
            }
            ASSERT_EQ(CurStep, Last()) << road;
            EXPECT_EQ(shown.texts, std::vector<std::string>{}) << road << "\n"
                                                               << Joined(shown.texts);
        }
        EXPECT_EQ(RedLine(), line) << road;
        const DesignData saved = SaveAndReadBack("saved.kvd");
        EXPECT_EQ(Differences(StoredValues(saved), StoredValues(worked), "worked out"), "") << road;
        main.reset();
        Settle();
    }
}

}  // namespace
}  // namespace talvo::test
