// Every step of every work type's chain walked with the Tab key alone, from
// the control that holds the focus when the step is shown: each entry box,
// check box and choice is reached, forwards and backwards, before the focus
// comes back.
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <set>

#include "steps/windows/input_entry_fixture.h"
#include "support/any_answer.h"
#include "support/qt/tab_walk.h"

namespace talvo::test {
namespace {

class TabWalkTest : public InputStepTest {
protected:
    // The chains of every work type, each step shown in turn.
    template <class F>
    void ForEveryStep(F&& check) {
        const struct {
            int type;
            int ptDirect;
        } chains[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 1}};
        for (const auto& c : chains) {
            FillDesign(static_cast<std::int16_t>(c.type));
            host->OpenChain(c.type, c.ptDirect);
            for (int i = 1; StepForm* w = host->manager->Step(i); ++i) {
                SCOPED_TRACE(testing::Message()
                             << "type " << c.type << "/" << c.ptDirect << " step " << i << " "
                             << w->ClassName().toStdString());
                host->manager->ShowStep(i);
                PumpEvents();
                check(w);
            }
            host->manager->CloseSteps();
            PumpEvents();
        }
    }
    // The boxes of the window the engineer types numbers into.
    static std::set<QWidget*> NumberBoxes(StepForm* window) {
        std::set<QWidget*> boxes;
        for (const TabStop& stop : RequiredStops(window))
            if (auto* box = qobject_cast<QLineEdit*>(stop.members.front()))
                if (window->Entries()->Rule(box)) boxes.insert(box);
        return boxes;
    }
};

TEST_F(TabWalkTest, TheTabKeyReachesEveryEntryOfEveryStep) {
    const struct {
        int type;
        int ptDirect;
    } chains[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 1}};
    for (const auto& c : chains) {
        FillDesign(static_cast<std::int16_t>(c.type));
        host->OpenChain(c.type, c.ptDirect);
        for (int i = 1; StepForm* w = host->manager->Step(i); ++i) {
            SCOPED_TRACE(testing::Message() << "type " << c.type << "/" << c.ptDirect << " step "
                                            << i << " " << w->ClassName().toStdString());
            host->manager->ShowStep(i);
            PumpEvents();
            // A step that opens on a button, for people to look at when asked.
            if (qobject_cast<QPushButton*>(QApplication::focusWidget()))
                SaveShot(w,
                         QStringLiteral("opening-%1-%2-%3").arg(c.type).arg(i).arg(w->ClassName()));
            ExpectEveryStopReached(w);
        }
        host->manager->CloseSteps();
        PumpEvents();
    }
}

// Every step opens with the focus where the engineer sees it: in its first
// box, so that what is typed at once goes in, or, on a step without one, on
// a button. Walked then by keys alone, every number box given a text that is
// no number keeps the focus, its stored value back, and the next Tab moves
// on from it.
TEST_F(TabWalkTest, EveryStepOpensInABoxAndEveryRefusedBoxKeepsTheFocus) {
    AnyAnswer answers;
    ForEveryStep([&](StepForm* w) {
        QWidget* start = QApplication::focusWidget();
        ASSERT_NE(start, nullptr);
        ASSERT_TRUE(w->isAncestorOf(start)) << start->objectName().toStdString();
        EXPECT_TRUE(start->isVisible()) << start->objectName().toStdString();
        EXPECT_TRUE(w->rect().intersects(QRect(start->mapTo(w, QPoint(0, 0)), start->size())))
            << start->objectName().toStdString() << " lies outside the window";
        const std::set<QWidget*> boxes = NumberBoxes(w);
        if (!boxes.empty()) {
            EXPECT_TRUE(qobject_cast<QLineEdit*>(start)) << start->objectName().toStdString();
            // The first box: going back from it with Shift+Tab, the buttons
            // along the bottom come before any other box.
            for (int guard = 0; guard < 100; ++guard) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
                PumpEvents();
                QWidget* back = QApplication::focusWidget();
                ASSERT_NE(back, nullptr);
                if (back->parentWidget() == w->NavBar) break;
                EXPECT_FALSE(boxes.count(back)) << back->objectName().toStdString()
                                                << " comes before " << Str(start->objectName());
            }
            start->setFocus(Qt::OtherFocusReason);
            PumpEvents();
        } else {
            EXPECT_TRUE(qobject_cast<QAbstractButton*>(start)) << start->objectName().toStdString();
        }
        std::set<QWidget*> refused;
        for (int guard = 0; guard < 300; ++guard) {
            QWidget* now = QApplication::focusWidget();
            ASSERT_NE(now, nullptr);
            auto* box = qobject_cast<QLineEdit*>(now);
            if (box && boxes.count(box) && !refused.count(box)) {
                SCOPED_TRACE(box->objectName().toStdString());
                refused.insert(box);
                const QString before = box->text().trimmed();
                const std::size_t told = answers.texts.size();
                QTest::keyClick(box, Qt::Key_X);
                QTest::keyClick(box, Qt::Key_Tab);
                PumpEvents();
                ASSERT_EQ(answers.texts.size(), told + 1);
                EXPECT_EQ(answers.texts.back().rfind("値が正しくありません。", 0), 0u)
                    << answers.texts.back();
                EXPECT_EQ(QApplication::focusWidget(), box);
                EXPECT_EQ(box->text().trimmed(), before);
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            PumpEvents();
            if (QApplication::focusWidget() == start) break;
        }
        EXPECT_EQ(refused, boxes);
    });
}

// Keys that leave a number box's text as it showed it (a digit typed at
// its end and taken back) enter nothing, on every box of every step: the
// box holds a stored text its check would refuse, and no check runs, no
// message is shown, nothing is stored or raised.
TEST_F(TabWalkTest, KeysThatComeBackToTheShownTextEnterNothing) {
    ForEveryStep([&](StepForm* w) {
        for (QWidget* b : NumberBoxes(w)) {
            auto* box = static_cast<QLineEdit*>(b);
            SCOPED_TRACE(box->objectName().toStdString());
            std::string* field = w->Entries()->Rule(box)->field;
            ASSERT_NE(field, nullptr);
            const std::string kept = *field;
            *field = "abc";
            w->Entries()->ShowStored(box);
            box->setFocus(Qt::TabFocusReason);
            PumpEvents();
            ASSERT_TRUE(box->hasFocus());
            ASSERT_EQ(box->text(), "abc");
            LowerFlags();
            for (Qt::Key k : {Qt::Key_End, Qt::Key_5, Qt::Key_Backspace}) QTest::keyClick(box, k);
            ASSERT_TRUE(box->isModified());
            QTest::keyClick(box, Qt::Key_Tab);
            PumpEvents();
            EXPECT_FALSE(box->hasFocus());
            EXPECT_EQ(box->text(), "abc");
            EXPECT_EQ(*field, "abc");
            EXPECT_EQ(Flags(), "00000");
            *field = kept;
            w->Entries()->ShowStored(box);
        }
        EXPECT_TRUE(messages.Shown().empty()) << messages.Shown().front().text;
        messages.Clear();
    });
}

// The keys of a document window work on every step, from the box holding
// the focus: Ctrl+F10 maximises the window, Ctrl+F5 restores it, Ctrl+F9
// lays it down as an icon (not while the box holds a value its check
// refuses) and Ctrl+F5 brings it back as the step shown; Alt+- opens the
// window's menu, which Escape closes.
TEST_F(TabWalkTest, TheWindowKeysOfEveryStep) {
    AnyAnswer answers;
    ForEveryStep([&](StepForm* w) {
        QMdiSubWindow* sub = w->SubWindow();
        ASSERT_NE(sub, nullptr);
        const int step = CurStep;
        auto key = [](int k, Qt::KeyboardModifiers m) {
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            QTest::keyClick(focus, static_cast<Qt::Key>(k), m);
            PumpEvents();
        };
        const struct {
            const char* keys;
            int key;
            Qt::KeyboardModifiers mods;
            WindowState state;
        } presses[] = {
            {"Ctrl+F10", Qt::Key_F10, Qt::ControlModifier, WindowState::Maximized},
            {"Ctrl+F5", Qt::Key_F5, Qt::ControlModifier, WindowState::Normal},
            {"Ctrl+F9", Qt::Key_F9, Qt::ControlModifier, WindowState::Minimized},
            {"Ctrl+F5 from the icon", Qt::Key_F5, Qt::ControlModifier, WindowState::Normal},
        };
        // A value being typed that its check refuses keeps the window open
        // under Ctrl+F9, with the focus in its box.
        if (auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            box && w->Entries()->Rule(box)) {
            const std::size_t told = answers.texts.size();
            key(Qt::Key_X, Qt::NoModifier);
            key(Qt::Key_F9, Qt::ControlModifier);
            EXPECT_EQ(answers.texts.size(), told + 1);
            EXPECT_EQ(w->State(), WindowState::Normal);
            EXPECT_EQ(QApplication::focusWidget(), box);
        }
        for (const auto& p : presses) {
            SCOPED_TRACE(p.keys);
            key(p.key, p.mods);
            EXPECT_EQ(w->State(), p.state);
        }
        EXPECT_EQ(CurStep, step);
        EXPECT_EQ(host->area->activeSubWindow(), sub);
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus && w->isAncestorOf(focus));
        key(Qt::Key_Minus, Qt::AltModifier);
        ASSERT_NE(sub->systemMenu(), nullptr);
        EXPECT_TRUE(sub->systemMenu()->isVisible());
        QTest::keyClick(sub->systemMenu(), Qt::Key_Escape);
        PumpEvents();
        EXPECT_FALSE(sub->systemMenu()->isVisible());
        EXPECT_EQ(w->State(), WindowState::Normal);
    });
}

}  // namespace
}  // namespace talvo::test
