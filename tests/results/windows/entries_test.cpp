// The entries a design lacks, as an engineer meets them on the way through
// the steps: an empty box that a calculation reads, a text of a file that its
// box would refuse. The results window names them in its red line, the
// question before printing says so first, and page 1 of the short report
// prints the line.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "calc/windows/NEyokomoment.h"
#include "platform/formkit.h"
#include "platform/grid.h"
#include "platform/printcontrol.h"
#include "platform/qtmessagebox.h"
#include "platform/tabstrip.h"
#include "report/chapters/sequencer.h"
#include "report/engine/layoutform.h"
#include "report/engine/recorder.h"
#include "report/pages/checks.h"
#include "report/printcommand.h"
#include "results/rebuild.h"
#include "results/resulttable.h"
#include "results/snowbound_greening.h"
#include "results/windows/NNkekka.h"
#include "results/windows/results_chain.h"
#include "shell/designfile.h"
#include "shell/globals.h"
#include "shell/numtext.h"
#include "shell/toolids.h"
#include "steps/groundanchor.h"
#include "steps/windows/N2danmen.h"
#include "steps/windows/N3haiti.h"
#include "steps/windows/N3supan.h"
#include "steps/windows/NAgrand1.h"
#include "steps/windows/NBrock2.h"
#include "support/filled_design.h"
#include "support/judged.h"
#include "support/qt/pdf_tools.h"
#include "support/qt/shots.h"

namespace talvo::test {
namespace {

class EntriesTest : public ResultsChainTest {
protected:
    void OpenExample(const char* file, void (*change)(DesignData&) = nullptr) {
        OpenChain([file, change] {
            ResetCalcState();
            ASSERT_EQ(ReadDesignFile((kExamplesFolder / file).string(), Design),
                      DesignReadStatus::Ok);
            if (change) change(Design);
            SetAllRecalc(true);
        });
        main->SetPrintCommand([this](int) {
            if (PreparePrint()) ++prints;
        });
    }
    int StepNumber(const char* className) const {
        for (int i = 1; i <= Last(); ++i)
            if (Steps()->Step(i)->ClassName() == QString::fromLatin1(className)) return i;
        return -1;
    }
    void ShowStep(int n) {
        Steps()->ShowStep(n);
        Settle();
    }
    void Key(QWidget* w, Qt::Key key) {
        QTest::keyClick(w, key);
        Settle();
    }
    // Clicks into `box` and types `text` over what it holds, by keys.
    void TypeInto(QLineEdit* box, const char* text) {
        QTest::mouseClick(box, Qt::LeftButton);
        Settle();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
        Settle();
    }
    void Click(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier,
                          QPoint(w->width() / 2, w->height() / 2));
        Settle();
    }
    // Ticks the first row of every set in use, by mouse.
    void TickRows() {
        NNkekka* w = Results();
        Click(w->Check1[0]);
        if (!SingleSetMode()) {
            QTest::mouseClick(w->SSTab1, Qt::LeftButton, {}, w->SSTab1->tabRect(1).center());
            Settle();
            Click(w->Check1[0]);
        }
    }
    std::string RedLine() const {
        QLabel* label = Results()->lblOut;
        return label->isVisible() ? label->text().remove(QLatin1Char('\n')).toStdString() : "";
    }
    // Tabs on to 結果画面 of the step shown and presses it with the space bar.
    void PressResultsByKeys(StepForm* step) {
        for (int i = 0; i < 30 && QApplication::focusWidget() != step->cmdResult; ++i)
            Key(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), step->cmdResult);
        Key(step->cmdResult, Qt::Key_Space);
    }
    // Types `text` by keys over what the focused box holds and leaves it by Tab.
    void TypeFocused(const char* text) {
        QWidget* box = QApplication::focusWidget();
        ASSERT_NE(box, nullptr);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
        Key(box, Qt::Key_Tab);
    }
    void SingleAnchorRowByKeys(bool grid, const char* typed);
    // The design moment, shear and required area of the set the results
    // window shows, as it shows them.
    std::array<std::string, 3> ShownForces() const {
        const NNkekka* w = Results();
        return {w->sprResult3->TextAt(1, 1).toStdString(),
                w->sprResult3->TextAt(1, 2).toStdString(),
                w->sprResult2->TextAt(1, 1).toStdString()};
    }
    // The same of the example `file` changed by `change`, worked out by the
    // results chain without a window.
    static std::array<std::string, 3> WorkedForces(const char* file, void (*change)(DesignData&)) {
        ResetCalcState();
        EXPECT_EQ(ReadDesignFile((kExamplesFolder / file).string(), Design), DesignReadStatus::Ok);
        change(Design);
        SetAllRecalc(true);
        test::RunResults();
        const ResultDisplays shown = ResultDisplaysOf(test::Judged(), SingleSetMode() ? 1 : 0);
        return {shown.mmax, shown.smax, shown.requiredAs};
    }
    // The texts of page 1 of the short report of the open design.
    static std::vector<std::string> FirstPageTexts() {
        report::RecordingOutput out;
        report::MakeChapterReport(Design.WorkType)->DrawReport(out, 0);
        std::vector<std::string> texts;
        for (const report::DrawOp& op : out.Document().pages.at(0).ops)
            if (const auto* t = std::get_if<report::TextOp>(&op))
                texts.push_back(TrimBlanks(t->text));
        return texts;
    }
    N3haiti* ShowLayout() {
        const int step = StepNumber("N3haiti");
        EXPECT_GT(step, 0);
        ShowStep(step);
        return qobject_cast<N3haiti*>(Steps()->Step(step));
    }
    int prints = 0;
};

// A wedge design with no span down the slope: the span count typed as 0 and
// the upper overhang, which then stands for the span, cleared and left by
// Tab. The results window names it, the short report's print asks first
// about it, and page 1 prints the line.
TEST_F(EntriesTest, AnUpperOverhangLeftEmptyWithNoSpanIsNamed) {
    OpenExample("wedge.kvd");
    const int step = StepNumber("N3supan");
    ASSERT_GT(step, 0);
    ShowStep(step);
    auto* spans = qobject_cast<N3supan*>(Steps()->Step(step));
    ASSERT_NE(spans, nullptr);

    TypeInto(spans->txtSpanNum[0], "0");
    Key(spans->txtSpanNum[0], Qt::Key_Tab);
    EXPECT_EQ(Design.SpanCountY, "  0");
    EXPECT_FALSE(spans->txtSpanLength[0]->isEnabled());
    // The focus passes the greyed span to the upper overhang.
    ASSERT_EQ(QApplication::focusWidget(), spans->txtUpper[0]);
    Key(spans->txtUpper[0], Qt::Key_Delete);
    Key(spans->txtUpper[0], Qt::Key_Tab);
    EXPECT_EQ(Design.OverhangUpper, "");

    Click(spans->cmdResult);
    ASSERT_EQ(CurStep, Last());
    NNkekka* w = Results();
    EXPECT_EQ(RedLine(), "未入力：ℓc");
    EXPECT_EQ(w->lblOut->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    SaveShotIfAsked(w->SubWindow(), QStringLiteral("nnkekka_no_upper_overhang"));

    TickRows();
    messages.Expect("未入力の項目があります。\r印刷しますか？", MsgButtons::YesNo,
                    MsgIcon::Exclamation, MsgResult::No);
    Click(w->cmdPrint[0]);
    EXPECT_TRUE(messages.AllShown());
    EXPECT_EQ(prints, 0);

    PrintControl control;
    control.SetFooter("%d");
    report::MakeChapterReport(Design.WorkType)->DrawReport(control, 0);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("short.pdf"));
    ASSERT_EQ(control.SavePdf(pdf.toStdString()), "");
    const std::optional<QString> page1 = PdfPageText(pdf, 1);
    ASSERT_TRUE(page1.has_value());
    EXPECT_TRUE(page1->contains(QStringLiteral("未入力：ℓc"))) << page1->toStdString();
    if (const char* shots = std::getenv("TALVO_SHOT_DIR"); shots && *shots) {
        QDir().mkpath(QString::fromLocal8Bit(shots));
        control.SavePdf(std::string(shots) + "/short-report-no-upper-overhang.pdf");
    }

    // 0 is an entry: typed, ℓc is no longer named. The frame is then the
    // lower overhang alone, 0.500 m under a failure of 5.000 m: the stress
    // checks could not be made, and the line says so in its place.
    ShowStep(step);
    TypeInto(spans->txtUpper[0], "0");
    Key(spans->txtUpper[0], Qt::Key_Tab);
    EXPECT_EQ(Design.OverhangUpper, "  0.000");
    Click(spans->cmdResult);
    EXPECT_EQ(RedLine(), "ＯＵＴ：応力の検討（縦横）");
}

// The wedge example with its span count down the slope typed as 0: a frame
// of 1.000 m under a failure of 5.000 m. The vertical frame's moment and
// shear cannot be worked out, so nothing of its stress checks was made:
// the results window names them as failed, says in red under the grid that
// the forces and the area could not be worked out, the short report's print
// asks first, and page 1 of the short and the full report prints the line.
TEST_F(EntriesTest, StressChecksOfAFrameShorterThanItsFailureReadAsFailed) {
    OpenExample("wedge.kvd");
    const int step = StepNumber("N3supan");
    ASSERT_GT(step, 0);
    ShowStep(step);
    auto* spans = qobject_cast<N3supan*>(Steps()->Step(step));
    ASSERT_NE(spans, nullptr);
    TypeInto(spans->txtSpanNum[0], "0");
    Key(spans->txtSpanNum[0], Qt::Key_Tab);
    ASSERT_EQ(Design.SpanCountY, "  0");

    Click(spans->cmdResult);
    ASSERT_EQ(CurStep, Last());
    NNkekka* w = Results();
    const std::string line =
        SingleSetMode() ? "ＯＵＴ：応力の検討（縦横）" : "ＯＵＴ：応力の検討（縦枠）";
    EXPECT_EQ(RedLine(), line);
    if (!SingleSetMode()) {
        QTest::mouseClick(w->SSTab1, Qt::LeftButton, {}, w->SSTab1->tabRect(0).center());
        Settle();
    }
    const long red = ColorOut;
    for (auto [grid, col, row] : {std::tuple{w->sprResult3, 1, 1}, std::tuple{w->sprResult3, 1, 2},
                                  std::tuple{w->sprResult2, 1, 1}}) {
        EXPECT_EQ(grid->TextAt(col, row).toStdString(), kNotWorkedOut);
        EXPECT_EQ(grid->ForeColorAt(col, row), red);
    }
    SaveShotIfAsked(w->SubWindow(), QStringLiteral("nnkekka_failure_longer_than_frame"));

    TickRows();
    messages.Expect("印刷対象となっている結果にはｏｕｔとなる項目があります。\r印刷しますか？",
                    MsgButtons::YesNo, MsgIcon::Exclamation, MsgResult::No);
    Click(w->cmdPrint[0]);
    EXPECT_TRUE(messages.AllShown());
    EXPECT_EQ(prints, 0);

    for (std::int16_t insFlg : {0, 1}) {
        PrintControl control;
        control.SetFooter("%d");
        report::MakeChapterReport(Design.WorkType)->DrawReport(control, insFlg);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        ASSERT_EQ(control.SavePdf(pdf.toStdString()), "");
        const std::optional<QString> page1 = PdfPageText(pdf, 1);
        ASSERT_TRUE(page1.has_value());
        EXPECT_TRUE(page1->contains(QString::fromStdString(line))) << insFlg;
        if (const char* shots = std::getenv("TALVO_SHOT_DIR"); shots && *shots) {
            QDir().mkpath(QString::fromLocal8Bit(shots));
            control.SavePdf(std::string(shots) + (insFlg ? "/full" : "/short") +
                            "-report-failure-longer-than-frame.pdf");
        }
    }
}

// Every message shown while it lives, each answered OK: for a road where
// the program repeats a refusal as the focus comes and goes.
class RecordedMessages : public MessageSink {
public:
    RecordedMessages() : previous_(SetMessageSink(this)) {}
    ~RecordedMessages() override { SetMessageSink(previous_); }
    MsgResult Show(const MessageRequest& request) override {
        texts.push_back(request.text);
        if (seen) seen(request);
        return MsgResult::Ok;
    }
    std::vector<std::string> texts;
    std::function<void(const MessageRequest&)> seen;

private:
    MessageSink* previous_;
};

// The rock bolt example opened and taken to the results with 結果画面; the
// bolt's length step shown, a da its box refuses typed into it, then the
// window laid out as an icon: the check of da runs as the focus leaves it,
// and its message says which step and which entry it is about, the engineer
// looking at neither. Typed into the box on screen, the text gets the box's
// own words as it always had. (A stored text nobody typed is never judged
// on leaving: the results line names it.)
TEST_F(EntriesTest, AMessageAboutABoxOutOfSightNamesItsStepAndEntry) {
    const std::string range =
        "値が有効範囲にありません。\rda には有効範囲内の値を入力してください。\r有効範囲（1～999）";
    const std::string path = (kExamplesFolder / "rockbolt.kvd").string();
    ResetCalcState();

    Open();
    dialogs.Expect(1, path);
    ShellTest::Click("ID_ファイルを開く");
    Settle();
    ASSERT_NE(Select(), nullptr);
    Click(Select()->cmdResult);
    ASSERT_EQ(CurStep, Last());
    const int step = StepNumber("NBrock2");
    ASSERT_GT(step, 0);
    ShowStep(step);
    auto* length = qobject_cast<NBrock2*>(Steps()->Step(step));
    ASSERT_NE(length, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), length->Text1);
    const std::string da = Design.RockDa;
    // Typed over the selected text, the box left as it is.
    const auto typeOver = [length] {
        QTest::keyClick(length->Text1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(length->Text1, "1000");
    };
    typeOver();

    // The message names the box itself: the subject adds the step alone.
    const std::string told = "「8.ロックボルト長の算出」\r" + range;
    {
        RecordedMessages shown;
        std::optional<MessageRequest> first;
        shown.seen = [&first](const MessageRequest& r) {
            if (!first) first = r;
        };
        length->SubWindow()->showMinimized();
        Settle();
        // Told once, however often laying the window out moves the focus.
        EXPECT_EQ(shown.texts, std::vector<std::string>{told});
        EXPECT_EQ(Design.RockDa, da);
        // Shown again and typed again, then the results by their icon in
        // the tool bar: the box is checked before the step goes, in front of
        // the engineer, in its own words; the refused box holds the engineer.
        ShowStep(step);
        ASSERT_EQ(QApplication::focusWidget(), length->Text1);
        typeOver();
        shown.texts.clear();
        ShellTest::Click((std::string(kToolStepIconPrefix) + std::to_string(Last())).c_str());
        Settle();
        EXPECT_EQ(shown.texts, std::vector<std::string>{range});
        EXPECT_EQ(CurStep, step);
        EXPECT_EQ(QApplication::focusWidget(), length->Text1);
        EXPECT_EQ(Design.RockDa, da);
        // The message as the engineer sees it, once everything above is
        // asserted: showing it must not move the focus the test follows.
        if (first && std::getenv("TALVO_SHOT_DIR")) {
            std::unique_ptr<QMessageBox> box(QtMessageSink::Build(*first, nullptr));
            box->show();
            QApplication::processEvents();
            SaveShotIfAsked(box.get(), QStringLiteral("message_entry_out_of_sight"));
        }
    }

    // On screen, the box's own words.
    {
        RecordedMessages shown;
        ShowStep(step);
        shown.texts.clear();
        TypeInto(length->Text1, "2000");
        Key(length->Text1, Qt::Key_Tab);
        EXPECT_EQ(shown.texts, std::vector<std::string>{range});
    }
}

// A rule a box keeps with another entry speaks of the loads, not of the box:
// out of sight, its message is headed by the step and the box's label.
TEST_F(EntriesTest, AMessageOutOfSightThatNamesNoBoxIsHeadedByTheBox) {
    const std::string path = (kExamplesFolder / "anchor.kvd").string();
    ResetCalcState();
    Open();
    dialogs.Expect(1, path);
    ShellTest::Click("ID_ファイルを開く");
    Settle();
    ASSERT_NE(Select(), nullptr);
    Click(Select()->cmdResult);
    ASSERT_EQ(CurStep, Last());
    const int step = StepNumber("NAgrand1");
    ASSERT_GT(step, 0);
    ShowStep(step);
    auto* tendon = qobject_cast<NAgrand1*>(Steps()->Step(step));
    ASSERT_NE(tendon, nullptr);
    const std::string tys = Design.Tys;
    QTest::mouseClick(tendon->txtTys, Qt::LeftButton);
    Settle();
    ASSERT_EQ(QApplication::focusWidget(), tendon->txtTys);
    QTest::keyClick(tendon->txtTys, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(tendon->txtTys, "9999");
    RecordedMessages shown;
    tendon->SubWindow()->showMinimized();
    Settle();
    EXPECT_EQ(shown.texts, std::vector<std::string>{"「7.テンドンの選定」の Tys\r" +
                                                    TendonLoadsMessage(Design.Tus, "9999")});
    EXPECT_EQ(Design.Tys, tys);
}

// Texts of a file that their boxes would refuse: a frame weight of a point
// only (never entered), a tensile load of a decimal in whole kN and a yield
// load above it (out of range). The results window and the question name
// them; typed into the tendon step, the same texts are refused as before.
// Every check of the anchor rests on γc or on the tendon's loads, so none was
// made: the question, like the line, names the entries and no ｏｕｔ.
TEST_F(EntriesTest, StoredTextsABoxWouldRefuseAreNamed) {
    OpenExample("anchor.kvd", [](DesignData& d) {
        d.FrameGamma = ".";
        d.Tus = "  50.6";
        d.Tys = "  45";
    });
    ShowStep(Last());
    EXPECT_EQ(RedLine().substr(0, RedLine().find("　ＯＵＴ：")), "未入力：γc　範囲外：Tus");
    SaveShotIfAsked(Results()->SubWindow(), QStringLiteral("nnkekka_out_of_range"));
    TickRows();
    EXPECT_EQ(RedLine(), "未入力：γc　範囲外：Tus");
    messages.Expect("未入力の項目と範囲外の項目があります。\r印刷しますか？", MsgButtons::YesNo,
                    MsgIcon::Exclamation, MsgResult::No);
    Click(Results()->cmdPrint[0]);
    EXPECT_TRUE(messages.AllShown());
    EXPECT_EQ(prints, 0);

    const int step = StepNumber("NAgrand1");
    ASSERT_GT(step, 0);
    ShowStep(step);
    auto* tendon = qobject_cast<NAgrand1*>(Steps()->Step(step));
    ASSERT_NE(tendon, nullptr);
    messages.Expect(
        "入力値が有効精度を超えています。\rTus は有効精度内（整数値）に変更してください。",
        MsgButtons::Ok, MsgIcon::Exclamation, MsgResult::Ok);
    TypeInto(tendon->txtTus, "50.7");
    Key(tendon->txtTus, Qt::Key_Tab);
    EXPECT_TRUE(messages.AllShown());
    EXPECT_EQ(Design.Tus, "  50.6");

    // A yield load above the tensile load, typed, is refused too.
    TypeInto(tendon->txtTus, "400");
    Key(tendon->txtTus, Qt::Key_Tab);
    ASSERT_EQ(TrimBlanks(Design.Tus), "400");
    messages.Expect(TendonLoadsMessage(Design.Tus, "500"), MsgButtons::Ok, MsgIcon::Exclamation,
                    MsgResult::Ok);
    TypeInto(tendon->txtTys, "500");
    Key(tendon->txtTys, Qt::Key_Tab);
    EXPECT_TRUE(messages.AllShown());
    EXPECT_EQ(Design.Tys, "  45");
}

// A single anchor row, typed by keys in the layout step of a complete
// ground-anchor design: under "全格子点に配置" the vertical span count 0 gives
// one anchor and no pitch down the slope; without it, an anchor count of 1
// does. The pitch the step empties is no missing entry: the results window
// names nothing, and the engineer could not have entered it anyway.
void EntriesTest::SingleAnchorRowByKeys(bool grid, const char* typed) {
    void (*ownLayout)(DesignData&) = [](DesignData& d) { d.AllGridPoints = 0; };
    OpenExample("anchor.kvd", grid ? nullptr : ownLayout);
    N3haiti* w = ShowLayout();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Check1->isChecked(), grid);
    // The step opens on the vertical span count; the anchor count is four
    // boxes on.
    ASSERT_EQ(QApplication::focusWidget(), w->Text[1]);
    if (!grid)
        for (int i = 0; i < 4; ++i) Key(QApplication::focusWidget(), Qt::Key_Tab);
    TypeFocused(typed);
    EXPECT_EQ(TrimBlanks(Design.AnchorCountY), "1");
    EXPECT_EQ(Design.PitchY, "");
    EXPECT_FALSE(w->Text[17]->isEnabled());

    PressResultsByKeys(w);
    ASSERT_EQ(CurStep, Last());
    EXPECT_EQ(RedLine().find("未入力"), std::string::npos) << RedLine();
    EXPECT_EQ(RedLine().find("ℓpy"), std::string::npos) << RedLine();
}

// A value is marked by what it reads, not by the result set it belongs to.
// With σsa not given, the design moment and shear, which do not read it,
// show in the results window and on page 1 as with σsa given; the required
// area, which reads it, is 算出不可. With τca out of range the area stands
// too.
TEST_F(EntriesTest, TheForcesStandWhereTheAllowablesAreNotGiven) {
    struct Case {
        const char* what;
        void (*given)(DesignData&);
        void (*notGiven)(DesignData&);
        const char* line;
        bool areaStands;
    };
    const Case cases[] = {
        {"σsa", [](DesignData&) {}, [](DesignData& d) { d.SigmaSa = ""; }, "未入力：σsa", false},
        {"τca", [](DesignData&) {}, [](DesignData& d) { d.TauCa = " 5.00"; }, "範囲外：τca", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::array<std::string, 3> given = WorkedForces("greening.kvd", c.given);
        ASSERT_TRUE(HoldsNumber(given[0]) && HoldsNumber(given[1]) && HoldsNumber(given[2]));
        OpenExample("greening.kvd", c.notGiven);
        ShowStep(Last());
        ASSERT_EQ(RedLine(), c.line);
        SaveShotIfAsked(Results()->SubWindow(),
                        QStringLiteral("nnkekka_forces_stand_") + QString::fromUtf8(c.what));
        const std::array<std::string, 3> shown = ShownForces();
        EXPECT_EQ(shown[0], given[0]);
        EXPECT_EQ(shown[1], given[1]);
        EXPECT_EQ(shown[2], c.areaStands ? given[2] : std::string(kNotWorkedOut));
        // The rows read every allowable: no bar count fitted against them
        // stands in the grid.
        for (int row = 1; row <= kRowsPerSet; ++row) {
            const std::string count =
                Results()->sprResult1[0]->TextAt(ColBarCount, row).toStdString();
            EXPECT_FALSE(HoldsNumber(count)) << "row " << row << ": " << count;
        }
        const std::vector<std::string> page1 = FirstPageTexts();
        const auto prints = [&page1](const std::string& text) {
            return std::find(page1.begin(), page1.end(), text) != page1.end();
        };
        EXPECT_TRUE(prints(TrimBlanks(given[0]))) << given[0];
        EXPECT_TRUE(prints(TrimBlanks(given[1]))) << given[1];
        EXPECT_TRUE(prints(c.line));
    }
}

// With the check position x of the shears not given, the horizontal beam's
// moment stands on its step, in the results window and on page 1; the
// shear, which reads x, is 算出不可.
TEST_F(EntriesTest, TheMomentStandsWhereTheShearPositionIsNotGiven) {
    const auto sameSection = [](DesignData& d) {
        d.SameSection = 1;
        d.ShearXMode[0] = 0;
        d.ShearXInput[0] = "0.150";
    };
    const auto noX = [](DesignData& d) {
        d.SameSection = 1;
        d.ShearXMode[0] = 0;
        d.ShearXInput[0] = "";
    };
    const std::array<std::string, 3> given = WorkedForces("wedge.kvd", sameSection);
    ASSERT_TRUE(HoldsNumber(given[0]));
    OpenExample("wedge.kvd", noX);
    ShowStep(Last());
    ASSERT_EQ(RedLine(), "未入力：x");
    const std::array<std::string, 3> shown = ShownForces();
    EXPECT_EQ(shown[0], given[0]);
    EXPECT_EQ(shown[1], kNotWorkedOut);
    EXPECT_EQ(shown[2], given[2]);
    const std::vector<std::string> page1 = FirstPageTexts();
    EXPECT_NE(std::find(page1.begin(), page1.end(), TrimBlanks(given[0])), page1.end());
    // The chapter of the design forces alike.
    const std::unique_ptr<report::LayoutForm> forces = report::LoadForm("InsMmaxSmax");
    report::SetInsMmaxSmax(*forces, test::Judged());
    EXPECT_EQ(TrimBlanks(forces->Label("Label17")->caption), TrimBlanks(given[0]));
    EXPECT_EQ(forces->Label("Label25")->caption, kNotWorkedOut);

    const int step = StepNumber("NEyokomoment");
    ASSERT_GT(step, 0);
    ShowStep(step);
    auto* moment = qobject_cast<NEyokomoment*>(Steps()->Step(step));
    ASSERT_NE(moment, nullptr);
    Click(moment->Parts->SSOption1);
    EXPECT_EQ(moment->Label12->text().toStdString(),
              NumText(Design.Mmax[1][0], 5, 2).toStdString());
    EXPECT_TRUE(HoldsNumber(moment->Label12->text().toStdString()));
}

TEST_F(EntriesTest, NoVerticalSpanUnderTheGridRuleNamesNoVerticalPitch) {
    SingleAnchorRowByKeys(true, "0");
}

TEST_F(EntriesTest, OneAnchorRowTypedNamesNoVerticalPitch) {
    SingleAnchorRowByKeys(false, "1");
}

// The wedge example (one section for both beam directions) at its results,
// then its section step: a frame height typed below the effective height and
// left by Tab. While the warning stands the results window comes to the
// front, as it may when the message box closes, and brings the results up
// to date: the height is the design's in both directions by then, so the
// load of the horizontal beam and the anchor bar's τs a save writes are
// those of the new section, as the core works them out afresh.
TEST_F(EntriesTest, AHeightWarnedAboutIsEnteredWholeBeforeTheWarning) {
    OpenExample("wedge.kvd");
    ShowStep(Last());
    const int step = StepNumber("N2danmen");
    ASSERT_GT(step, 0);
    ShowStep(step);
    auto* section = qobject_cast<N2danmen*>(Steps()->Step(step));
    ASSERT_NE(section, nullptr);
    ASSERT_TRUE(section->chkMeasur->isChecked());
    ASSERT_EQ(Design.SectionHy, Design.SectionHx);
    ASSERT_LT(100, NumVal(Design.SectionDy));
    {
        RecordedMessages shown;
        shown.seen = [this](const MessageRequest&) {
            QMdiSubWindow* results = Results()->SubWindow();
            results->showNormal();
            results->mdiArea()->setActiveSubWindow(results);
            Settle();
        };
        TypeInto(section->txtHeight[0], "100");
        Key(section->txtHeight[0], Qt::Key_Tab);
        EXPECT_EQ(shown.texts, std::vector<std::string>{"枠高が有効高を下回っています。"});
    }
    EXPECT_EQ(TrimBlanks(Design.SectionHy), "100");
    EXPECT_EQ(TrimBlanks(Design.SectionHx), "100");
    WorkOutDesign();
    const DesignData saved = Design;
    SetAllRecalc(true);
    WorkOutDesign();
    EXPECT_EQ(saved.YokoQ, Design.YokoQ);
    EXPECT_EQ(saved.AncBarTauS, Design.AncBarTauS);
}

}  // namespace
}  // namespace talvo::test
