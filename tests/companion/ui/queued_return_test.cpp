// Return pressed in a cell and a click on another cell before the program
// has caught up with the key: the click ends the first entry, and the
// commit that Return left waiting must not end the entry the engineer
// starts next in the cell clicked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QtGlobal>
#include <memory>
#include <string>
#include <vector>

#include "companion/study.h"
#include "companion/ui/frmResult.h"
#include "shell/tables.h"
#include "support/qt/grid_typing.h"
#include "support/scripted_messages.h"

namespace talvo::companion {
namespace {

// The toolkit's warnings while it lives, each kept and passed on as before.
// The toolkit says so, and goes on, when a view is asked to close an editor
// that is no longer its own: a call the grid must never make.
class KeptWarnings {
public:
    KeptWarnings() {
        Kept().clear();
        Previous() = qInstallMessageHandler(&Keep);
    }
    ~KeptWarnings() {
        qInstallMessageHandler(Previous());
        Previous() = nullptr;
        Kept().clear();
    }
    KeptWarnings(const KeptWarnings&) = delete;
    KeptWarnings& operator=(const KeptWarnings&) = delete;

    // The warnings that hold `text`.
    static std::vector<std::string> Holding(const std::string& text) {
        std::vector<std::string> found;
        for (const std::string& w : Kept())
            if (w.find(text) != std::string::npos) found.push_back(w);
        return found;
    }

private:
    static std::vector<std::string>& Kept() {
        static std::vector<std::string> kept;
        return kept;
    }
    static QtMessageHandler& Previous() {
        static QtMessageHandler previous = nullptr;
        return previous;
    }
    static void Keep(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type == QtWarningMsg) Kept().push_back(text.toStdString());
        if (Previous()) Previous()(type, context, text);
    }
};

TEST(CompanionQueuedReturn, AClickBehindReturnLeavesTheNextEntryWhole) {
    InitAllTables();
    InitCompanion();
    auto window = std::make_unique<FrmResult>();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    test::Pump();
    test::ScriptedMessages messages;  // none expected
    const KeptWarnings warnings;
    Grid* grid = window->sprDeep;
    test::TypeIntoCell(grid, 1, 2, "1.7");
    QWidget* first = QApplication::focusWidget();
    ASSERT_NE(qobject_cast<QLineEdit*>(first), nullptr);
    // Return, the click on the next row and its first digit, all before
    // the program handles what they leave queued.
    QTest::keyClick(first, Qt::Key_Return);
    const QRect next = grid->visualRect(grid->model()->index(2, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, next.center());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
    test::Pump();
    EXPECT_EQ(FailDepth[1], "1.7");
    // The second entry goes on in its editor and ends by its own Return.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text().toStdString(), "2");
    QTest::keyClicks(editor, ".4");
    test::PressKey(Qt::Key_Return);
    EXPECT_EQ(FailDepth[2], "2.4");
    EXPECT_EQ(grid->TextAt(1, 3).trimmed().toStdString(), "2.4");
    EXPECT_TRUE(messages.AllShown());
    // The commit Return left waiting, for the editor the click had already
    // closed, reached the grid, which gave that editor back to nobody.
    EXPECT_EQ(KeptWarnings::Holding("closeEditor called with an editor that does not belong"),
              std::vector<std::string>{});
}

}  // namespace
}  // namespace talvo::companion
