// A value typed into a box of a step and left by a click on another window
// of the same design (another step chosen in the ウィンドウ menu, another
// step's icon, the results window's icon) is entered as leaving the box in
// the step itself enters it: the design holds it, the step shows it when the
// engineer comes back to it, and saving writes it.
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QToolBar>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/stepform.h"
#include "shell/designfile.h"
#include "shell/globals.h"
#include "shell/stepchain.h"
#include "shell/toolids.h"
#include "shell/windows/StepManager.h"
#include "shell/windows/shell_fixture.h"
#include "steps/windows/NArock1.h"
#include "support/qt/clicks.h"

namespace talvo::test {
namespace {

class LeftByAClickTest : public ShellTest {
protected:
    StepForm* Step(int n) const { return main->Steps()->Step(n); }
    int Count() const { return static_cast<int>(main->Steps()->StepForms()->Count()); }
    QWindow* Screen() const { return main->windowHandle(); }
    QPoint At(const QWidget* w, QPoint local) const { return w->mapTo(main.get(), local); }

    // A press and release of the mouse where the engineer points; the
    // desktop's own focus and activation events come a moment later.
    void ClickAt(QPoint p) {
        QTest::mouseMove(Screen(), p);
        QTest::mouseClick(Screen(), Qt::LeftButton, {}, p);
        QTest::qWait(50);
        Pump();
    }
    // A place on the caption of a child window (its icon's caption, its
    // restore button), as the style lays it out.
    QPoint Caption(QMdiSubWindow* sub, QStyle::SubControl part) const {
        return At(sub, CaptionPart(sub, part));
    }
    // Step n chosen in the ウィンドウ menu with the mouse.
    void ChooseInWindowMenu(int n) {
        QAction* item = Tools()->Tool(QString::fromStdString(StepIconId(n)));
        ASSERT_NE(item, nullptr);
        QMenuBar* bar = main->menuBar();
        QAction* menu = nullptr;
        for (QAction* a : bar->actions())
            if (a->menu() && a->menu()->actions().contains(item)) menu = a;
        ASSERT_NE(menu, nullptr);
        ClickAt(At(bar, bar->actionGeometry(menu).center()));
        ASSERT_EQ(QApplication::activePopupWidget(), menu->menu());
        QTest::mouseClick(menu->menu(), Qt::LeftButton, {},
                          menu->menu()->actionGeometry(item).center());
        QTest::qWait(50);
        Pump();
    }

    // A copy of the rock-bolt design of the examples opened and its chain
    // started, as the engineer does, with the main window tall enough that
    // the results window lies over no icon.
    void OpenRockBoltChain() {
        WinHeight = 7800;
        Open();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get(), 2000));
        const std::string example =
            (std::filesystem::path(previousFolder.toStdString()) /
             std::filesystem::path(__FILE__).parent_path() / "../../../examples/rockbolt.kvd")
                .lexically_normal()
                .string();
        path = Path("rockbolt.kvd");
        WriteAll(path, ReadAll(example));
        dialogs.Expect(1, path);
        Click(kToolOpen);
        Pump();
        ASSERT_EQ(Design.WorkType, 3);
        QTest::mouseClick(Select()->cmdStart, Qt::LeftButton);
        Pump();
        ASSERT_TRUE(main->Steps()->ChainOpen());
    }

    std::string path;
};

TEST_F(LeftByAClickTest, ATypedValueLeftByAClickOnAnotherWindowIsEntered) {
    ASSERT_NO_FATAL_FAILURE(OpenRockBoltChain());
    const int results = Count();
    auto* steel = dynamic_cast<NArock1*>(Step(7));
    ASSERT_NE(steel, nullptr);
    QToolBar* toolbar = main->findChild<QToolBar*>();
    ASSERT_NE(toolbar, nullptr);
    struct Road {
        const char* what;
        const char* typed;
        const char* stored;
        std::function<void()> click;
        int reached;  // the step then current
    };
    const Road roads[] = {
        {"another step in the ウィンドウ menu", "91", "    91", [&] { ChooseInWindowMenu(3); }, 3},
        {"the results window in the ウィンドウ menu", "92", "    92",
         [&] { ChooseInWindowMenu(results); }, results},
        {"another step's icon", "93", "    93",
         [&] { ClickAt(Caption(Step(3)->SubWindow(), QStyle::SC_TitleBarLabel)); }, 3},
        {"another step's icon restored", "94", "    94",
         [&] { ClickAt(Caption(Step(3)->SubWindow(), QStyle::SC_TitleBarNormalButton)); }, 3},
        {"the results window's icon", "95", "    95",
         [&] { ClickAt(Caption(Step(results)->SubWindow(), QStyle::SC_TitleBarLabel)); }, results},
        {"the results window's icon restored", "96", "    96",
         [&] { ClickAt(Caption(Step(results)->SubWindow(), QStyle::SC_TitleBarNormalButton)); },
         results},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        ChooseInWindowMenu(7);
        ASSERT_EQ(CurStep, 7);
        ASSERT_EQ(steel->State(), WindowState::Normal);
        ClickAt(At(steel->Text1, {4, 4}));
        ASSERT_EQ(QApplication::focusWidget(), steel->Text1);
        QTest::keyClick(steel->Text1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(steel->Text1, road.typed);
        road.click();
        EXPECT_EQ(CurStep, road.reached);
        EXPECT_EQ(Design.RockTauSa, road.stored);
        EXPECT_EQ(DataChanged, 1);
        // Back on the step, the box shows what was entered.
        ChooseInWindowMenu(7);
        ASSERT_EQ(CurStep, 7);
        EXPECT_EQ(steel->Text1->text().trimmed().toStdString(), road.typed);
        ClickToolButton(toolbar, Tools()->Tool(QString::fromUtf8(kToolSave)));
        Pump();
        EXPECT_EQ(DataChanged, 0);
        DesignData saved;
        ASSERT_EQ(ReadDesignFile(path, saved), DesignReadStatus::Ok);
        EXPECT_EQ(saved.RockTauSa, road.stored);
    }
}

}  // namespace
}  // namespace talvo::test
