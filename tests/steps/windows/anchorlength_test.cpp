// The ground-anchor anchorage-length step: the seven boxes, the bond lengths
// and the anchor length, and the marks of La and Lf with their warnings on
// exactly the occasions that call for them.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "steps/windows/NBgrand2.h"
#include "steps/windows/input_entry_fixture.h"
#include "support/qt/key_answered_messages.h"

namespace talvo::test {
namespace {

const std::string kLfRange = "標準の入力範囲は、4～30です。";

// The warnings of La name it and the lengths they are about, as the step
// shows them.
std::string BelowBond(const std::string& la, const std::string& shortOf) {
    return "定着長が付着長を下回っています。\r定着長 La＝" + la + " m ＜ 必要付着長 " + shortOf;
}
std::string LaRange(const std::string& la) {
    return "標準の入力範囲は、3～10です。\r定着長 La＝" + la + " m";
}
std::string BondUnworked(const std::string& la, const std::string& which) {
    return "必要付着長が算出できないため、定着長を確かめられません。\r定着長 La＝" + la +
           " m、必要付着長 " + which;
}

// The anchor of the worked example: Pt 100.0, Fs 2.5, da 115, τ 0.5, ds 12.7,
// τb 0.8 give La1 1.384 → 1.4 and La2 3.133 → 3.2.
void WorkedAnchor() {
    Design.Pt = "100.0";
    Design.AnchorDs = " 12.7";
    Design.AnchorDa = "  115";
    Design.AnchorTauG = "    0.50";
    Design.AnchorTauB = "    0.80";
    Design.AnchorFs = "    2.5";
}

class AnchorLengthTest : public InputStepTest {
protected:
    // The window over a ground-anchor design whose steps before this one are
    // filled in (so that a load stands on entries given) and whose own
    // entries, and the load, are still to come, after `adjust`; activated
    // once with the load as `adjust` leaves it, every flag lowered.
    template <class Adjust>
    NBgrand2* OpenNew(Adjust adjust) {
        FillDesign(4);
        DesignData& d = Design;
        for (std::string* own :
             {&d.AnchorDs, &d.AnchorDa, &d.AnchorTauG, &d.AnchorTauB, &d.AnchorFs, &d.AnchorLa,
              &d.AnchorLf, &d.Pt, &d.PtCalc, &d.BondLa1, &d.BondLa2, &d.BondLa1Up, &d.BondLa2Up,
              &d.AnchorLength})
            own->clear();
        adjust();
        LowerFlags();
        NBgrand2* w = Load<NBgrand2>();
        LowerFlags();
        return w;
    }
    NBgrand2* OpenNew() {
        return OpenNew([] {});
    }
    static std::string S(const QLabel* l) { return Str(l->text()); }
    static std::string S(const QLineEdit* t) { return Str(t->text()); }
    static std::string Colour(const QLineEdit* t) { return Fore(t) == kRed ? "red" : "black"; }
    static std::string Colour(const QLabel* l) {
        return l->palette().color(QPalette::WindowText) == kRed ? "red" : "black";
    }
    // As the engineer types: a click into the box, its text selected and
    // typed over (Delete for none), the box left by Tab.
    static void Keys(QLineEdit* box, const char* typed) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        PumpEvents();
        ASSERT_TRUE(box->hasFocus()) << Str(box->objectName());
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        if (*typed)
            QTest::keyClicks(box, QString::fromLatin1(typed));
        else
            QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClick(box, Qt::Key_Tab);
        PumpEvents();
    }
};

TEST_F(AnchorLengthTest, ANewDesignShowsNothing) {
    NBgrand2* w = OpenNew();
    for (QLineEdit* b : {w->txtds, w->txtda, w->txtTau, w->txtTaub, w->txtFs, w->txtLa, w->txtLf})
        EXPECT_EQ(S(b), "") << Str(b->objectName());
    // The bond lengths rest on the entries still to come: not worked out.
    for (QLabel* l : {w->lblLa1, w->lblLa2}) {
        EXPECT_EQ(S(l), "算出不可") << Str(l->objectName());
        EXPECT_EQ(Colour(l), "red") << Str(l->objectName());
    }
    // La + Lf waits for both: not worked out, as the pages print it.
    EXPECT_EQ(S(w->lblLanc), "算出不可");
    EXPECT_EQ(Colour(w->txtLa), "black");
    EXPECT_EQ(Colour(w->txtLf), "black");
    EXPECT_EQ(Flags(), "00000");
    EXPECT_EQ(w->FocusSink->objectName(), "Text10");
    EXPECT_EQ(Focused(), "txtds");
    // The reference buttons are on while the step is active.
    for (QPushButton* b : w->cmdRefer) {
        EXPECT_EQ(b->text(), "参考値...");
        EXPECT_TRUE(b->isEnabled());
    }

    QStringList texts;
    for (QLabel* l : w->findChildren<QLabel*>()) texts << l->text();
    for (const char* t : {"テンドンの見かけ径",
                          "削孔径（アンカー体径）",
                          "地盤の周面摩擦抵抗",
                          "グラウトとテンドンの許容付着応力度 ",
                          "引抜きに対する安全率",
                          "地山とグラウトの必要付着長",
                          "グラウトとテンドンの必要付着長",
                          "定着長",
                          "自由長",
                          "アンカー長 ",
                          "d<sub>s</sub>",
                          "d<sub>a</sub>",
                          "τ",
                          "τ<sub>b</sub>",
                          "Ｆ<sub>s</sub>",
                          "L<sub>a1</sub>",
                          "L<sub>a2</sub>",
                          "L<sub>a</sub>",
                          "L<sub>f</sub>",
                          "L<sub>A</sub>",
                          "=",
                          "(mm)",
                          "(N/mm<sup>2</sup>)",
                          "(m)"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
    ExpectLaidOutApart(w);
}

TEST_F(AnchorLengthTest, WorkedExampleTypedIn) {
    NBgrand2* w = OpenNew([] { Design.Pt = "100.0"; });
    // Each bond input changes the bond lengths; without La nothing warns.
    Type(w->txtds, QStringLiteral("12.7"));
    Type(w->txtda, QStringLiteral("115"));
    Type(w->txtTau, QStringLiteral("0.5"));
    Type(w->txtTaub, QStringLiteral("0.8"));
    Type(w->txtFs, QStringLiteral("2.5"));
    EXPECT_EQ(Design.AnchorDs, "   12.7");
    EXPECT_EQ(Design.AnchorDa, "  115");
    EXPECT_EQ(Design.AnchorTauG, "    0.50");
    EXPECT_EQ(Design.AnchorTauB, "    0.80");
    EXPECT_EQ(Design.AnchorFs, "    2.5");
    EXPECT_EQ(S(w->lblLa1), "    1.4");
    EXPECT_EQ(S(w->lblLa2), "    3.2");
    EXPECT_EQ(Design.BondLa1Up, "1.4");
    EXPECT_EQ(Design.BondLa2Up, "3.2");

    messages.Expect(BelowBond("3.0", "La2＝3.2 m"));
    Type(w->txtLa, QStringLiteral("3.0"));
    EXPECT_TRUE(messages.AllShown());
    EXPECT_EQ(Colour(w->txtLa), "red");
    EXPECT_EQ(S(w->lblLanc), "算出不可");  // no Lf yet

    Type(w->txtLa, QStringLiteral("3.2"));
    EXPECT_EQ(Colour(w->txtLa), "black");
    Type(w->txtLf, QStringLiteral("5.0"));
    EXPECT_EQ(Colour(w->txtLf), "black");
    EXPECT_EQ(S(w->lblLanc), "    8.2");
    EXPECT_EQ(Design.AnchorLength, "8.2");
    EXPECT_EQ(Design.AnchorLa, "    3.2");
    EXPECT_EQ(Design.AnchorLf, "    5.0");
    // No entry here raises a recalculation flag.
    EXPECT_EQ(Flags(), "10000");
    SaveShot(w, QStringLiteral("NBgrand2_worked"));
}

TEST_F(AnchorLengthTest, ActivationRecalculatesTheLoadOnlyWhenRaised) {
    // Raised: RecalcRock gives the design load the bond lengths use.
    FillDesign(4);
    RecalcLoad = 1;
    NBgrand2* w = Load<NBgrand2>();
    EXPECT_EQ(Flags(), "00001");
    ASSERT_FALSE(Design.Pt.empty());
    // The first box has the focus, which trims its blanks.
    EXPECT_EQ(Focused(), "txtds");
    EXPECT_EQ(S(w->txtds), "12.7");
    EXPECT_EQ(S(w->txtda), "  115");
    EXPECT_EQ(S(w->txtTau), "    0.30");
    EXPECT_EQ(S(w->txtTaub), "    0.80");
    EXPECT_EQ(S(w->txtFs), "    2.5");
    EXPECT_EQ(S(w->txtLa), "    3.0");
    EXPECT_EQ(S(w->txtLf), "    4.0");
    EXPECT_EQ(S(w->lblLa1), FormatNum(Design.BondLa1Up, 5, 1));
    EXPECT_EQ(S(w->lblLa2), FormatNum(Design.BondLa2Up, 5, 1));
    EXPECT_EQ(S(w->lblLanc), "    7.0");

    // Lowered: the stored load stands; the displays follow it.
    FillDesign(4);
    WorkedAnchor();
    Design.AnchorLa = "    3.2";
    w = Load<NBgrand2>();
    EXPECT_EQ(Flags(), "00000");
    EXPECT_EQ(Design.Pt, "100.0");
    EXPECT_EQ(S(w->lblLa1), "    1.4");
    EXPECT_EQ(S(w->lblLa2), "    3.2");
    EXPECT_EQ(Colour(w->txtLa), "black");

    // The load grows between two activations: La is marked, silently.
    Design.Pt = "110.0";
    w->HandleActivate();
    EXPECT_EQ(S(w->lblLa2), "    3.5");  // 3.446… → 3.447 → 3.5
    EXPECT_EQ(Colour(w->txtLa), "red");
    EXPECT_EQ(Flags(), "00000");
}

TEST_F(AnchorLengthTest, ActivationColoursWithoutAMessage) {
    NBgrand2* w = OpenNew([] {
        WorkedAnchor();
        Design.AnchorLa = "    3.0";
        Design.AnchorLf = "    3.9";
    });
    EXPECT_EQ(Colour(w->txtLa), "red");
    EXPECT_EQ(Colour(w->txtLf), "red");
    EXPECT_EQ(S(w->lblLanc), "    6.9");
    EXPECT_EQ(Flags(), "00000");
    SaveShot(w, QStringLiteral("NBgrand2_marked"));
    w->HandleActivate();
    EXPECT_EQ(Colour(w->txtLf), "red");
}

TEST_F(AnchorLengthTest, TheAnchorageLengthVerdict) {
    struct Case {
        const char* pt;
        const char* typed;
        const char* colour;
        std::string message;  // "": none
    };
    // Pt 100.0: La1 1.4, La2 3.2. Pt 50.0: La1 0.7, La2 1.6.
    const Case cases[] = {
        {"100.0", "3.2", "black", ""},                            // equal to the larger
        {"100.0", "3.1", "red", BelowBond("3.1", "La2＝3.2 m")},  // one step short
        {"100.0", "10", "black", ""},                             // the top of the range
        {"100.0", "10.1", "red", LaRange("10.1")},                // one step above
        {"50.0", "3", "black", ""},                               // the foot of the range
        {"50.0", "2.9", "red", LaRange("2.9")},                   // one step below
        {"100.0", "2.5", "red", BelowBond("2.5", "La2＝3.2 m")},  // the bond only
        {"100.0", "1.0", "red", BelowBond("1.0", "La1＝1.4 m、La2＝3.2 m")},  // short of both
        {"100.0", "1.4", "red", BelowBond("1.4", "La2＝3.2 m")},  // equal to La1: not short of it
        // No design load: the anchorage check cannot be made, and an
        // entered La is red as the results line names the check, whatever
        // its range.
        {"", "5.0", "red", BondUnworked("5.0", "La1＝算出不可、La2＝算出不可")},
        {"", "2.9", "red", BondUnworked("2.9", "La1＝算出不可、La2＝算出不可")},
        {"100.0", "", "black", ""},  // emptied
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pt) + " La " + c.typed);
        NBgrand2* w = OpenNew([&] {
            WorkedAnchor();
            Design.Pt = c.pt;
            Design.AnchorLa = "    6.0";
            Design.AnchorLf = "    5.0";
        });
        if (!c.message.empty()) messages.Expect(c.message);
        Type(w->txtLa, QString::fromUtf8(c.typed));
        EXPECT_TRUE(messages.AllShown());
        EXPECT_EQ(Colour(w->txtLa), c.colour);
        EXPECT_EQ(Flags(), "10000");
        EXPECT_EQ(S(w->lblLanc),
                  *c.typed ? FormatNum(NumStr(NumVal(c.typed) + 5), 5, 1) : "算出不可");
        // Left again without a key typed: nothing is judged, so no warning
        // comes again; the verdict's colour stays.
        const std::string stored = Design.AnchorLa;
        LowerFlags();
        Enter(w->txtLa);
        Leave(w->txtLa);
        EXPECT_EQ(Colour(w->txtLa), c.colour);
        EXPECT_EQ(Design.AnchorLa, stored);
        EXPECT_EQ(Flags(), "00000");
    }
}

TEST_F(AnchorLengthTest, TheFreeLengthVerdict) {
    struct Case {
        const char* typed;
        const char* colour;
        bool warns;
    };
    const Case cases[] = {{"4", "black", false},
                          {"30", "black", false},
                          {"3.9", "red", true},
                          {"30.1", "red", true},
                          {"", "black", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        NBgrand2* w = OpenNew([] {
            WorkedAnchor();
            Design.AnchorLa = "    3.0";  // short: La stays out of this
            Design.AnchorLf = "   10.0";
        });
        if (c.warns) messages.Expect(kLfRange);
        Type(w->txtLf, QString::fromUtf8(c.typed));
        EXPECT_TRUE(messages.AllShown());
        EXPECT_EQ(Colour(w->txtLf), c.colour);
        EXPECT_EQ(Colour(w->txtLa), "red");
        // Left again unchanged: nothing, while the colour stays.
        Enter(w->txtLf);
        Leave(w->txtLf);
        EXPECT_EQ(Colour(w->txtLf), c.colour);
        w->HandleActivate();
        EXPECT_EQ(Colour(w->txtLf), c.colour);
    }
}

TEST_F(AnchorLengthTest, ABondInputJudgesLaOnlyWhenItChanged) {
    // La 3.2 holds the worked anchor; a weaker ground makes La1 exceed it.
    NBgrand2* w = OpenNew([] {
        WorkedAnchor();
        Design.AnchorLa = "    3.2";
    });
    EXPECT_EQ(Colour(w->txtLa), "black");
    struct Step {
        QLineEdit* box;
        const char* typed;
        const char* la1;
        const char* colour;
        const char* warns;  // the bond length named, or null
    };
    const Step steps[] = {
        {w->txtTau, "0.2", "    3.5", "red", "La1＝3.5 m"},  // 3.459… → 3.460 → 3.5
        {w->txtTau, "0.20", "    3.5", "red", nullptr},      // unchanged: no message
        {w->txtFs, "2.0", "    2.8", "black", nullptr},      // 2.767… → 2.768 → 2.8
        {w->txtda, "90", "    3.6", "red", "La1＝3.6 m"},    // 3.536… → 3.537 → 3.6
        {w->txtda, "1000", "    0.4", "black", nullptr},     // refused: nothing else
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(Str(s.box->objectName()) + " " + s.typed);
        LowerFlags();
        if (s.box == w->txtda && std::string(s.typed) == "1000")
            messages.Expect(RangeMessage("da", "1", "999"));
        else if (s.warns)
            messages.Expect(BelowBond("3.2", s.warns));
        Type(s.box, QString::fromUtf8(s.typed));
        EXPECT_TRUE(messages.AllShown());
        if (std::string(s.typed) != "1000") {
            EXPECT_EQ(S(w->lblLa1), s.la1);
        }
    }
    EXPECT_EQ(S(w->lblLa1), "    3.6");
    EXPECT_EQ(Colour(w->txtLa), "red");
    EXPECT_EQ(Flags(), "00000");

    // Without a design load there are no bond lengths to hold La against
    // (they read 算出不可): the check cannot be made, La is red from the
    // activation on, and the first changed bond input tells why, once for
    // the lengths it names.
    w = OpenNew([] {
        WorkedAnchor();
        Design.Pt = "";
        Design.AnchorLa = "    5.0";
    });
    EXPECT_EQ(Colour(w->txtLa), "red");
    messages.Expect(BondUnworked("5.0", "La1＝算出不可、La2＝算出不可"));
    for (QLineEdit* box : {w->txtds, w->txtda, w->txtTau, w->txtTaub, w->txtFs}) {
        SCOPED_TRACE(Str(box->objectName()));
        Type(box, QStringLiteral("1"));
        EXPECT_EQ(S(w->lblLa1), "算出不可");
        EXPECT_EQ(S(w->lblLa2), "算出不可");
        EXPECT_EQ(Colour(w->txtLa), "red");
    }
    EXPECT_TRUE(messages.AllShown());
}

// A bond length resting on an entry not given reads 算出不可 in red, whichever
// entry it is: a divisor emptied (τ, da, ds, τb) as much as a factor (Fs),
// where the calculation gives no number for the one and 0 for the other.
TEST_F(AnchorLengthTest, ABondLengthRestingOnAnEmptiedEntryIsNotWorkedOut) {
    struct Case {
        QLineEdit* NBgrand2::*box;
        bool ground;         // La1 rests on it (else La2)
        const char* stored;  // its value in the worked anchor
    };
    const Case cases[] = {{&NBgrand2::txtTau, true, "0.5"},
                          {&NBgrand2::txtFs, true, "2.5"},
                          {&NBgrand2::txtda, true, "115"},
                          {&NBgrand2::txtds, false, "12.7"},
                          {&NBgrand2::txtTaub, false, "0.8"}};
    for (const Case& c : cases) {
        NBgrand2* w = OpenNew([] {
            WorkedAnchor();
            Design.AnchorLa = "    5.0";
        });
        QLineEdit* box = w->*c.box;
        SCOPED_TRACE(Str(box->objectName()));
        QLabel* unworked = c.ground ? w->lblLa1 : w->lblLa2;
        QLabel* other = c.ground ? w->lblLa2 : w->lblLa1;
        const std::string otherShown = c.ground ? "    3.2" : "    1.4";
        // La cannot be held against a length nobody knows: it says so, once.
        messages.Expect(BondUnworked("5.0", c.ground ? "La1＝算出不可" : "La2＝算出不可"));
        Keys(box, "");
        EXPECT_TRUE(messages.AllShown());
        EXPECT_EQ(S(unworked), "算出不可");
        EXPECT_EQ(Colour(unworked), "red");
        EXPECT_EQ(S(other), otherShown);
        EXPECT_EQ(Colour(other), "black");
        EXPECT_EQ(Colour(w->txtLa), "red");
        // Given again: the length is back, in black, and La holds.
        Keys(box, c.stored);
        EXPECT_EQ(S(unworked), c.ground ? "    1.4" : "    3.2");
        EXPECT_EQ(Colour(unworked), "black");
        EXPECT_EQ(Colour(w->txtLa), "black");
    }
}

// The warning of a short La names La and the lengths it falls short of, and
// comes again only when one of those values changes: a τ that moves La1
// while La is short of La2 alone tells nothing.
TEST_F(AnchorLengthTest, TheShortWarningComesAgainOnlyForItsValues) {
    NBgrand2* w = OpenNew([] { WorkedAnchor(); });  // La1 1.4, La2 3.2
    messages.Expect(BelowBond("3.0", "La2＝3.2 m"));
    Keys(w->txtLa, "3.0");
    ASSERT_TRUE(messages.AllShown());
    struct Step {
        QLineEdit* NBgrand2::*box;
        const char* typed;
        const char* la1;
        const char* warns;  // the lengths named, or null for no message
    };
    const Step steps[] = {
        {&NBgrand2::txtTau, "0.4", "    1.8", nullptr},  // 1.729… → 1.730 → 1.8
        {&NBgrand2::txtTau, "0.6", "    1.2", nullptr},  // 1.153… → 1.154 → 1.2
        {&NBgrand2::txtTau, "0.3", "    2.4", nullptr},  // 2.306… → 2.307 → 2.4
        {&NBgrand2::txtTau, "0.2", "    3.5", "La1＝3.5 m、La2＝3.2 m"},   // now short of both
        {&NBgrand2::txtTau, "0.20", "    3.5", nullptr},                   // the same value
        {&NBgrand2::txtTau, "0.21", "    3.3", "La1＝3.3 m、La2＝3.2 m"},  // 3.295… → 3.3
        {&NBgrand2::txtFs, "2.4", "    3.2", "La1＝3.2 m、La2＝3.2 m"},    // 3.163… → 3.2
        {&NBgrand2::txtFs, "2.3", "    3.1", "La1＝3.1 m、La2＝3.2 m"},    // 3.031… → 3.1
        {&NBgrand2::txtFs, "2.2", "    2.9", "La2＝3.2 m"},  // 2.899… → 2.9: La1 held
        {&NBgrand2::txtFs, "2.1", "    2.8", nullptr},       // 2.767… → 2.8
    };
    for (const Step& s : steps) {
        QLineEdit* box = w->*s.box;
        SCOPED_TRACE(Str(box->objectName()) + " " + s.typed);
        if (s.warns) messages.Expect(BelowBond("3.0", s.warns));
        Keys(box, s.typed);
        EXPECT_TRUE(messages.AllShown());
        EXPECT_EQ(S(w->lblLa1), s.la1);
        EXPECT_EQ(S(w->lblLa2), "    3.2");
        EXPECT_EQ(Colour(w->txtLa), "red");
    }
    // La itself changed is another value: told again, naming it.
    messages.Expect(BelowBond("3.1", "La2＝3.2 m"));
    Keys(w->txtLa, "3.1");
    EXPECT_TRUE(messages.AllShown());
    // And once La holds, nothing; short again later, told again.
    Keys(w->txtLa, "3.2");
    EXPECT_EQ(Colour(w->txtLa), "black");
    messages.Expect(BelowBond("3.1", "La2＝3.2 m"));
    Keys(w->txtLa, "3.1");
    EXPECT_TRUE(messages.AllShown());
}

// The short warning told in the program's own box and answered with Return:
// the focus is in Lf, where Tab took it, with its text selected, so that
// the length typed next replaces it.
TEST_F(AnchorLengthTest, AfterTheShortWarningTheFocusIsInLfWithItsTextSelected) {
    FillDesign(4);
    WorkedAnchor();  // La1 1.4, La2 3.2
    Design.AnchorLa = "    3.5";
    Design.AnchorLf = "    5.0";
    NBgrand2* w = OpenInChain<NBgrand2>(4);
    ASSERT_NE(w, nullptr);
    KeyAnsweredMessages boxes(Qt::Key_Return);
    QTest::mouseClick(w->txtLa, Qt::LeftButton, {}, QPoint(4, w->txtLa->height() / 2));
    PumpEvents();
    ASSERT_EQ(Focused(), "txtLa");
    QTest::keyClick(w->txtLa, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w->txtLa, "3.0");
    QTest::keyClick(w->txtLa, Qt::Key_Tab);
    // The desktop makes the window active again once the box has gone.
    w->window()->activateWindow();
    QTest::qWait(100);
    PumpEvents();
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{BelowBond("3.0", "La2＝3.2 m")});
    ASSERT_EQ(Focused(), "txtLf");
    EXPECT_EQ(Str(w->txtLf->selectedText()), "5.0");
    QTest::keyClicks(w->txtLf, "6.0");
    EXPECT_EQ(S(w->txtLf), "6.0");
    QTest::keyClick(w->txtLf, Qt::Key_Tab);
    PumpEvents();
    EXPECT_EQ(Design.AnchorLf, "    6.0");
    EXPECT_EQ(S(w->lblLanc), "    9.0");
}

TEST_F(AnchorLengthTest, BondInputsAtTheirLimits) {
    NBgrand2* w = OpenNew();
    const LimitCase cases[] = {
        {"txtds", &Design.AnchorDs, "0.1", "    0.1", "999.9", "  999.9", "0.09", "1000",
         RangeMessage("ds", "0.1", "999.9"), "12.75", DecimalsMessage("ds", 1), "１２．７",
         "   12.7", "10000"},
        {"txtda", &Design.AnchorDa, "1", "    1", "999", "  999", "0", "1000",
         RangeMessage("da", "1", "999"), "115.5", WholeNumber("da"), "１１５", "  115", "10000"},
        {"txtTau", &Design.AnchorTauG, "0.01", "    0.01", "9.99", "    9.99", "0.009", "10",
         RangeMessage("τ", "0.01", "9.99"), "0.505", DecimalsMessage("τ", 2), "０．５", "    0.50",
         "10000"},
        {"txtTaub", &Design.AnchorTauB, "0.01", "    0.01", "9.99", "    9.99", "0", "10.0",
         RangeMessage("τb", "0.01", "9.99"), "0.805", DecimalsMessage("τb", 2), "０．８",
         "    0.80", "10000"},
        {"txtFs", &Design.AnchorFs, "0.1", "    0.1", "9.9", "    9.9", "0.09", "10",
         RangeMessage("Fs", "0.1", "9.9"), "2.55", DecimalsMessage("Fs", 1), "２．５", "    2.5",
         "10000"},
    };
    for (const LimitCase& c : cases) CheckLimits(w, c);
}

TEST_F(AnchorLengthTest, LengthsAtTheirLimits) {
    struct Case {
        QLineEdit* NBgrand2::*box;
        const char* typed;
        const char* shown;           // "" with `refused`: the stored value back
        const std::string* message;  // null: none
        bool refused;
    };
    const std::string laRange = RangeMessage("La", "0.1", "99.9");
    const std::string lfRange = RangeMessage("Lf", "0.1", "99.9");
    const std::string laDecimals = DecimalsMessage("La", 1);
    const std::string lfDecimals = DecimalsMessage("Lf", 1);
    const std::string bad = BadValue("La", "0.1", "99.9");
    // Pt 100.0: La holds from 3.2 to 10.0; Lf from 4.0 to 30.0.
    const std::string shortOfBoth = BelowBond("0.1", "La1＝1.4 m、La2＝3.2 m");
    const std::string above = LaRange("99.9");
    const Case cases[] = {
        {&NBgrand2::txtLa, "0.1", "    0.1", &shortOfBoth, false},
        {&NBgrand2::txtLa, "99.9", "   99.9", &above, false},
        {&NBgrand2::txtLa, "０．０９", "", &laRange, true},
        {&NBgrand2::txtLa, "100", "", &laRange, true},
        {&NBgrand2::txtLa, "3.25", "", &laDecimals, true},
        {&NBgrand2::txtLa, "3,2", "", &bad, true},
        {&NBgrand2::txtLa, "４．５", "    4.5", nullptr, false},
        {&NBgrand2::txtLf, "0.1", "    0.1", &kLfRange, false},
        {&NBgrand2::txtLf, "99.9", "   99.9", &kLfRange, false},
        {&NBgrand2::txtLf, "0.09", "", &lfRange, true},
        {&NBgrand2::txtLf, "100.0", "", &lfRange, true},
        {&NBgrand2::txtLf, "5.05", "", &lfDecimals, true},
        {&NBgrand2::txtLf, "２０", "   20.0", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        NBgrand2* w = OpenNew([] {
            WorkedAnchor();
            Design.AnchorLa = "    6.0";
            Design.AnchorLf = "    8.0";
        });
        QLineEdit* box = w->*c.box;
        const std::string* field = box == w->txtLa ? &Design.AnchorLa : &Design.AnchorLf;
        const std::string stored = *field;
        if (c.message) messages.Expect(*c.message);
        Type(box, QString::fromUtf8(c.typed));
        EXPECT_TRUE(messages.AllShown());
        if (c.refused) {
            // The stored value is back, selected in its box.
            EXPECT_EQ(*field, stored);
            EXPECT_EQ(S(box), std::string(stored).erase(0, stored.find_first_not_of(' ')));
            EXPECT_TRUE(box->hasFocus());
            EXPECT_EQ(Flags(), "00000");
            EXPECT_EQ(S(w->lblLanc), "   14.0");
        } else {
            EXPECT_EQ(S(box), c.shown);
            EXPECT_EQ(*field, c.shown);
            EXPECT_EQ(Colour(box), c.message ? "red" : "black");
            EXPECT_EQ(Flags(), "10000");
        }
    }
}

TEST_F(AnchorLengthTest, ClearingALengthEmptiesTheAnchorLength) {
    for (bool la : {true, false}) {
        SCOPED_TRACE(la ? "La" : "Lf");
        NBgrand2* w = OpenNew([] {
            WorkedAnchor();
            Design.AnchorLa = "    2.0";
            Design.AnchorLf = "    3.0";
        });
        EXPECT_EQ(S(w->lblLanc), "    5.0");
        QLineEdit* box = la ? w->txtLa : w->txtLf;
        Type(box, QString());
        EXPECT_EQ(Colour(box), "black");
        EXPECT_EQ(S(w->lblLanc), "算出不可");
        EXPECT_EQ(Colour(w->lblLanc), "red");
        EXPECT_EQ(Design.AnchorLength, "");
    }
}

TEST_F(AnchorLengthTest, KeyboardOrderAndTheSink) {
    OpenNew();
    // Each reference button follows its box.
    std::vector<std::string> order{Focused()};
    for (int i = 0; i < 16; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        PumpEvents();
        order.push_back(Focused());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"txtds", "txtda", "txtTau", "cmdRefer(0)", "txtTaub",
                                               "cmdRefer(1)", "txtFs", "cmdRefer(2)", "txtLa",
                                               "txtLf", "cmdBegin", "cmdBack", "cmdIndicate",
                                               "cmdNext", "cmdResult", "txtds", "txtda"}));
    EXPECT_EQ(host->selectShown, 0);
    EXPECT_EQ(Flags(), "00000");
}

}  // namespace
}  // namespace talvo::test
