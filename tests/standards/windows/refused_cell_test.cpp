// A refused entry in every grid of the settings and reference dialogs, by
// keys, with the program's real message box answered by a key: whatever
// ends the entry and whichever key answers the message, the program goes on,
// the dialog stays open, the cell shows its last good text and the table
// keeps its value.
#include <QTest>

#include "dialog_fixture.h"
#include "standards/windows/Catalogues.h"
#include "standards/windows/SettingsDialogs.h"
#include "support/qt/grid_typing.h"
#include "support/qt/key_answered_messages.h"

namespace talvo::test {
namespace {

// One typed cell of one dialog: how to open the dialog (in its edit mode),
// the message "abc" gets and the text the cell then shows again.
struct RefusedCase {
    // Shown in each run's scoped trace, next to the way out and the answering key.
    const char* name;
    std::function<GridDialog*()> make;
    std::function<Grid*(GridDialog*)> grid;
    // The typed cell; leaving by another cell clicks the cell one row below, at row + 1.
    int col, row;
    // The only message text expected in a run: a second message, or none, fails the check.
    const char* message;
    // Compared exactly, leading spaces included; an empty string means the cell is expected to
    // show nothing.
    const char* restored;
};

template <class D>
D* As(GridDialog* d) {
    // Unchecked downcast: each case pairs it with the make that built that same dialog type.
    return static_cast<D*>(d);
}

template <class D>
GridDialog* EditMode(D* d) {
    // Pumping events after the click lets its handling finish before anything is typed.
    d->cmdEdit->click();
    PumpEvents();
    return d;
}

std::vector<RefusedCase> Cases() {
    const char* notNumber = "値が正しくありません。";
    return {
        {"FKikaku", [] { return new FKikaku; },
         [](GridDialog* d) { return As<FKikaku>(d)->sprStandard; }, 2, 2,
         "値が有効範囲にありません。(有効範囲　0.001～99.9)", "       0.995"},
        {"FSyutekkin", [] { return new FSyutekkin; },
         [](GridDialog* d) { return As<FSyutekkin>(d)->sprCondition; }, 2, 2, notNumber,
         "      150"},
        {"FKouzai", [] { return EditMode(new FKouzai); },
         [](GridDialog* d) { return As<FKouzai>(d)->sprSteel; }, 2, 2, notNumber, "         80"},
        {"FJyuuryo", [] { return EditMode(new FJyuuryo); },
         [](GridDialog* d) { return As<FJyuuryo>(d)->sprWeight; }, 2, 2, notNumber, "       23.0"},
        {"FHikiAnzen",
         [] {
             // Set before the dialog is constructed, replacing the 4 that SetUp sets.
             Design.WorkType = 3;
             return EditMode(new FHikiAnzen);
         },
         [](GridDialog* d) { return As<FHikiAnzen>(d)->sprSafety; }, 2, 2, notNumber, ""},
        {"Fmage", [] { return EditMode(new Fmage); },
         [](GridDialog* d) { return As<Fmage>(d)->sprBend; }, 2, 2, notNumber, "           210"},
        {"FKijyunti", [] { return EditMode(new FKijyunti); },
         [](GridDialog* d) { return As<FKijyunti>(d)->sprStandard; }, 2, 2, notNumber, ""},
    };
}

// The order must match WayName's table, which is indexed by each enumerator's value.
enum class Way { Return, Enter, Tab, Down, OtherCell, Ok };

const char* WayName(Way w) {
    static const char* const names[] = {"Return", "Enter (keypad)", "Tab",
                                        "Down",   "other cell",     "OK"};
    // Way::Tab has the value 2, so it picks "Tab".
    return names[static_cast<int>(w)];
}

class RefusedCellTest : public DialogTest {
protected:
    // SetUp runs once for the whole test, so every run of the loops below shares these globals.
    void SetUp() override {
        DialogTest::SetUp();
        StandardTab = 0;
        UnitWeightGroup = 0;
        Design.WorkType = 4;
    }
    void Leave(const RefusedCase& c, Grid* grid, Way way) {
        switch (way) {
            case Way::Return:
                PressKey(Qt::Key_Return);
                break;
            case Way::Enter:
                PressKey(Qt::Key_Enter, Qt::KeypadModifier);
                break;
            case Way::Tab:
                PressKey(Qt::Key_Tab);
                break;
            case Way::Down:
                PressKey(Qt::Key_Down);
                break;
            case Way::OtherCell:
                ClickCell(grid, c.col, c.row + 1);
                break;
            case Way::Ok:
                // A mouse click, so the OK button is pressed while the editor still holds the
                // refused text.
                QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
                break;
        }
        // Several passes let the message box, its keyed answer and any events they cause run
        // before the checks.
        for (int i = 0; i < 5; ++i) PumpEvents();
    }
};

TEST_F(RefusedCellTest, NoWayOutOfARefusedCellEndsTheProgram) {
    const Way ways[] = {Way::Return, Way::Enter, Way::Tab, Way::Down, Way::OtherCell, Way::Ok};
    // Every case, way and answer together: 7 × 6 × 2 = 84 runs in this one test.
    for (const RefusedCase& c : Cases()) {
        for (Way way : ways) {
            for (Qt::Key answer : {Qt::Key_Return, Qt::Key_Escape}) {
                SCOPED_TRACE(std::string(c.name) + " / " + WayName(way) + " / " +
                             (answer == Qt::Key_Return ? "Return" : "Esc"));
                InitAllTables();
                // The tables are reset and then taken as text before the dialog opens, so any
                // refused value that reaches a table shows as a difference.
                const std::string before = Tables();
                Show(c.make());
                Grid* grid = c.grid(dialog.get());

                // Set up before typing, so a message raised by leaving is answered with this key
                // and its text recorded.
                KeyAnsweredMessages answered(answer);
                TypeIntoCell(grid, c.col, c.row, "abc");
                // Typing must leave a line editor in focus, or the ways out would end no entry;
                // the test stops here if not.
                ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
                Leave(c, grid, way);

                EXPECT_EQ(answered.Texts(), std::vector<std::string>{c.message});
                EXPECT_TRUE(Open());
                EXPECT_EQ(Cell(grid, c.col, c.row), c.restored);
                EXPECT_EQ(Tables(), before);
                // The dialog is destroyed and events pumped, so the next run starts with no window
                // left over.
                dialog.reset();
                PumpEvents();
            }
        }
    }
}

}  // namespace
}  // namespace talvo::test
