// A box over a stored text that holds no number: it shows the text as it
// stands, leaving it without a key typed (Tab, Shift+Tab, a click into
// another box, a command that finishes the box being edited) judges and
// stores nothing, and a refused typed text brings the stored text back.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <functional>
#include <string>

#include "platform/entryboxes.h"
#include "steps/windows/N3supan.h"
#include "steps/windows/N7enko.h"
#include "steps/windows/N8yokusi.h"
#include "steps/windows/input_entry_fixture.h"

namespace talvo::test {
namespace {

class UntypedBoxTest : public InputStepTest {};

struct UntypedCase {
    const char* name;
    int workType;
    std::string* field;
    const char* stored;
    const char* badValue;  // the message of a text that is no number, typed
    // Loads the window over the design and gives the box and another box.
    std::function<std::pair<QLineEdit*, QLineEdit*>(UntypedBoxTest&)> load;
};

TEST_F(UntypedBoxTest, ATextWithoutANumberIsShownAndLeftAsItStands) {
    const UntypedCase cases[] = {
        {"θ nan", 4, &Design.SlipAngle, "nan",
         "値が正しくありません。\rθ には数値を入力してください。\r有効範囲（-90.00～90.00）",
         [](UntypedBoxTest& t) {
             auto* w = t.Load<N8yokusi>();
             return std::pair{w->txtSlope, w->txtDeter};
         }},
        {"L3 with a blank inside", 1, &Design.EnkoL3, "0 .800",
         "値が正しくありません。\rL3 には数値を入力してください。\r有効範囲（0.000～99.999）",
         [](UntypedBoxTest& t) {
             auto* w = t.Load<N7enko>();
             return std::pair{w->txtL3, w->txtL1};
         }},
        // A count whose range holds no 0 and a padded word.
        {"horizontal count", 2, &Design.SpanCountX, "  abc",
         "値が正しくありません。\r横枠スパン数 には数値を入力してください。\r有効範囲（1～98）",
         [](UntypedBoxTest& t) {
             auto* w = t.Load<N3supan>();
             return std::pair{w->txtSpanNum[1], w->txtSpanLength[1]};
         }},
    };
    for (const UntypedCase& c : cases) {
        SCOPED_TRACE(c.name);
        FillDesign(static_cast<std::int16_t>(c.workType));
        *c.field = c.stored;
        const std::string spanY = Design.SpanY;
        // Named apart, not bound as a pair: clang 14 lets no lambda capture
        // a structured binding.
        const std::pair<QLineEdit*, QLineEdit*> loaded = c.load(*this);
        QLineEdit* const box = loaded.first;
        QLineEdit* const other = loaded.second;
        LowerFlags();
        EXPECT_EQ(Str(box->text()), c.stored);

        // Left without a key typed, however it is left: nothing is said,
        // nothing stored, and the box shows the text again.
        const auto untouched = [&](const char* how) {
            SCOPED_TRACE(how);
            EXPECT_EQ(*c.field, c.stored);
            EXPECT_EQ(Design.SpanY, spanY);
            EXPECT_EQ(Flags(), "00000");
            EXPECT_EQ(Str(box->text()), c.stored);
        };
        Enter(box);
        QTest::keyClick(box, Qt::Key_Tab);
        PumpEvents();
        untouched("Tab");
        Enter(box);
        QTest::keyClick(box, Qt::Key_Backtab);
        PumpEvents();
        untouched("Shift+Tab");
        Enter(box);
        QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(4, other->height() / 2));
        PumpEvents();
        untouched("a click into another box");
        Enter(box);
        EXPECT_TRUE(EntryGroup::CommitEditedEntry(box->window()));
        untouched("a command finishing the box");

        // Typed and refused: the stored text comes back as it stands.
        messages.Expect(c.badValue);
        Type(box, QStringLiteral("1,5"));
        EXPECT_TRUE(messages.AllShown());
        EXPECT_EQ(*c.field, c.stored);
        EXPECT_EQ(Str(box->text()), TrimBlanks(c.stored));
        EXPECT_EQ(Flags(), "00000");
        Leave(box);
        untouched("left after the refusal");
    }
}

}  // namespace
}  // namespace talvo::test
