// The boxes of a step read the same however the engineer comes back to it:
// from the results window by the back buttons, by the step's item of the
// ウィンドウ menu or by the restore button of its icon, from the step after
// it by Alt+B, and after another window or a settings dialog had been in
// front. The focus may come back to the box before or after the step shows
// what the design holds, and by the window's activation rather than a move
// of the engineer's; the box in which the step opened reads as it did then,
// whichever comes first.
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/stepform.h"
#include "shell/globals.h"
#include "shell/toolids.h"
#include "shell/windows/StepManager.h"
#include "shell/windows/shell_fixture.h"
#include "standards/windows/GridDialog.h"
#include "standards/windows/SettingsDialogs.h"
#include "steps/windows/NArock1.h"
#include "support/qt/clicks.h"

namespace talvo::test {
namespace {

class RoadsBackFocusTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        RegisterSettingsDialogs();
    }
    void TearDown() override {
        ShellTest::TearDown();
        for (const char* tool : {kToolRebarStandard, kToolSnowDepth, kToolForceFormulas,
                                 kToolStirrups, kToolRebarCount})
            RegisterDialogCommand(tool, nullptr);
    }

    StepForm* Step(int n) const { return main->Steps()->Step(n); }
    QWindow* Screen() const { return main->windowHandle(); }
    QPoint At(const QWidget* w, QPoint local) const { return w->mapTo(main.get(), local); }

    // A press and release of the mouse where the engineer points.
    void ClickAt(QPoint p) {
        QTest::mouseMove(Screen(), p);
        QTest::mouseClick(Screen(), Qt::LeftButton, {}, p);
        Pump();
    }
    void ClickButton(QPushButton* b) { ClickAt(At(b, b->rect().center())); }
    // The restore button on the caption of a step's icon.
    void ClickRestore(QMdiSubWindow* icon) {
        ClickAt(At(icon, CaptionPart(icon, QStyle::SC_TitleBarNormalButton)));
    }
    // A key with Alt on the main window: the mnemonic's button is clicked a
    // moment later, after its animation.
    void AltKey(Qt::Key key) {
        QTest::keyClick(Screen(), key, Qt::AltModifier);
        QTest::qWait(150);
        Pump();
    }

    // The rock-bolt design of the examples opened and its chain started, as
    // the engineer does, with the main window tall enough that the results
    // window lies over no icon.
    void OpenRockBoltChain() {
        WinHeight = 7800;
        Open();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get(), 2000));
        const std::string path =
            (std::filesystem::path(previousFolder.toStdString()) /
             std::filesystem::path(__FILE__).parent_path() / "../../../examples/rockbolt.kvd")
                .lexically_normal()
                .string();
        dialogs.Expect(1, path);
        Click(kToolOpen);
        Pump();
        ASSERT_EQ(Design.WorkType, 3);
        ClickButton(Select()->cmdStart);
        ASSERT_TRUE(main->Steps()->ChainOpen());
    }
    // Another window of the desktop comes in front, then the main window
    // again: the focus comes back by the activation alone, after whatever
    // `meanwhile` does while the other window is in front.
    void AnotherWindowAndBack(const std::function<void()>& meanwhile = {}) {
        QWidget other;
        other.setWindowTitle(QStringLiteral("other"));
        other.resize(200, 100);
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other, 2000));
        Pump();
        if (meanwhile) meanwhile();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get(), 2000));
        Pump();
    }

    // A settings dialog chosen in its menu and closed with OK: every step
    // shows the tables again, the one on screen at once, before the focus
    // comes back with the main window's activation.
    void SettingsAnsweredOk() {
        bool seen = false;
        WhenModal<GridDialog>([&seen](GridDialog* d) {
            seen = true;
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        });
        QAction* item = Tools()->Tool(QString::fromUtf8(kToolStirrups));
        ASSERT_NE(item, nullptr);
        item->trigger();
        Pump();
        EXPECT_TRUE(seen);
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get(), 2000));
        Pump();
    }

    // The boxes of the step as they read, and the box holding the focus.
    static std::map<std::string, std::string> Boxes(StepForm* w) {
        std::map<std::string, std::string> texts;
        for (QLineEdit* t : w->findChildren<QLineEdit*>())
            if (t->isVisibleTo(w) && !t->objectName().isEmpty() && t != w->FocusSink)
                texts[t->objectName().toStdString()] = t->text().toStdString();
        const QWidget* focus = QApplication::focusWidget();
        texts["(focus)"] = focus ? focus->objectName().toStdString() : "";
        return texts;
    }
};

TEST_F(RoadsBackFocusTest, EveryBoxReadsAsBeforeAfterEveryRoadBackToItsStep) {
    OpenRockBoltChain();
    const int results = static_cast<int>(main->Steps()->StepForms()->Count());

    // From the results window back to step n.
    struct Road {
        const char* what;
        bool viaResults;
        std::function<void(int n)> back;
    };
    const std::vector<Road> roads = {
        {"the back buttons", true,
         [&](int n) {
             for (int at = results; at > n; --at) ClickButton(Step(at)->cmdBack);
         }},
        {"Alt+B from the step after it", false,
         [&](int n) {
             ClickButton(Step(n)->cmdNext);
             QTest::qWait(100);
             AltKey(Qt::Key_B);
         }},
        {"the ウィンドウ menu", true,
         [&](int n) {
             AltKey(Qt::Key_W);
             QWidget* menu = QApplication::activePopupWidget();
             ASSERT_NE(menu, nullptr);
             const Qt::Key key = n < 10 ? static_cast<Qt::Key>(Qt::Key_0 + n)
                                        : static_cast<Qt::Key>(Qt::Key_A + n - 10);
             QTest::keyClick(menu, key);
             Pump();
         }},
        {"the icon's restore button", true, [&](int n) { ClickRestore(Step(n)->SubWindow()); }},
        {"another window in front and back", false, [&](int) { AnotherWindowAndBack(); }},
        // The step shows the tables again while the dialog's window gives
        // the activation back.
        {"a settings dialog answered OK", false, [&](int) { SettingsAnsweredOk(); }},
    };

    for (int n = 1; n < results; ++n) {
        ASSERT_EQ(CurStep, n);
        StepForm* w = Step(n);
        SCOPED_TRACE(w->ClassName().toStdString());
        const std::map<std::string, std::string> opened = Boxes(w);
        // A step that opens on a button has no box the focus comes back to.
        const bool inABox = qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr;
        for (const Road& road : inABox ? roads : std::vector<Road>()) {
            SCOPED_TRACE(road.what);
            if (road.viaResults) {
                ClickButton(w->cmdResult);
                ASSERT_EQ(CurStep, results);
            }
            road.back(n);
            // The desktop's own focus and activation events come a moment later.
            QTest::qWait(100);
            Pump();
            ASSERT_EQ(CurStep, n);
            EXPECT_EQ(Boxes(w), opened);
        }
        ClickButton(w->cmdNext);
        QTest::qWait(100);
        Pump();
    }
    EXPECT_EQ(CurStep, results);
    EXPECT_EQ(DataChanged, 0);
}

// What is typed into the box holding the focus and not yet left is no
// value the step shows again: it stays in the box while a settings dialog
// comes and goes, and leaving the box enters it.
TEST_F(RoadsBackFocusTest, ATextTypedAndNotLeftStaysThroughASettingsDialog) {
    OpenRockBoltChain();
    for (int i = 1; i < 7; ++i) ClickButton(Step(i)->cmdNext);
    StepForm* w = Step(7);
    ASSERT_EQ(w->ClassName().toStdString(), "NArock1");
    auto* tauSa = w->findChild<QLineEdit*>(QStringLiteral("Text1"));
    ASSERT_NE(tauSa, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), tauSa);
    const std::string stored = Design.RockTauSa;
    QTest::keyClicks(tauSa, "90");
    SettingsAnsweredOk();
    EXPECT_EQ(tauSa->text().toStdString(), "90");
    EXPECT_EQ(Design.RockTauSa, stored);
    QTest::keyClick(tauSa, Qt::Key_Tab);
    Pump();
    EXPECT_EQ(Design.RockTauSa, "    90");
    EXPECT_EQ(DataChanged, 1);
}

// A click on the step while another window is in front can reach a box or
// a button before the step's window is active again, and so before the box
// being typed into gets the focus back: the box is left all the same, and
// what was typed in it is entered.
TEST_F(RoadsBackFocusTest, ATextTypedIsEnteredWhenAClickReachesItsWindowBeforeTheActivation) {
    OpenRockBoltChain();
    for (int i = 1; i < 7; ++i) ClickButton(Step(i)->cmdNext);
    auto* w = static_cast<NArock1*>(Step(7));
    ASSERT_EQ(w->ClassName().toStdString(), "NArock1");
    ASSERT_EQ(QApplication::focusWidget(), w->Text1);
    struct Road {
        const char* typed;
        QWidget* clicked;
        const char* stored;
        int step;
    };
    const Road roads[] = {{"90", w->Text2, "    90", 7}, {"85", w->cmdNext, "    85", 8}};
    for (const Road& road : roads) {
        SCOPED_TRACE(road.clicked->objectName().toStdString());
        ASSERT_EQ(CurStep, 7);
        if (QApplication::focusWidget() != w->Text1) ClickAt(At(w->Text1, {4, 4}));
        ASSERT_EQ(QApplication::focusWidget(), w->Text1);
        QTest::keyClick(w->Text1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w->Text1, road.typed);
        AnotherWindowAndBack([&] { ClickAt(At(road.clicked, road.clicked->rect().center())); });
        EXPECT_EQ(Design.RockTauSa, road.stored);
        EXPECT_EQ(DataChanged, 1);
        EXPECT_EQ(CurStep, road.step);
    }
    // Back on the step, the box shows what was entered.
    ClickButton(Step(8)->cmdBack);
    EXPECT_EQ(w->Text1->text().trimmed().toStdString(), "85");
}

// A press on 前画面へ, 次画面へ or 結果画面 that reaches the step while
// another window is in front, before the step's window is active again and
// so before the focus is back anywhere in it, takes what was typed in the
// box first, as leaving the box would: a value refused keeps the step, the
// value stored and the box, and the press does nothing more.
TEST_F(RoadsBackFocusTest, AStepButtonPressedBeforeItsWindowIsActiveChecksTheBoxFirst) {
    OpenRockBoltChain();
    for (int i = 1; i < 7; ++i) ClickButton(Step(i)->cmdNext);
    auto* w = static_cast<NArock1*>(Step(7));
    ASSERT_EQ(w->ClassName().toStdString(), "NArock1");
    const std::string stored = Design.RockTauSa;
    for (QPushButton* button : {w->cmdBack, w->cmdNext, w->cmdResult}) {
        if (!button) continue;
        SCOPED_TRACE(button->objectName().toStdString());
        ASSERT_EQ(CurStep, 7);
        if (QApplication::focusWidget() != w->Text1) ClickAt(At(w->Text1, {4, 4}));
        ASSERT_EQ(QApplication::focusWidget(), w->Text1);
        QTest::keyClick(w->Text1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w->Text1, "0");
        messages.Expect(
            "値が有効範囲にありません。\rτsa には有効範囲内の値を入力してください。\r有効範囲（1～"
            "999）");
        // The press and release reach the button itself: the window has not
        // been activated by them.
        AnotherWindowAndBack([&] { QTest::mouseClick(button, Qt::LeftButton); });
        EXPECT_TRUE(messages.AllShown());
        EXPECT_EQ(CurStep, 7);
        EXPECT_EQ(Design.RockTauSa, stored);
        EXPECT_EQ(QApplication::focusWidget(), w->Text1);
        // Put right, the box is left by the next press as ever.
        QTest::keyClick(w->Text1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w->Text1, QString::fromStdString(stored).trimmed());
    }
}

// A menu of the main window opened with the mouse and closed with Esc
// while a step is at work gives the focus back to the box it left: Tab goes
// on from there and Alt+N presses 次画面へ, with no click on the step first.
TEST_F(RoadsBackFocusTest, AMenuClosedWithEscGivesTheFocusBackToTheBoxItLeft) {
    OpenRockBoltChain();
    QMenuBar* bar = main->menuBar();
    std::vector<QAction*> menus;
    for (QAction* a : bar->actions())
        if (a->menu() && a->isVisible() && a->isEnabled()) menus.push_back(a);
    ASSERT_GE(menus.size(), 4u);
    // 1.枠断面 and 4.のり断面, each with the focus in the box it opened on.
    for (int n : {1, 4}) {
        while (CurStep < n) {
            ClickButton(Step(CurStep)->cmdNext);
            QTest::qWait(100);
            Pump();
        }
        StepForm* w = Step(n);
        SCOPED_TRACE(w->ClassName().toStdString());
        auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(w->isAncestorOf(box));
        const auto openAndEsc = [&](QAction* menu) {
            ClickAt(At(bar, bar->actionGeometry(menu).center()));
            ASSERT_EQ(QApplication::activePopupWidget(), menu->menu());
            QTest::keyClick(Screen(), Qt::Key_Escape);
            QTest::qWait(50);
            Pump();
            ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
        };
        for (QAction* menu : menus) {
            SCOPED_TRACE(menu->text().toStdString());
            openAndEsc(menu);
            EXPECT_EQ(QApplication::focusWidget(), box);
            // Tab leaves the box for the next control of the step, and
            // Shift+Tab comes back to it.
            QTest::keyClick(Screen(), Qt::Key_Tab);
            Pump();
            QWidget* next = QApplication::focusWidget();
            EXPECT_TRUE(next && next != box && w->isAncestorOf(next))
                << "Tab went to " << (next ? next->objectName().toStdString() : "nowhere");
            QTest::keyClick(Screen(), Qt::Key_Backtab, Qt::ShiftModifier);
            Pump();
            EXPECT_EQ(QApplication::focusWidget(), box);
            if (QApplication::focusWidget() != box) ClickAt(At(box, {4, 4}));
        }
        // Alt+N goes on to the next step.
        openAndEsc(menus.front());
        AltKey(Qt::Key_N);
        EXPECT_EQ(CurStep, n + 1);
    }
}

}  // namespace
}  // namespace talvo::test
