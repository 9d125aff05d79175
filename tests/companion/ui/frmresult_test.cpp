#include "companion/ui/frmResult.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <filesystem>
#include <memory>
#include <tuple>

#include "companion/checks.h"
#include "companion/fixture.h"
#include "companion/intake.h"
#include "companion/study.h"
#include "companion/ui/frmCondition.h"
#include "companion/ui/report_preview.h"
#include "platform/grid.h"
#include "platform/previewdlg.h"
#include "platform/printcontrol.h"
#include "platform/qtfiledialog.h"
#include "platform/updown.h"
#include "shell/numtext.h"
#include "shell/tables.h"
#include "support/qt/clicks.h"
#include "support/qt/shots.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messages.h"

namespace talvo::companion {
namespace {

using talvo::test::ClickToolButton;
using talvo::test::ScriptedMessages;
using talvo::test::WhenModal;

// The messages of a refused cell, which name it.
std::string NoNumber(const std::string& cell, const std::string& range) {
    return "値が正しくありません。\r\n" + cell + " には数値を入力してください。\r\n" + range;
}
std::string TooManyDigits(const std::string& cell, const std::string& range) {
    return "入力値が有効精度を超えています。\r\n" + cell +
           " は有効精度内（小数点を付けるときは整数部2桁、小数第3位まで）に変更してください。"
           "\r\n" +
           range;
}

// What 計算 says before any condition is entered.
const std::string kNoConditions =
    "条件が不足しています\r条件設定で入力されていない値：のり勾配の比率 1：n、のり勾配の角度 θ、"
    "増加させる安全率 ΔFs、のり肩から崩壊円弧上端の距離 L3、のり枠の単位体積重量 γc、"
    "中詰め材の単位体積重量 γe、移動土塊の単位体積重量 γt、コンクリートの許容圧縮応力度 σca、"
    "鉄筋の許容引張応力度 σsa";
// The section rules' messages for the start patterns: pattern 1 is 200 ×
// 200 with D10 (three fit its width), pattern 2 300 × 300 with its
// effective height 235.
const std::string kFourBarsInPattern1 =
    "鉄筋本数が最大主鉄筋本数を超えています。\r本数（本）（パターン1） 4 本 ＞ 最大主鉄筋本数 3 "
    "本\r（枠幅 200 mm、D10、鉄筋のあき 40 mm、かぶり 40 mm で並ぶ本数）";
const std::string kHeight235InPattern2 =
    "有効高が枠高と同じか、超えています\r有効高(mm)（パターン2） 235 ≧ 枠高(mm)（パターン2） "
    "235\r有効高は枠高より小さくしてください。";
const std::string kInfill250InPattern1 =
    "中詰め材の厚さが枠高を超えています\r中詰め材厚さ(mm)（パターン1） 250 ＞ "
    "枠高(mm)（パターン1） "
    "200\r中詰め材の厚さは枠高以下にしてください。";

// A results window over a fresh study, as the start-up leaves it.
class ResultWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitAllTables();
        InitCompanion();
        window_ = std::make_unique<FrmResult>();
        window_->show();
    }
    void TearDown() override {
        window_->hide();
        window_.reset();
    }
    // Types a text into a cell by keys and leaves it by Return (which opens
    // no other cell); an empty text is typed by Delete.
    void Type(Grid* grid, int col, int row, const char* text) {
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        const QRect cell = grid->visualItemRect(grid->item(row - 1, col - 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        if (!*text) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        } else {
            for (const QChar ch : QString::fromUtf8(text))
                QTest::sendKeyEvent(QTest::KeyAction::Click, QApplication::focusWidget(),
                                    Qt::Key_unknown, QString(ch), Qt::NoModifier);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QApplication::processEvents();
    }
    QString Cell(Grid* grid, int col, int row) { return grid->TextAt(col, row); }
    // Clicks a cell, types the text into it and presses `key`, each key going
    // where the focus is, as the keyboard sends it.
    void TypeAndPress(Grid* grid, int col, int row, const char* text, Qt::Key key) {
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        const QRect cell = grid->visualItemRect(grid->item(row - 1, col - 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        for (const char* c = text; *c; ++c) QTest::keyClick(QApplication::focusWidget(), *c);
        QTest::keyClick(QApplication::focusWidget(), key);
        QApplication::processEvents();
    }
    void Calculate() {
        test::EnterConditions();
        window_->cmdCalculate->click();
    }

    std::unique_ptr<FrmResult> window_;
};

TEST(CompanionStart, SettingsHelpAndDefaults) {
    QTemporaryDir folder;
    ScriptedMessages messages;
    // The warning names the help file that was sought.
    messages.Expect(
        "PATH 環境変数で指定されたディレクトリには Talvo1SI.HLP が見つかりません。\r\n"
        "ヘルプ機能は利用できません。",
        MsgButtons::Ok, MsgIcon::Exclamation, MsgResult::Ok);
    FrmResult* w = CompanionMain(folder.path().toStdString(), folder.path().toStdString());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(messages.Shown().at(0).title, "ミルダ－ＳＩ ヘルプが見つかりません。");
    EXPECT_EQ(HelpPath, "");
    EXPECT_EQ(w->windowTitle(), QStringLiteral("ミルダ－ＳＩ  ［抑止可能な崩壊の規模］"));
    EXPECT_EQ(w->sprFrame->TextAt(1, 1), QStringLiteral("       1.200"));
    EXPECT_EQ(w->sprFrame->TextAt(2, 4), QStringLiteral("         300"));
    EXPECT_EQ(w->sprFrame->TextAt(1, 8), QStringLiteral("D10"));
    EXPECT_EQ(w->sprFrame->TextAt(2, 8), QStringLiteral("D13"));
    EXPECT_EQ(w->sprDeep->TextAt(1, 4), QStringLiteral("           2.0"));
    EXPECT_TRUE(w->optShape[0]->isChecked());
    EXPECT_FALSE(w->picShape->pixmap().isNull());
    // The help file in a folder of PATH is found by its own name.
    QTemporaryDir helpDir;
    QFile(helpDir.filePath("talvo1si.hlp")).open(QIODevice::WriteOnly);
    messages.Expect("終了してもよろしいですか？", MsgResult::Ok);
    w->close();  // deletes itself
    FrmResult* again =
        CompanionMain(folder.path().toStdString(), "/nonexistent:" + helpDir.path().toStdString());
    EXPECT_EQ(HelpPath, helpDir.filePath("talvo1si.hlp").toStdString());
    messages.Expect("終了してもよろしいですか？", MsgResult::Ok);
    again->close();
}

// A settings file of the design program whose bar table cannot be read: the
// start names the table, with the companion's title, before the window
// shows, and the window lists the built-in bars.
TEST(CompanionStart, DamagedSettingsAreNamedAtStart) {
    QTemporaryDir folder;
    qputenv("XDG_CONFIG_HOME", (folder.path() + "/config").toUtf8());
    InitAllTables();
    RebarSpecTable[0].Name = "自前の鉄筋";
    std::string bytes = SerializeSettings();
    // Line 11, the first bar, loses its last item.
    std::size_t at = 0;
    for (int line = 1; line < 11; ++line) at = bytes.find("\r\n", at) + 2;
    const std::size_t end = bytes.find("\r\n", at);
    bytes.replace(bytes.rfind(',', end), end - bytes.rfind(',', end), "");
    QFile file(folder.filePath("Talvo-SI.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    file.close();
    QFile(folder.filePath("Talvo1SI.HLP")).open(QIODevice::WriteOnly);

    ScriptedMessages messages;
    messages.Expect(
        folder.filePath("Talvo-SI.ini").toStdString() +
            " の次の設定を読み取れなかったため、既定の値にしました。\r\r・異形鉄筋の規格",
        MsgButtons::Ok, MsgIcon::Exclamation, MsgResult::Ok);
    FrmResult* w = CompanionMain(folder.path().toStdString(), "");
    qunsetenv("XDG_CONFIG_HOME");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(messages.AllShown());
    EXPECT_EQ(messages.Shown().at(0).title, kTitle);
    EXPECT_EQ(w->sprFrame->TextAt(1, 8), QStringLiteral("D10"));
    messages.Expect("終了してもよろしいですか？", MsgResult::Ok);
    w->close();
    InitAllTables();
}

TEST_F(ResultWindowTest, EndQuestionBothWays) {
    Calculate();
    {
        ScriptedMessages messages;
        messages.Expect("終了してもよろしいですか？", MsgButtons::OkCancel, MsgIcon::Information,
                        MsgResult::Cancel);
        window_->cmdAppEnd->click();
        EXPECT_EQ(messages.Shown().at(0).title, kTitle);
    }
    EXPECT_TRUE(window_->isVisible());
    EXPECT_FALSE(Cell(window_->sprLength, 1, 1).isEmpty());
    EXPECT_EQ(PatWidth[0], "  200");
    ScriptedMessages messages;
    messages.Expect("終了してもよろしいですか？", MsgResult::Ok);
    window_->cmdAppEnd->click();
    EXPECT_FALSE(window_->isVisible());
}

// Return on a focused button presses it, as Space does; a Return held down
// presses it once and its repeats nothing (one question, not four).
TEST_F(ResultWindowTest, ReturnPressesTheFocusedButtonOnce) {
    test::EnterConditions();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    window_->cmdCalculate->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(Cell(window_->sprLength, 1, 1).isEmpty());

    ScriptedMessages messages;
    messages.Expect("終了してもよろしいですか？", MsgButtons::OkCancel, MsgIcon::Information,
                    MsgResult::Cancel);
    window_->cmdAppEnd->setFocus(Qt::TabFocusReason);
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Return);
    for (int i = 0; i < 3; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                         true);
        QApplication::sendEvent(QApplication::focusWidget(), &repeat);
    }
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(messages.Shown().size(), 1u);
    EXPECT_TRUE(window_->isVisible());
}

TEST_F(ResultWindowTest, CalculateAndSwitchShape) {
    {
        ScriptedMessages messages;
        messages.Expect(kNoConditions, MsgButtons::Ok, MsgIcon::None, MsgResult::Ok);
        window_->cmdCalculate->click();
    }
    EXPECT_TRUE(Cell(window_->sprLength, 1, 1).isEmpty());
    Calculate();
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c) {
            EXPECT_FALSE(Cell(window_->sprLength, c, r).isEmpty()) << c << "," << r;
            EXPECT_EQ(Cell(window_->sprLength, c, r).toStdString(),
                      (c % 2 ? KekkaL : KekkaH)[(c - 1) / 2][r - 1]);
        }
    talvo::test::SaveShotIfAsked(window_.get(), "companion_results_wedge");
    window_->optShape[1]->click();
    EXPECT_EQ(ShapeMode, 1);
    EXPECT_EQ(Cell(window_->sprLength, 2, 1), QStringLiteral(" -  "));
    EXPECT_EQ(Cell(window_->sprLength, 3, 2).toStdString(), KekkaL[3][1]);
    talvo::test::SaveShotIfAsked(window_.get(), "companion_results_arc");
    // The shape is kept across a calculation.
    window_->cmdCalculate->click();
    EXPECT_TRUE(window_->optShape[1]->isChecked());
}

TEST_F(ResultWindowTest, StaleResultsAreCleared) {
    Calculate();
    // A pattern's edit clears that pattern's results only, both shapes.
    Type(window_->sprFrame, 2, 1, "1.5");
    EXPECT_EQ(PatSpanYoko[1], "1.5");
    EXPECT_EQ(Cell(window_->sprFrame, 2, 1), QStringLiteral("       1.500"));
    EXPECT_TRUE(Cell(window_->sprLength, 3, 1).isEmpty());
    EXPECT_EQ(KekkaL[3][0], "");
    EXPECT_FALSE(Cell(window_->sprLength, 1, 1).isEmpty());
    // The same value again keeps them.
    window_->cmdCalculate->click();
    Type(window_->sprFrame, 1, 2, "1.2000");
    EXPECT_FALSE(Cell(window_->sprLength, 1, 1).isEmpty());
    // A depth's edit clears everything.
    Type(window_->sprDeep, 1, 3, "2.5");
    for (int c = 1; c <= 4; ++c) EXPECT_TRUE(Cell(window_->sprLength, c, 3).isEmpty());
    EXPECT_EQ(KekkaL[2][0], "");
    // A calculation with a depth emptied keeps nothing for that depth.
    window_->cmdCalculate->click();
    Type(window_->sprDeep, 1, 2, "");
    window_->cmdCalculate->click();
    EXPECT_TRUE(Cell(window_->sprLength, 1, 2).isEmpty());
    EXPECT_FALSE(Cell(window_->sprLength, 1, 1).isEmpty());
}

TEST_F(ResultWindowTest, CellChecksAndMarks) {
    struct Case {
        int col, row;
        const char* text;
        std::string message;  // empty: accepted
        const char* shown;
    };
    const Case cases[] = {
        // A point takes two integer digits at most, although 150.5 lies in
        // the range.
        {1, 4, "150.5", TooManyDigits("枠幅(mm)（パターン1）", "有効範囲（100～1000)"),
         "         200"},
        {1, 4, "150.0", TooManyDigits("枠幅(mm)（パターン1）", "有効範囲（100～1000)"),
         "         200"},
        {1, 1, "abc", NoNumber("横枠スパン長(m)（パターン1）", "有効範囲（1～10）"),
         "       1.200"},
        {1, 9, "2.5", "", "           3"},
        {2, 5, "   ", "", ""},  // blanks only: an emptied cell, no cross check
    };
    for (const Case& c : cases) {
        ScriptedMessages messages;
        if (!c.message.empty()) messages.Expect(c.message);
        Type(window_->sprFrame, c.col, c.row, c.text);
        EXPECT_EQ(Cell(window_->sprFrame, c.col, c.row), QString::fromUtf8(c.shown)) << c.text;
    }
    EXPECT_EQ(PatBarCount[0], "           3");  // stored as shown
    EXPECT_EQ(PatHeight[1], "");

    // A frame height equal to the effective height marks both rows and keeps
    // the pattern out of the next calculation.
    {
        ScriptedMessages messages;
        messages.Expect(kHeight235InPattern2);
        Type(window_->sprFrame, 2, 5, "235");
        EXPECT_EQ(window_->sprFrame->ForeColorAt(2, 5), 255);
        EXPECT_EQ(window_->sprFrame->ForeColorAt(2, 6), 255);
    }
    Calculate();
    EXPECT_FALSE(Cell(window_->sprLength, 1, 1).isEmpty());
    EXPECT_TRUE(Cell(window_->sprLength, 3, 1).isEmpty());
    Type(window_->sprFrame, 2, 5, "300");
    EXPECT_EQ(window_->sprFrame->ForeColorAt(2, 5), 0);
    EXPECT_EQ(window_->sprFrame->ForeColorAt(2, 6), 0);

    // Too many bars for the width: a message with a help button and a red count.
    ScriptedMessages messages;
    messages.Expect(kFourBarsInPattern1);
    Type(window_->sprFrame, 1, 9, "4");
    EXPECT_TRUE(messages.Shown().at(0).helpButton);
    EXPECT_EQ(window_->sprFrame->ForeColorAt(1, 9), 255);
    messages.Expect(kInfill250InPattern1);
    Type(window_->sprFrame, 1, 7, "250");
    EXPECT_EQ(window_->sprFrame->ForeColorAt(1, 7), 255);
}

// A pattern the calculation leaves out keeps empty results, and the line
// under the results says which and why: the cell left empty, by its name, or
// the rule its red cells break. A change to the pattern empties its results
// and takes its line away.
TEST_F(ResultWindowTest, APatternLeftOutIsNamedUnderTheResults) {
    struct Case {
        const char* what;
        int col, row;
        const char* typed;    // "" empties the cell
        std::string message;  // the rule's, when the entry breaks one
        std::string line;
    };
    const Case cases[] = {
        {"an empty span", 2, 1, "", "",
         "パターン2 は計算していません。\n　横枠スパン長(m)（パターン2） が入力されていません。"},
        {"too many bars", 1, 9, "4", kFourBarsInPattern1,
         "パターン1 は計算していません。\n　鉄筋本数が最大主鉄筋本数を超えています。"},
        // A frame as high as the effective height holds no bar either.
        {"the effective height", 2, 5, "235", kHeight235InPattern2,
         "パターン2 は計算していません。\n　主鉄筋が枠高に収まりません。"
         "有効高が枠高と同じか、超えています。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window_.reset();
        InitCompanion();
        window_ = std::make_unique<FrmResult>();
        window_->show();
        {
            ScriptedMessages messages;
            if (!c.message.empty()) messages.Expect(c.message);
            Type(window_->sprFrame, c.col, c.row, c.typed);
        }
        test::EnterConditions();
        ScriptedMessages none;
        QTest::mouseClick(window_->cmdCalculate, Qt::LeftButton);
        const int left = 2 * c.col - 1, kept = 4 - left;  // L columns of sprLength
        EXPECT_TRUE(Cell(window_->sprLength, left, 1).isEmpty());
        EXPECT_FALSE(Cell(window_->sprLength, kept, 1).isEmpty());
        EXPECT_EQ(window_->lblLeftOut->text().toStdString(), c.line);
        EXPECT_TRUE(window_->lblLeftOut->isVisible());
        if (c.col == 1) talvo::test::SaveShotIfAsked(window_.get(), "companion_pattern_left_out");
        Type(window_->sprFrame, c.col, 2, "2.5");
        EXPECT_EQ(window_->lblLeftOut->text().toStdString(), "");
    }
}

// Settings whose cover or bar leaves a section the study opens with unfit:
// the window marks it as it opens, without a word, and 計算 leaves the
// pattern out, also after entries that do not touch its section. The start
// sections: pattern 1 is 200 × 200 with its effective height 155 and two
// D10 (9.53 mm), pattern 2 300 × 300 with 235 and two D13 (12.7 mm); the
// bars need the effective height, the cover and half the bar below the top.
TEST_F(ResultWindowTest, ASectionTheSettingsMakeUnfitIsMarkedFromTheStart) {
    struct Case {
        const char* what;
        int widthClass = -1;  // the class whose cover the file changes
        const char* cover = nullptr;
        int bar = -1;  // the bar whose diameter it changes
        double diameter = 0;
        int p;                                   // the pattern made unfit
        double height, effHeight, coverMm, dia;  // of that pattern, as the file leaves them
    };
    const Case cases[] = {
        {"cover 50 for widths 200-299", 1, "50", -1, 0, 0, 200, 155, 50, 9.53},
        {"cover 60 for widths 300-399", 2, "60", -1, 0, 1, 300, 235, 60, 12.7},
        {"a D13 of 60 mm", -1, nullptr, 1, 60, 1, 300, 235, 40, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window_.reset();
        QTemporaryDir folder;
        qputenv("XDG_CONFIG_HOME", (folder.path() + "/config").toUtf8());
        InitAllTables();
        if (c.widthClass >= 0)
            RebarCountRule.Cover[static_cast<std::size_t>(c.widthClass)] = c.cover;
        if (c.bar >= 0) RebarSpecTable[static_cast<std::size_t>(c.bar)].Diameter = c.diameter;
        const std::string bytes = SerializeSettings();
        InitAllTables();
        QFile file(folder.filePath("Talvo-SI.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        file.close();
        QFile(folder.filePath("Talvo1SI.HLP")).open(QIODevice::WriteOnly);
        // The bars of the unfit pattern reach below its frame; the other
        // pattern's fit.
        ASSERT_GT(c.effHeight + c.coverMm + c.dia / 2, c.height);
        const int col = c.p + 1, other = 2 - c.p;
        {
            ScriptedMessages silent;  // the start marks, it says nothing
            window_.reset(CompanionMain(folder.path().toStdString(), ""));
        }
        qunsetenv("XDG_CONFIG_HOME");
        ASSERT_NE(window_, nullptr);
        const auto red = [this](int column, int row) {
            return window_->sprFrame->ForeColorAt(column, row) == 255;
        };
        const std::string line = "パターン" + std::to_string(c.p + 1) +
                                 " は計算していません。\n　主鉄筋が枠高に収まりません。";
        const auto expectLeftOut = [&](const char* when) {
            SCOPED_TRACE(when);
            EXPECT_TRUE(red(col, 9));
            for (int r : {5, 6, 7}) EXPECT_FALSE(red(col, r)) << r;
            for (int r : {5, 6, 7, 9}) EXPECT_FALSE(red(other, r)) << r;
        };
        expectLeftOut("at the start");
        test::EnterConditions();
        const auto calculate = [&](const char* when) {
            SCOPED_TRACE(when);
            ScriptedMessages none;
            QTest::mouseClick(window_->cmdCalculate, Qt::LeftButton);
            // The depth of 0.5 m and the start's others: the pattern left
            // out has no result at any, the other one has.
            for (int j = 1; j <= 4; ++j) {
                EXPECT_TRUE(Cell(window_->sprLength, 2 * col - 1, j).isEmpty()) << j;
                EXPECT_FALSE(Cell(window_->sprLength, 2 * other - 1, j).isEmpty()) << j;
            }
            EXPECT_EQ(window_->lblLeftOut->text().toStdString(), line);
        };
        calculate("計算 at the start");
        // Entries that do not touch the section: a depth, the pattern's
        // spans and overhang, the other pattern's span.
        Type(window_->sprDeep, 1, 1, "0.5");
        Type(window_->sprFrame, col, 1, "2.5");
        Type(window_->sprFrame, col, 3, "0.5");
        Type(window_->sprFrame, other, 2, "2");
        expectLeftOut("after the entries");
        calculate("計算 after the entries");
        InitAllTables();
    }
}

// A section rule is judged again whenever a value it reads changes: the
// rules of the cell just typed with their messages, the others only colour
// their rows again. A red row then says what the values now give, and 計算
// leaves out a pattern only for a rule it breaks now, naming that rule.
// Pattern 2 starts at 300 × 300 with its effective height 235 and two D13
// (four fit its width; cover 40 mm), its infill 100 thick.
TEST_F(ResultWindowTest, EveryRuleIsJudgedAgainWhenAValueItReadsChanges) {
    const auto tooMany = [](const char* count, const char* fit, const char* width) {
        return std::string("鉄筋本数が最大主鉄筋本数を超えています。\r本数（本）（パターン2） ") +
               count + " 本 ＞ 最大主鉄筋本数 " + fit + " 本\r（枠幅 " + width +
               " mm、D13、鉄筋のあき 40 mm、かぶり 40 mm で並ぶ本数）";
    };
    const auto tooDeep = [](const char* eff, const char* need, const char* height) {
        return std::string("主鉄筋が枠高に収まりません。\r有効高 ") + eff +
               " mm ＋ かぶり 40 mm ＋ D13 の半径 6.35 mm ＝ " + need +
               " mm ＞ 枠高(mm)（パターン2） " + height;
    };
    const auto effTooHigh = [](const char* eff, const char* height) {
        return std::string("有効高が枠高と同じか、超えています\r有効高(mm)（パターン2） ") + eff +
               " ≧ 枠高(mm)（パターン2） " + height + "\r有効高は枠高より小さくしてください。";
    };
    const auto infillTooThick = [](const char* infill, const char* height) {
        return std::string("中詰め材の厚さが枠高を超えています\r中詰め材厚さ(mm)（パターン2） ") +
               infill + " ＞ 枠高(mm)（パターン2） " + height +
               "\r中詰め材の厚さは枠高以下にしてください。";
    };
    const std::string deep = "主鉄筋が枠高に収まりません。";
    const std::string many = "鉄筋本数が最大主鉄筋本数を超えています。";
    const std::string high = "有効高が枠高と同じか、超えています。";
    const std::string thick = "中詰め材の厚さが枠高を超えています。";
    const std::string empty = "本数（本）（パターン2） が入力されていません。";
    constexpr int kUp = -1, kDown = -2;  // a bar button clicked in place of a row typed
    struct Step {
        int row;
        const char* typed;
        Qt::Key leave;
        std::vector<std::string> messages;
        const char* red;     // the red rows of pattern 2 among 5, 6, 7 and 9
        std::string reason;  // why 計算 leaves pattern 2 out; empty: calculated
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"the engineer's road: the effective height put right after the count",
         {{6, "320", Qt::Key_Return, {effTooHigh("320", "300")}, "569", deep + high},
          {9, "2", Qt::Key_Return, {tooDeep("320", "366.35", "300")}, "569", deep + high},
          {6, "230", Qt::Key_Return, {}, "", ""}}},
        {"bar fit, the count",
         {{9, "5", Qt::Key_Return, {tooMany("5", "4", "300")}, "9", many},
          {9, "2", Qt::Key_Tab, {}, "", ""}}},
        {"bar fit, the width",
         {{9, "4", Qt::Key_Return, {}, "", ""},
          {4, "250", Qt::Key_Tab, {tooMany("4", "3", "250")}, "9", many},
          {4, "300", Qt::Key_Return, {}, "", ""}}},
        {"bar fit, the effective height",
         {{6, "260", Qt::Key_Tab, {}, "9", deep}, {6, "235", Qt::Key_Return, {}, "", ""}}},
        {"bar fit, the frame height",
         {{5, "280", Qt::Key_Return, {}, "9", deep}, {5, "300", Qt::Key_Tab, {}, "", ""}}},
        {"bar fit, the bar",
         {{6, "253", Qt::Key_Return, {}, "", ""},
          {kUp, "", Qt::Key_unknown, {}, "9", deep},
          {kDown, "", Qt::Key_unknown, {}, "", ""}}},
        // The bar's depth is judged whether the count is entered or not.
        {"bar fit, the bar beside an emptied count",
         {{9, "", Qt::Key_Delete, {}, "", empty},
          {6, "253", Qt::Key_Return, {}, "", empty},
          {kUp, "", Qt::Key_unknown, {}, "9", empty},
          {kDown, "", Qt::Key_unknown, {}, "", empty}}},
        {"effective height, both its rows",
         {{6, "300", Qt::Key_Return, {effTooHigh("300", "300")}, "569", deep + high},
          {6, "235", Qt::Key_Tab, {}, "", ""},
          {5, "235", Qt::Key_Tab, {effTooHigh("235", "235")}, "569", deep + high},
          {5, "300", Qt::Key_Return, {}, "", ""}}},
        {"infill thickness, both its rows",
         {{7, "350", Qt::Key_Return, {infillTooThick("350", "300")}, "7", thick},
          {7, "100", Qt::Key_Tab, {}, "", ""},
          {7, "290", Qt::Key_Return, {}, "", ""},
          {5, "285", Qt::Key_Return, {infillTooThick("290", "285")}, "7", thick},
          {5, "300", Qt::Key_Tab, {}, "", ""}}},
    };
    const auto redRows = [this] {
        std::string red;
        for (int r : {5, 6, 7, 9})
            if (window_->sprFrame->ForeColorAt(2, r) == 255) red += std::to_string(r);
        return red;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window_.reset();
        InitCompanion();
        test::EnterConditions();
        window_ = std::make_unique<FrmResult>();
        window_->show();
        for (const Step& s : c.steps) {
            SCOPED_TRACE(s.row < 0 ? (s.row == kUp ? "bar up" : "bar down")
                                   : std::to_string(s.row) + ": " + s.typed);
            {
                ScriptedMessages messages;
                for (const std::string& m : s.messages) messages.Expect(m);
                if (s.row < 0) {
                    UpDown* bar = window_->UpDown1[1];
                    QTest::mouseClick(s.row == kUp ? bar->UpButton() : bar->DownButton(),
                                      Qt::LeftButton);
                    QApplication::processEvents();
                } else if (!*s.typed) {
                    Type(window_->sprFrame, 2, s.row, "");  // emptied by Delete
                } else {
                    TypeAndPress(window_->sprFrame, 2, s.row, s.typed, s.leave);
                }
            }
            EXPECT_EQ(redRows(), s.red);
            ScriptedMessages none;
            QTest::mouseClick(window_->cmdCalculate, Qt::LeftButton);
            EXPECT_EQ(
                window_->lblLeftOut->text().toStdString(),
                s.reason.empty() ? std::string() : "パターン2 は計算していません。\n　" + s.reason);
            EXPECT_EQ(Cell(window_->sprLength, 3, 1).isEmpty(), !s.reason.empty());
            EXPECT_FALSE(Cell(window_->sprLength, 1, 1).isEmpty());
        }
    }
}

// A depth with more decimals than one (the search takes them all) is drawn
// whole in its cell, in the program's face and in a Japanese desktop's
// fixed-pitch face, whose blanks are wider: never cut to "0…".
TEST_F(ResultWindowTest, ADepthIsDrawnWhole) {
    const QFont programFace = QApplication::font();
    for (const char* face : {"", "IPAGothic"}) {
        SCOPED_TRACE(*face ? face : "program face");
        if (*face) QApplication::setFont(QFont(QString::fromLatin1(face), 9));
        Grid* grid = window_->sprDeep;
        for (const auto& [row, typed] : {std::pair{1, "0.55"}, {2, "1.25"}, {3, "9.875"}}) {
            Type(grid, 1, row, typed);
            EXPECT_EQ(FailDepth[static_cast<std::size_t>(row - 1)], typed);
            // What the cell draws, and the width it needs for it.
            const QModelIndex index = grid->model()->index(row - 1, 0);
            QStyleOptionViewItem option;
            option.initFrom(grid->viewport());
            option.font = grid->font();
            option.fontMetrics = QFontMetrics(option.font);
            QAbstractItemDelegate* delegate = grid->itemDelegateForIndex(index);
            auto* styled = qobject_cast<QStyledItemDelegate*>(delegate);
            ASSERT_NE(styled, nullptr);
            EXPECT_EQ(styled->displayText(index.data(), QLocale()).trimmed(),
                      QString::fromLatin1(typed));
            EXPECT_LE(delegate->sizeHint(option, index).width(), grid->columnWidth(0)) << typed;
        }
        talvo::test::SaveShotIfAsked(window_.get(), "companion_depths");
    }
    QApplication::setFont(programFace);
}

// Enter after typing commits the cell and makes the cell below the active
// one; the depth is shown with the decimals the calculation uses.
TEST_F(ResultWindowTest, EnterCommitsAndMovesDown) {
    struct Case {
        const char* name;
        bool deep;  // sprDeep, else sprFrame
        int col, row;
        const char* typed;
        const char* shown;
        const std::string* stored;
    };
    const Case cases[] = {
        {"depth with two decimals", true, 1, 2, "1.25", "           1.25", &FailDepth[1]},
        {"depth with three decimals", true, 1, 1, "0.125", "           0.125", &FailDepth[0]},
        {"whole depth", true, 1, 3, "2", "           2.0", &FailDepth[2]},
        {"span of pattern 2", false, 2, 1, "1.5", "       1.500", &PatSpanYoko[1]},
        {"width of pattern 1", false, 1, 4, "250", "         250", &PatWidth[0]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Grid* grid = c.deep ? window_->sprDeep : window_->sprFrame;
        TypeAndPress(grid, c.col, c.row, c.typed, Qt::Key_Return);
        EXPECT_EQ(*c.stored, c.typed);
        EXPECT_EQ(Cell(grid, c.col, c.row), QString::fromUtf8(c.shown));
        EXPECT_EQ(grid->currentRow(), c.row);  // the next row, counted from 0
        EXPECT_EQ(grid->currentColumn(), c.col - 1);
    }
    talvo::test::SaveShotIfAsked(window_.get(), "companion_entered_with_enter");
    // Enter on a cell without typing moves down too; the last row stays.
    window_->sprDeep->setCurrentCell(3, 0);
    QTest::keyClick(window_->sprDeep, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(window_->sprDeep->currentRow(), 3);
}

TEST_F(ResultWindowTest, BarSizeButtons) {
    Calculate();
    window_->UpDownClick(0, false);  // D10 is the smallest: nothing happens
    EXPECT_EQ(PatBarIndex[0], 0);
    EXPECT_FALSE(Cell(window_->sprLength, 1, 1).isEmpty());
    window_->UpDown1[0]->DownButton()->click();
    window_->UpDown1[0]->UpButton()->click();
    EXPECT_EQ(PatBarIndex[0], 1);
    EXPECT_EQ(Cell(window_->sprFrame, 1, 8), QStringLiteral("D13"));
    EXPECT_DOUBLE_EQ(PatBarArea[0], 1.267);
    EXPECT_TRUE(Cell(window_->sprLength, 1, 1).isEmpty());
    EXPECT_FALSE(Cell(window_->sprLength, 3, 1).isEmpty());
    for (int i = 0; i < 12; ++i) window_->UpDownClick(1, true);
    EXPECT_EQ(PatBarIndex[1], 11);
}

// A cell being typed when a bar spinner is clicked is checked and stored
// before the bar steps; a refused one keeps the bar where it was.
TEST_F(ResultWindowTest, ASpinnerClickedWhileACellIsTypedEndsTheEntryFirst) {
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    Grid* deep = window_->sprDeep;
    auto typeWithoutLeaving = [&](const char* text) {
        const QRect cell = deep->visualItemRect(deep->item(1, 0));
        QTest::mouseClick(deep->viewport(), Qt::LeftButton, {}, cell.center());
        for (const char* c = text; *c; ++c) QTest::keyClick(QApplication::focusWidget(), *c);
    };
    typeWithoutLeaving(".6");
    QTest::mouseClick(window_->UpDown1[0]->UpButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(FailDepth[1], ".6");
    EXPECT_EQ(Cell(deep, 1, 2).trimmed(), QStringLiteral("0.6"));
    EXPECT_EQ(PatBarIndex[0], 1);

    typeWithoutLeaving("x");
    {
        ScriptedMessages messages;
        messages.Expect(NoNumber("深さ d(m)（2行目）", "有効範囲（0.1～9.9）"));
        QTest::mouseClick(window_->UpDown1[0]->UpButton(), Qt::LeftButton);
        QApplication::processEvents();
    }
    EXPECT_EQ(FailDepth[1], ".6");
    EXPECT_EQ(PatBarIndex[0], 1);
}

// The bar spinners by keys: Tab from the grid's last cell reaches pattern
// 1's spinner, which shows that it has the focus, and the grid marks the bar
// name that spinner steps, not the cell left behind; Up and Down step the
// bar of the pattern marked.
TEST_F(ResultWindowTest, TheBarSpinnersShowTheirFocusAndTheBarTheyStep) {
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    Grid* grid = window_->sprFrame;
    UpDown* spin[2] = {window_->UpDown1[0], window_->UpDown1[1]};
    const QImage unfocused = spin[0]->grab().toImage();
    const QRect count2 = grid->visualItemRect(grid->item(8, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, count2.center());
    auto key = [](int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(k), m);
        QApplication::processEvents();
    };
    struct Step {
        int key;
        Qt::KeyboardModifiers modifiers;
        int spinner;         // the one with the focus after the key
        int barKey;          // Up or Down pressed there
        int index0, index1;  // the two patterns' bars after it
    };
    const Step steps[] = {
        {Qt::Key_Tab, Qt::NoModifier, 0, Qt::Key_Up, 1, 1},
        {Qt::Key_Tab, Qt::NoModifier, 1, Qt::Key_Up, 1, 2},
        {Qt::Key_Backtab, Qt::ShiftModifier, 0, Qt::Key_Down, 0, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.spinner);
        key(s.key, s.modifiers);
        ASSERT_TRUE(spin[s.spinner]->hasFocus());
        // A band of the grid's selection colour round the arrows.
        const QImage shown = spin[s.spinner]->grab().toImage();
        const QRgb band = spin[s.spinner]->palette().color(QPalette::Highlight).rgb();
        for (const QPoint at : {QPoint(0, shown.height() / 2), QPoint(shown.width() - 1, 5),
                                QPoint(shown.width() / 2, 0)})
            EXPECT_EQ(shown.pixel(at), band) << at.x() << "," << at.y();
        EXPECT_EQ(spin[1 - s.spinner]->grab().toImage(), unfocused);
        EXPECT_EQ(grid->currentRow(), 7);
        EXPECT_EQ(grid->currentColumn(), s.spinner);
        key(s.barKey);
        EXPECT_EQ(PatBarIndex[0], s.index0);
        EXPECT_EQ(PatBarIndex[1], s.index1);
        EXPECT_EQ(grid->currentColumn(), s.spinner);
        EXPECT_EQ(Cell(grid, s.spinner + 1, 8),
                  QString::fromStdString(RebarSpecTable[PatBarIndex[s.spinner]].Name));
    }
    talvo::test::SaveShotIfAsked(window_.get(), "companion_bar_spinner_focus");
}

std::string PdfText(const QByteArray& pdf) {
    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(pdf);
    f.close();
    QProcess p;
    p.start("pdftotext", {"-layout", path, "-"});
    p.waitForFinished(20000);
    if (const char* shots = std::getenv("TALVO_SHOT_DIR"); shots && *shots) {
        QProcess png;
        png.start("pdftoppm", {"-png", "-r", "80", "-singlefile", path,
                               QString::fromLocal8Bit(shots) + "/companion_report"});
        png.waitForFinished(20000);
    }
    return p.readAllStandardOutput().toStdString();
}

// The engineer prints the study and saves it as PDF with the program's own
// file dialog: the print button, the preview's PDF tool, a name typed without
// an extension and the dialog's save button; then prints it and closes the preview by its tools.
TEST_F(ResultWindowTest, PdfAndPrintFromThePreviewsTools) {
    ProgramDialogs dialogs;     // as the program's main() installs them
    ScriptedMessages messages;  // no message expected
    Calculate();
    QTemporaryDir dir;
    // The dialog opens in the current folder, where the engineer types a
    // bare name.
    const QString kept = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const QString printed = dir.filePath("printer.pdf");
    bool pagePrintOffered = true;
    WhenModal<PreviewDlg>([&](PreviewDlg* preview) {
        preview->setWindowState(Qt::WindowNoState);
        preview->resize(1024, 700);
        pagePrintOffered = preview->Tool("ID_PagePrint") != nullptr;
        talvo::test::SaveShotIfAsked(preview, "companion_preview");
        WhenModal<QFileDialog>([&](QFileDialog* files) {
            auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            QTest::keyClicks(name, QStringLiteral("study"));
            auto* buttons = files->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            ASSERT_NE(buttons, nullptr);
            QTest::mouseClick(buttons->button(QDialogButtonBox::Save), Qt::LeftButton);
            if (files->isVisible()) {
                ADD_FAILURE() << "the file dialog stayed open";
                files->reject();
            }
        });
        ClickToolButton(preview->ToolBar(), preview->Tool("ID_PDF"));
        preview->Printer().setOutputFormat(QPrinter::PdfFormat);
        preview->Printer().setOutputFileName(printed);
        ClickToolButton(preview->ToolBar(), preview->Tool("ID_Print"));
        ClickToolButton(preview->ToolBar(), preview->Tool("ID_Close"));
    });
    QTest::mouseClick(window_->cmdPrint, Qt::LeftButton);
    QDir::setCurrent(kept);

    EXPECT_FALSE(pagePrintOffered);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"printer.pdf", "study.pdf"}));
    for (const QString& pdf : {dir.filePath("study.pdf"), printed}) {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << pdf.toStdString();
        const std::string text = PdfText(f.readAll());
        EXPECT_NE(text.find("抑止可能な崩壊の規模 -くさび形-"), std::string::npos) << text;
        EXPECT_NE(text.find(TrimBlanks(KekkaL[0][0])), std::string::npos) << text;
    }
}

// Every message the companion shows carries its own title, the preview's
// among them: a print into a file and a PDF that cannot be written,
// provoked through the printer and the file dialog the preview is given, as
// much as the entries refused in the results window and the conditions.
TEST_F(ResultWindowTest, EveryMessageCarriesTheProgramsTitle) {
    QTemporaryDir dir;
    const std::string missing = QDir(dir.path()).filePath("none/study.pdf").toStdString();
    // What writing into the missing folder says, as any control says it.
    PrintControl control;
    DrawReportOn(control);
    const std::string pdfFailure = control.SavePdf(missing);
    ASSERT_FALSE(pdfFailure.empty());
    const std::string printerFile = QDir(dir.path()).filePath("none/printer.pdf").toStdString();
    const std::string printFailure = control.SavePdf(printerFile);
    ASSERT_FALSE(printFailure.empty());

    ScriptedMessages messages;
    // The results window: a refused cell, a section rule, the calculation.
    messages.Expect(NoNumber("横枠スパン長(m)（パターン1）", "有効範囲（1～10）"));
    Type(window_->sprFrame, 1, 1, "abc");
    messages.Expect(kHeight235InPattern2);
    Type(window_->sprFrame, 2, 5, "235");
    messages.Expect(kFourBarsInPattern1);
    Type(window_->sprFrame, 1, 9, "4");
    messages.Expect(kNoConditions);
    window_->cmdCalculate->click();

    // The conditions: a value out of range, a value that is none.
    talvo::test::WhenModal<FrmCondition>([&](FrmCondition* dlg) {
        dlg->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dlg));
        for (auto [box, typed, text] :
             {std::tuple{FrmCondition::Frame, "100",
                         "値が有効範囲にありません。\r有効範囲（0.1～99.9）"},
              std::tuple{FrmCondition::Safety, "0.2.1",
                         "値が正しくありません。\r増加させる安全率 ΔFs には数値を入力してくだ"
                         "さい。\r有効範囲（0.01～1）"}}) {
            QLineEdit* b = dlg->box[static_cast<std::size_t>(box)];
            messages.Expect(text);
            // The offscreen platform does not hold activation to the modal
            // dialog: a late activation of the main window asked for before
            // the dialog opened can still arrive. The dialog is made the
            // active window again before each click, as a desktop keeps it.
            dlg->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(dlg));
            QApplication::processEvents();
            if (QApplication::activeWindow() != dlg) {
                dlg->activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(dlg));
            }
            QTest::mouseClick(b, Qt::LeftButton);
            b->selectAll();
            QTest::keyClicks(b, typed);
            QTest::keyClick(b, Qt::Key_Tab);
        }
        QTest::mouseClick(dlg->Command2, Qt::LeftButton);
    });
    QTest::mouseClick(window_->cmdCondition, Qt::LeftButton);

    // The preview: its print tool with a printer whose file cannot be made,
    // its PDF tool with a name in a folder that is not there.
    talvo::test::ScriptedDialogs files;
    files.Expect(2, missing);
    talvo::test::WhenModal<PreviewDlg>([&](PreviewDlg* preview) {
        preview->Printer().setOutputFormat(QPrinter::PdfFormat);
        preview->Printer().setOutputFileName(QString::fromStdString(printerFile));
        messages.Expect(printFailure);
        ClickToolButton(preview->ToolBar(), preview->Tool("ID_Print"));
        messages.Expect(pdfFailure);
        ClickToolButton(preview->ToolBar(), preview->Tool("ID_PDF"));
        ClickToolButton(preview->ToolBar(), preview->Tool("ID_Close"));
    });
    QTest::mouseClick(window_->cmdPrint, Qt::LeftButton);

    messages.Expect("終了してもよろしいですか？", MsgResult::Cancel);
    window_->cmdAppEnd->click();

    ASSERT_EQ(messages.Shown().size(), 9u);
    for (const MessageRequest& shown : messages.Shown())
        EXPECT_EQ(shown.title, kTitle) << shown.text;
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("none")));
}

TEST_F(ResultWindowTest, ReportThroughTheCompanionPreview) {
    Calculate();
    KekkaL[0][3] = "****";
    KekkaH[0][3] = "****";
    InfillMode = 0;
    static QString pageText;
    pageText.clear();
    InsatuPreview(window_.get(), [](PreviewDlg& dlg) {
        QMetaObject::invokeMethod(
            &dlg,
            [&dlg] {
                pageText = dlg.PageText();
                dlg.reject();
            },
            Qt::QueuedConnection);
    });
    EXPECT_EQ(pageText, QStringLiteral("1/1"));
    // The same page drawn onto a control of our own, read back from PDF.
    PrintControl control;
    DrawReportOn(control);
    EXPECT_EQ(control.PageCount(), 1);
    const std::string text = PdfText(control.PdfBytes());
    EXPECT_NE(text.find("抑止可能な崩壊の規模 -くさび形-"), std::string::npos) << text;
    EXPECT_NE(text.find("長さ L(m)"), std::string::npos);
    EXPECT_NE(text.find("*****"), std::string::npos);
    EXPECT_NE(text.find("崩壊形状図"), std::string::npos);
    EXPECT_NE(text.find("－"), std::string::npos);
    EXPECT_NE(text.find(KekkaL[1][0].substr(1)), std::string::npos);
    EXPECT_NE(text.find("45.00"), std::string::npos);

    ShapeMode = 1;
    PrintControl arc;
    DrawReportOn(arc);
    const std::string arcText = PdfText(arc.PdfBytes());
    EXPECT_NE(arcText.find("抑止可能な崩壊の規模 -円弧形-"), std::string::npos);
}

}  // namespace
}  // namespace talvo::companion
