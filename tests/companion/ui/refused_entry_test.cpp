// A refused entry in the companion's pattern and depth grids, by keys, with
// the program's real message box answered by a key: whatever ends the entry
// and whichever key answers the message, the program goes on, the engineer
// stands on the refused cell showing its last accepted value, and the study
// keeps that value.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "companion/study.h"
#include "companion/ui/frmResult.h"
#include "platform/grid.h"
#include "shell/tables.h"
#include "support/qt/grid_typing.h"
#include "support/qt/key_answered_messages.h"
#include "support/qt/shots.h"

namespace talvo::companion {
namespace {

using test::KeyAnsweredMessages;

// What ends the entry.
enum class Way { Return, Enter, Tab, Backtab, Down, ClickElsewhere, Calculate, AltW, End };

const char* WayName(Way w) {
    static const char* const names[] = {"Return",    "Enter (keypad)", "Tab",
                                        "Shift+Tab", "Down",           "a click on another grid",
                                        "計算",      "Alt+W (計算)",   "終了"};
    return names[static_cast<int>(w)];
}

class RefusedEntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitAllTables();
        InitCompanion();
        Open();
    }
    void TearDown() override {
        if (window) window->hide();
        window.reset();
    }
    void Open() {
        window = std::make_unique<FrmResult>();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        test::Pump();
    }
    // Types `text` into the cell by keys (the text may be beyond Latin-1).
    void TypeInto(Grid* grid, int col, int row, const QString& text) {
        test::ClickCell(grid, col, row);
        for (const QChar ch : text) {
            QWidget* to = QApplication::focusWidget();
            QTest::sendKeyEvent(QTest::KeyAction::Click, to, Qt::Key_unknown, QString(ch),
                                Qt::NoModifier);
        }
        test::Pump();
    }
    void Leave(Way way, Grid* other) {
        switch (way) {
            case Way::Return:
                test::PressKey(Qt::Key_Return);
                break;
            case Way::Enter:
                test::PressKey(Qt::Key_Enter, Qt::KeypadModifier);
                break;
            case Way::Tab:
                test::PressKey(Qt::Key_Tab);
                break;
            case Way::Backtab:
                test::PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
                break;
            case Way::Down:
                test::PressKey(Qt::Key_Down);
                break;
            case Way::AltW:
                test::PressKey(Qt::Key_W, Qt::AltModifier);
                break;
            case Way::End:
                // Closing the window asks nothing while the entry is refused.
                QTest::mouseClick(window->cmdAppEnd, Qt::LeftButton);
                break;
            case Way::ClickElsewhere:
                test::ClickCell(other, 1, 1);
                break;
            case Way::Calculate:
                QTest::mouseClick(window->cmdCalculate, Qt::LeftButton);
                break;
        }
        // Whatever the toolkit queued behind the key runs now; the window
        // manager gives the window back its activation once a box closed.
        for (int i = 0; i < 5; ++i) test::Pump();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        test::Pump();
    }

    std::unique_ptr<FrmResult> window;
};

struct CellCase {
    const char* name;
    bool deep;  // sprDeep, else sprFrame
    int col, row;
    std::function<std::string&()> stored;
    const char* typed;
    const char* message;
};

const CellCase kCells[] = {
    {"span of pattern 2 out of range", false, 2, 2, [] { return std::ref(PatSpanTate[1]); }, "99",
     "値が有効範囲にありません。\r\n縦枠スパン長(m)（パターン2） "
     "には有効範囲内の値を入力してください。\r\n有効範囲（0～10)"},
    {"span of pattern 2 without a number", false, 2, 2, [] { return std::ref(PatSpanTate[1]); },
     "2.x",
     "値が正しくありません。\r\n縦枠スパン長(m)（パターン2） "
     "には数値を入力してください。\r\n有効範囲（0～10)"},
    {"bar count of pattern 1 in full-width letters", false, 1, 9,
     [] { return std::ref(PatBarCount[0]); }, "２本",
     "値が正しくありません。\r\n本数（本）（パターン1） "
     "には数値を入力してください。\r\n有効範囲（1～10）"},
    {"depth 2 out of range", true, 1, 2, [] { return std::ref(FailDepth[1]); }, "12",
     "値が有効範囲にありません。\r\n深さ d(m)（2行目） "
     "には有効範囲内の値を入力してください。\r\n有効範囲（0.1～9.9）"},
};

TEST_F(RefusedEntryTest, NoWayOutOfARefusedCellEndsTheProgram) {
    const Way ways[] = {Way::Return,         Way::Enter,     Way::Tab,  Way::Backtab, Way::Down,
                        Way::ClickElsewhere, Way::Calculate, Way::AltW, Way::End};
    for (const CellCase& c : kCells) {
        for (Way way : ways) {
            for (Qt::Key answer : {Qt::Key_Return, Qt::Key_Escape}) {
                SCOPED_TRACE(std::string(c.name) + " / " + WayName(way) + " / " +
                             (answer == Qt::Key_Return ? "Return" : "Esc"));
                InitCompanion();
                Open();
                Grid* grid = c.deep ? window->sprDeep : window->sprFrame;
                Grid* other = c.deep ? window->sprFrame : window->sprDeep;
                const std::string before = c.stored();
                const QString shown = grid->TextAt(c.col, c.row);
                ASSERT_FALSE(shown.trimmed().isEmpty());

                KeyAnsweredMessages messages(answer);
                if (&c == &kCells[1] && way == Way::Return && answer == Qt::Key_Return)
                    messages.OnShow([](QMessageBox* box) {
                        test::SaveShotIfAsked(box,
                                              QStringLiteral("companion_grid_refused_message"));
                    });
                TypeInto(grid, c.col, c.row, QString::fromUtf8(c.typed));
                ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
                Leave(way, other);

                EXPECT_EQ(messages.Texts(), std::vector<std::string>{c.message});
                EXPECT_TRUE(window->isVisible());
                EXPECT_EQ(c.stored(), before);
                EXPECT_EQ(grid->TextAt(c.col, c.row), shown);
                EXPECT_EQ(grid->currentRow(), c.row - 1);
                EXPECT_EQ(grid->currentColumn(), c.col - 1);
                EXPECT_TRUE(grid->hasFocus());
                // 計算 did not run on a refused entry.
                EXPECT_TRUE(window->sprLength->TextAt(1, 1).isEmpty());

                // The cell is mended where it stands: typing goes into it.
                messages.Clear();
                test::PressKey(Qt::Key_1);
                test::PressKey(Qt::Key_Tab);
                EXPECT_TRUE(messages.Shown().empty());
                EXPECT_EQ(c.stored(), "1");
            }
        }
    }
}

}  // namespace
}  // namespace talvo::companion
