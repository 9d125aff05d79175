// The companion's message boxes as the program shows them (real, modal
// boxes): each stands clear of the cell or box it names, and ヘルプ of the
// bar message answers and leaves the message standing.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "companion/fixture.h"
#include "companion/study.h"
#include "companion/ui/frmCondition.h"
#include "companion/ui/frmResult.h"
#include "companion/ui/messageBox.h"
#include "platform/desktop.h"
#include "platform/grid.h"
#include "platform/qtmessagebox.h"
#include "support/qt/shots.h"

namespace talvo::companion {
namespace {

// Answers each message box as it comes up, until `answer` says it is done
// (returns false). Each box is answered once. The caller deletes the timer
// when it is through, so that no answer outlives what it writes to.
QPointer<QTimer> AnswerBoxes(std::function<bool(QMessageBox*)> answer) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->property("answered").toBool() || !box->isVisible()) return;
        box->setProperty("answered", true);
        if (!answer(box)) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
    return timer;
}

void Press(QMessageBox* box, QMessageBox::StandardButton which) {
    QAbstractButton* b = box->button(which);
    ASSERT_NE(b, nullptr);
    QTest::mouseClick(b, Qt::LeftButton);
}

class CompanionMessagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::SetUpStudy();
        window_ = std::make_unique<FrmResult>();
        window_->move(0, 0);
        window_->show();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }
    void TearDown() override { window_.reset(); }

    // Types into a cell by keys and leaves it by Return.
    void Type(Grid* grid, int col, int row, const char* text) {
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        const QRect cell = grid->visualItemRect(grid->item(row - 1, col - 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        // Each key where the focus is: the first opens the cell's editor.
        for (const char* ch = text; *ch; ++ch) QTest::keyClick(QApplication::focusWidget(), *ch);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    }
    // Rows firstRow to lastRow of a column, on the screen.
    static QRect OnScreen(Grid* grid, int col, int firstRow, int lastRow) {
        const QRect r = grid->visualItemRect(grid->item(firstRow - 1, col - 1))
                            .united(grid->visualItemRect(grid->item(lastRow - 1, col - 1)));
        return {grid->viewport()->mapToGlobal(r.topLeft()), r.size()};
    }

    CompanionMessages sink_;  // the program's own boxes
    std::unique_ptr<FrmResult> window_;
};

// A refused cell, a broken section rule and a refused condition: the box
// leaves the cells it names in sight.
TEST_F(CompanionMessagesTest, ABoxStandsClearOfTheCellItNames) {
    struct Case {
        const char* what;
        std::function<void()> type;
        std::function<QRect()> named;  // on the screen
        const char* starts;            // the message's first words
    };
    FrmCondition* conditions = nullptr;
    const Case cases[] = {
        {"a pattern cell", [&] { Type(window_->sprFrame, 2, 2, "abc"); },
         [&] { return OnScreen(window_->sprFrame, 2, 2, 2); }, "値が正しくありません。"},
        {"a depth", [&] { Type(window_->sprDeep, 1, 2, "12"); },
         [&] { return OnScreen(window_->sprDeep, 1, 2, 2); }, "値が有効範囲にありません。"},
        {"the bar rule", [&] { Type(window_->sprFrame, 1, 9, "4"); },
         [&] { return OnScreen(window_->sprFrame, 1, 4, 9); }, "鉄筋本数が"},
        {"a condition",
         [&] {
             QLineEdit* frame = conditions->box[FrmCondition::Frame];
             QTest::mouseClick(frame, Qt::LeftButton);
             frame->selectAll();
             QTest::keyClicks(frame, "100");
             QTest::keyClick(frame, Qt::Key_Tab);
         },
         [&] {
             QLineEdit* frame = conditions->box[FrmCondition::Frame];
             return QRect(frame->mapToGlobal(QPoint(0, 0)), frame->size());
         },
         "値が有効範囲にありません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<FrmCondition> dlg;
        if (c.what == std::string("a condition")) {
            dlg = std::make_unique<FrmCondition>(window_.get());
            conditions = dlg.get();
            dlg->show();
            dlg->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
        }
        QRect shown, named;
        QString text;
        const QPointer<QTimer> answering = AnswerBoxes([&](QMessageBox* box) {
            shown = box->frameGeometry();
            named = c.named();
            text = box->text();
            talvo::test::SaveShotIfAsked(box, "companion_message_beside");
            Press(box, QMessageBox::Ok);
            return false;
        });
        c.type();
        delete answering;
        ASSERT_FALSE(shown.isNull()) << "no box came up";
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.starts))) << text.toStdString();
        EXPECT_FALSE(shown.intersects(named))
            << "box " << shown.x() << "," << shown.y() << " " << shown.width() << "x"
            << shown.height() << " over " << named.x() << "," << named.y() << " " << named.width()
            << "x" << named.height();
        if (dlg) dlg->reject();
    }
}

// ヘルプ of the bar message: without a help file it says that help is not
// available, with one it opens it; either way the message stands again and
// is answered by OK, and the count cell is marked.
TEST_F(CompanionMessagesTest, HelpOfTheBarMessageAnswersAndKeepsIt) {
    struct Case {
        const char* what;
        std::string helpPath;
        int opened;  // help files opened
        std::vector<std::string> boxes;
    };
    const std::string bars = "鉄筋本数が最大主鉄筋本数を超えています。";
    const Case cases[] = {
        {"no help file", "", 0, {bars, kHelpUnavailable, bars}},
        {"a help file", "/opt/talvo/Talvo1SI.HLP", 1, {bars, bars}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HelpPath = c.helpPath;
        int opened = 0;
        const UrlOpener previous = SetUrlOpener([&](const QUrl& url) {
            ++opened;
            EXPECT_EQ(url.toLocalFile().toStdString(), c.helpPath);
            return true;
        });
        std::vector<std::string> seen;
        const QPointer<QTimer> answering = AnswerBoxes([&](QMessageBox* box) {
            const std::string first = box->text().split(QLatin1Char('\n')).first().toStdString();
            seen.push_back(first);
            // ヘルプ on the first box, OK on every other.
            const bool help = seen.size() == 1;
            EXPECT_EQ(box->button(QMessageBox::Help) != nullptr, first == bars);
            Press(box, help ? QMessageBox::Help : QMessageBox::Ok);
            return seen.size() < c.boxes.size();
        });
        PatBarCount[0] = "2";
        Type(window_->sprFrame, 1, 9, "4");
        delete answering;
        SetUrlOpener(previous);
        EXPECT_EQ(seen, c.boxes);
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(window_->sprFrame->ForeColorAt(1, 9), 255);
    }
    HelpPath.clear();
}

// Where a box goes: below the area when it fits there, else above, else
// beside it; never over it.
TEST(CompanionMessagePlace, ClearOfTheArea) {
    const QRect screen(0, 0, 1024, 768);
    const QSize box(300, 120);
    struct Case {
        QRect area;
        QPoint at;
    };
    const Case cases[] = {
        {QRect(100, 100, 96, 22), QPoint(100, 100 + 22 + 4)},   // below
        {QRect(100, 700, 96, 22), QPoint(100, 700 - 4 - 120)},  // above
        {QRect(900, 100, 96, 22), QPoint(1024 - 300, 126)},     // below, held to the screen
        {QRect(10, 10, 96, 740), QPoint(10 + 96 + 4, 10)},      // tall: to its right
        {QRect(700, 10, 300, 740), QPoint(700 - 4 - 300, 10)},  // tall at the right: left
    };
    for (const Case& c : cases) {
        const QPoint at = PlaceClearOf(c.area, box, screen);
        EXPECT_EQ(at, c.at) << c.area.x() << "," << c.area.y();
        EXPECT_FALSE(QRect(at, box).intersects(c.area));
        EXPECT_TRUE(screen.contains(QRect(at, box)));
    }
}

}  // namespace
}  // namespace talvo::companion
