// The rock-bolt anchorage length step: the six entries, the bar's diameter,
// the two required bond lengths and the bolt length, and the red mark and
// warning of an anchorage length shorter than a bond length.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "steps/windows/NBrock2.h"
#include "steps/windows/input_entry_fixture.h"
#include "support/qt/key_answered_messages.h"

namespace talvo::test {
namespace {

// The warning names La and the bond length it falls short of (La1 = 2.0 m in
// the worked designs below).
std::string ShortOf(const char* la) {
    return std::string("定着長が付着長を下回っています。\r定着長 La＝") + la +
           " m ＜ 必要付着長 La1＝2.0 m";
}

class RockLengthTest : public InputStepTest {
protected:
    // The filled rock-bolt design after `adjust`, loaded and activated with
    // RecalcLoad lowered (the load as `adjust` leaves it), every flag
    // lowered afterwards.
    template <class Adjust>
    NBrock2* Open(Adjust adjust) {
        FillDesign(3);
        adjust();
        LowerFlags();
        NBrock2* w = Load<NBrock2>();
        LowerFlags();
        return w;
    }
    // The worked example: the D25 bar (ds 25.4), Pt 100.0, Fs 2.0, da 65,
    // τ 0.49, τb 1.6: La1 = 1.99880 → 1.999 → 2.0, La2 = 0.78324 → 0.784 →
    // 0.8. La 2.0 and Lf 3.5 give LA 5.5.
    static void Worked() {
        Design.Pt = "100.0";
        Design.RockFs = "    2.0";
        Design.RockDa = "   65";
        Design.RockTauG = "    0.49";
        Design.RockTauB = "    1.60";
        Design.RockLa = "    2.0";
        Design.RockLf = "    3.5";
    }
    static std::string S(const QLabel* l) { return Str(l->text()); }
    static std::string S(const QLineEdit* t) { return Str(t->text()); }
    static void ExpectLengths(NBrock2* w, const char* la1, const char* la2, const char* total) {
        EXPECT_EQ(S(w->Label15), la1);
        EXPECT_EQ(S(w->Label16), la2);
        EXPECT_EQ(S(w->Label17), total);
    }
};

TEST_F(RockLengthTest, AFilledDesignWithTheLoadFlagRaised) {
    // RecalcRock gives Pt 29.6; da 65, τ 0.20, τb 1.60, Fs 2.5 and ds 25.4:
    // La1 = 29600·2.5/(π·0.065·200000) = 1.81192 → 1.9, La2 = 29600/(π·
    // 0.0254·1600000) = 0.23184 → 0.3; La 2.0 passes; LA = 2.0 + 1.5.
    FillDesign(3);
    LowerFlags();
    RecalcLoad = 1;
    NBrock2* w = Load<NBrock2>();
    EXPECT_EQ(Design.Pt, "29.6");
    EXPECT_EQ(S(w->Label14), "   25.4");
    ExpectLengths(w, "    1.9", "    0.3", "    3.5");
    EXPECT_EQ(Design.BondLa1, "1.812");
    EXPECT_EQ(Design.BondLa2, "0.232");
    EXPECT_EQ(Design.RockLength, "3.5");
    for (auto [box, shown] : {std::pair{w->Text2, "    0.20"}, std::pair{w->Text3, "    1.60"},
                              std::pair{w->Text4, "    2.5"}, std::pair{w->Text5, "    2.0"},
                              std::pair{w->Text7, "    1.5"}})
        EXPECT_EQ(S(box), shown) << Str(box->objectName());
    // Without its leading blanks when the box holds the focus.
    EXPECT_EQ(Str(w->Text1->text().trimmed()), "65");
    EXPECT_EQ(Fore(w->Text5), kBlack);
    EXPECT_EQ(Flags(), "00001");
    EXPECT_EQ(w->FocusSink->objectName(), "Text9");
    EXPECT_EQ(w->Text9, w->FocusSink);
    for (QPushButton* b : w->cmdRefer) {
        EXPECT_EQ(b->text(), "参考値...");
        EXPECT_TRUE(b->isEnabled());  // on while the step is active
    }

    QStringList texts;
    for (QLabel* l : w->findChildren<QLabel*>()) texts << l->text();
    for (const char* t : {"鋼材の公称径",
                          "ds",
                          "mm",
                          "削孔径",
                          "da",
                          "地盤の周面摩擦抵抗",
                          "τ",
                          "N/mm<sup>2</sup>",
                          "グラウトと鋼材の許容付着応力度",
                          "τ<sub>b</sub>",
                          "引抜きに対する安全率",
                          "Ｆs",
                          "地山とグラウトの必要付着長",
                          "L<sub>a1</sub>",
                          "m",
                          "グラウトと鋼材の必要付着長",
                          "L<sub>a2</sub>",
                          "定着長",
                          "L<sub>a</sub>",
                          "地表面から想定すべり面までの距離",
                          "L<sub>f</sub>",
                          "ロックボルト長 ",
                          "L<sub>A</sub>",
                          "="})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
    ExpectLaidOutApart(w);
    SaveShot(w, "nbrock2_filled");
}

TEST_F(RockLengthTest, ANewDesign) {
    for (bool recalcLoad : {false, true}) {
        SCOPED_TRACE(recalcLoad);
        InitDesignData();
        Design.WorkType = 3;
        LowerFlags();
        RecalcLoad = recalcLoad ? 1 : 0;
        NBrock2* w = Load<NBrock2>();
        for (QLineEdit* b : {w->Text1, w->Text2, w->Text3, w->Text4, w->Text5, w->Text7})
            EXPECT_EQ(S(b), "") << Str(b->objectName());
        EXPECT_EQ(S(w->Label14), "   25.4");
        // The bond lengths and La + Lf rest on the entries still to come.
        ExpectLengths(w, "算出不可", "算出不可", "算出不可");
        EXPECT_EQ(Fore(w->Text5), kBlack);
        EXPECT_EQ(Flags(), recalcLoad ? "00001" : "00000");
        if (!recalcLoad) SaveShot(w, "nbrock2_new");
    }
}

TEST_F(RockLengthTest, WorkedLengthsAndTheVerdictAtTheirBoundary) {
    NBrock2* w = Open(Worked);
    ExpectLengths(w, "    2.0", "    0.8", "    5.5");
    EXPECT_EQ(Fore(w->Text5), kBlack);  // La equal to the larger length

    // 1.9 is one step short: red, and the warning on leaving.
    messages.Expect(ShortOf("1.9"));
    Type(w->Text5, "1.9");
    EXPECT_TRUE(messages.AllShown());
    EXPECT_EQ(Fore(w->Text5), kRed);
    EXPECT_EQ(Design.RockLa, "    1.9");
    EXPECT_EQ(S(w->Label17), "    5.4");
    EXPECT_EQ(Flags(), "10000");
    SaveShot(w, "nbrock2_short");

    // Left again unchanged: told already, nothing stored.
    LowerFlags();
    Type(w->Text5, "1.9");
    EXPECT_TRUE(messages.AllShown());
    EXPECT_EQ(Fore(w->Text5), kRed);
    EXPECT_EQ(Flags(), "00000");

    // Back to 2.0: black, no message.
    Type(w->Text5, "2");
    EXPECT_EQ(Fore(w->Text5), kBlack);
    EXPECT_EQ(S(w->Text5), "    2.0");

    // With Pt 50.0 the ground length comes to exactly 1.000: 1.0, not 1.1.
    w = Open([] {
        Worked();
        Design.Pt = "50.0";
    });
    ExpectLengths(w, "    1.0", "    0.4", "    5.5");
    EXPECT_EQ(Design.BondLa1, "1.000");
    EXPECT_EQ(Design.BondLa2, "0.392");
}

// A short anchorage length is told once for its value, by the keys the
// engineer uses: typed and left with Tab, the warning; walked through again
// with Shift+Tab and Tab, or left for another step and back, nothing more
// (the box stays red), and the digits typed next go into the box. Another
// short value is told again; going back to a length that holds forgets it.
TEST_F(RockLengthTest, AShortLengthIsToldOnceForItsValue) {
    FillDesign(3);
    Worked();
    NBrock2* w = OpenInChain<NBrock2>(3);
    ASSERT_NE(w, nullptr);
    const int step = CurStep;
    auto key = [](int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, static_cast<Qt::Key>(k), mods);
        PumpEvents();
    };
    auto typeInLa = [&](const char* digits) {
        Enter(w->Text5);
        w->Text5->selectAll();
        for (const char* c = digits; *c; ++c) QTest::keyClick(w->Text5, *c);
    };
    auto told = [this] { return messages.Shown().size(); };

    messages.Expect(ShortOf("1.9"));
    typeInLa("1.9");
    key(Qt::Key_Tab);
    EXPECT_TRUE(messages.AllShown());
    EXPECT_EQ(told(), 1u);
    EXPECT_EQ(Focused(), "Text7");
    SaveShot(w, "nbrock2_short_told_once");

    // Walked through: Shift+Tab into La, Tab out of it, twice.
    for (int i = 0; i < 2; ++i) {
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(Focused(), "Text5");
        key(Qt::Key_Tab);
    }
    // Another step shown and this one again, the focus left in La.
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(Focused(), "Text5");
    host->manager->ShowStep(step - 1);
    PumpEvents();
    host->manager->ShowStep(step);
    PumpEvents();
    EXPECT_EQ(told(), 1u);
    EXPECT_EQ(Fore(w->Text5), kRed);

    // The digits typed next are the box's; another short value is told.
    messages.Expect(ShortOf("1.8"));
    typeInLa("1.8");
    EXPECT_EQ(Str(w->Text5->text()), "1.8");
    key(Qt::Key_Tab);
    EXPECT_TRUE(messages.AllShown());
    EXPECT_EQ(told(), 2u);
    EXPECT_EQ(Design.RockLa, "    1.8");

    // A length that holds, then the first short one again: told again.
    typeInLa("2");
    key(Qt::Key_Tab);
    EXPECT_EQ(Fore(w->Text5), kBlack);
    messages.Expect(ShortOf("1.9"));
    typeInLa("1.9");
    key(Qt::Key_Tab);
    EXPECT_TRUE(messages.AllShown());
    EXPECT_EQ(told(), 3u);
}

// The short warning told in the program's own box and answered with Return:
// the focus is in Lf, where Tab took it, with its text selected, so that
// the length typed next replaces it.
TEST_F(RockLengthTest, AfterTheShortWarningTheFocusIsInLfWithItsTextSelected) {
    FillDesign(3);
    Worked();
    NBrock2* w = OpenInChain<NBrock2>(3);
    ASSERT_NE(w, nullptr);
    KeyAnsweredMessages boxes(Qt::Key_Return);
    QTest::mouseClick(w->Text5, Qt::LeftButton, {}, QPoint(4, w->Text5->height() / 2));
    PumpEvents();
    ASSERT_EQ(Focused(), "Text5");
    QTest::keyClick(w->Text5, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w->Text5, "1.9");
    QTest::keyClick(w->Text5, Qt::Key_Tab);
    // The desktop makes the window active again once the box has gone.
    w->window()->activateWindow();
    QTest::qWait(100);
    PumpEvents();
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{ShortOf("1.9")});
    ASSERT_EQ(Focused(), "Text7");
    EXPECT_EQ(Str(w->Text7->selectedText()), "3.5");
    QTest::keyClicks(w->Text7, "3.0");
    EXPECT_EQ(S(w->Text7), "3.0");
    QTest::keyClick(w->Text7, Qt::Key_Tab);
    PumpEvents();
    EXPECT_EQ(Design.RockLf, "    3.0");
    EXPECT_EQ(S(w->Label17), "    4.9");
}

// The short warning is told again only when a value it names changes: a
// bond entry that moves La1 makes the next La entry tell the new length; the
// same La entered again in another text, with La1 where it was, tells
// nothing, nor does it after a bond entry that moves only La2, which La does
// not fall short of.
TEST_F(RockLengthTest, TheShortWarningComesAgainOnlyForItsValues) {
    NBrock2* w = Open(Worked);
    messages.Expect(ShortOf("1.9"));
    Type(w->Text5, "1.9");
    Type(w->Text4, "2.1");  // La1 2.099 → 2.1, no word
    EXPECT_TRUE(messages.AllShown());
    messages.Expect("定着長が付着長を下回っています。\r定着長 La＝1.9 m ＜ 必要付着長 La1＝2.1 m");
    Type(w->Text5, QString::fromUtf8("１．９"));
    EXPECT_TRUE(messages.AllShown());
    Type(w->Text5, "1.9");
    Type(w->Text4, QString::fromUtf8("２．１"));  // the same La1 in another text
    Type(w->Text5, QString::fromUtf8("１．９"));
    EXPECT_TRUE(messages.AllShown());
    EXPECT_EQ(messages.Shown().size(), 2u);
    EXPECT_EQ(Fore(w->Text5), kRed);

    // A bond entry that moves La2, which La does not fall short of, tells
    // nothing when La is entered again; once La falls short of it too, the
    // warning names both.
    struct Step {
        const char* tauB;
        const char* la2;
        const char* warns;  // the lengths named, or null for no message
    };
    const Step steps[] = {
        {"1.0", "    1.3", nullptr},                   // 1.25323… → 1.254 → 1.3
        {"1.2", "    1.1", nullptr},                   // 1.04436… → 1.045 → 1.1
        {"0.5", "    2.6", "La1＝2.1 m、La2＝2.6 m"},  // 2.50646… → 2.507 → 2.6
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.tauB);
        Type(w->Text3, step.tauB);
        EXPECT_EQ(S(w->Label16), step.la2);
        if (step.warns)
            messages.Expect(std::string("定着長が付着長を下回っています。\r定着長 La＝1.9 m ＜ ") +
                            "必要付着長 " + step.warns);
        Type(w->Text5, "1.9");
        Type(w->Text5, QString::fromUtf8("１．９"));
        EXPECT_TRUE(messages.AllShown());
    }
    EXPECT_EQ(messages.Shown().size(), 3u);
}

TEST_F(RockLengthTest, ABondEntryReColoursTheLengthWithoutAWarning) {
    struct Case {
        const char* box;
        const char* typed;
        const char *la1, *la2;
        QColor colour;
    };
    // From the worked example, each change alone.
    const Case cases[] = {
        {"Text1", "60", "    2.2", "    0.8", kRed},    // 2.16535 → 2.166
        {"Text2", "0.45", "    2.2", "    0.8", kRed},  // 2.17647 → 2.177
        {"Text3", "0.3", "    2.0", "    4.2", kRed},   // 4.17728 → 4.178
        {"Text4", "2.1", "    2.1", "    0.8", kRed},   // 2.09874 → 2.099
        {"Text4", "1.5", "    1.5", "    0.8", kBlack},
        {"Text1", "", "算出不可", "    0.8", kRed},  // no ground length: nothing passes La
        {"Text3", "", "    2.0", "算出不可", kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        NBrock2* w = Open(Worked);
        Type(w->findChild<QLineEdit*>(c.box), QString::fromUtf8(c.typed));
        ExpectLengths(w, c.la1, c.la2, "    5.5");
        EXPECT_EQ(Fore(w->Text5), c.colour);
        EXPECT_EQ(Flags(), "10000");
    }
}

TEST_F(RockLengthTest, AnAnchorageLengthWithoutALoadCannotBeChecked) {
    // Before a design load exists there are no bond lengths to hold La
    // against: the anchorage check cannot be made, so an entered La is red
    // and leaving it tells why, once for the lengths it names.
    NBrock2* w = Open([] {
        Design.Pt = "";
        Design.RockLa = "";
    });
    // La is not given: the bolt's length is not worked out; nor are the
    // bond lengths without a load, which read so too.
    ExpectLengths(w, "算出不可", "算出不可", "算出不可");
    EXPECT_EQ(Fore(w->Text5), kBlack);  // nothing entered, nothing marked
    const std::string unworked =
        "必要付着長が算出できないため、定着長を確かめられません。\r定着長 La＝3.0 m、必要付着長 "
        "La1＝算出不可、La2＝算出不可";
    messages.Expect(unworked);
    Type(w->Text5, "3");
    EXPECT_TRUE(messages.AllShown());
    EXPECT_EQ(Fore(w->Text5), kRed);
    EXPECT_EQ(S(w->Label17), "    4.5");
    Type(w->Text2, "0.20");
    Type(w->Text5, "3");
    EXPECT_EQ(Fore(w->Text5), kRed);
    w->HandleActivate();
    EXPECT_EQ(Fore(w->Text5), kRed);
    EXPECT_EQ(messages.Shown().size(), 1u);
    // Emptied: marked no more, and the bolt's length not worked out.
    Type(w->Text5, "");
    EXPECT_EQ(Fore(w->Text5), kBlack);
    EXPECT_EQ(Design.RockLa, "");
    EXPECT_EQ(Design.RockLength, "");
    EXPECT_EQ(S(w->Label17), "算出不可");
}

TEST_F(RockLengthTest, TheDistanceToTheSlipSurfaceChangesOnlyTheBoltLength) {
    NBrock2* w = Open([] {
        Worked();
        Design.RockLa = "    1.9";
    });
    EXPECT_EQ(Fore(w->Text5), kRed);  // activation repaints without a message
    Type(w->Text7, "4");
    EXPECT_EQ(S(w->Label17), "    5.9");
    EXPECT_EQ(Fore(w->Text5), kRed);
    Type(w->Text7, "");
    EXPECT_EQ(S(w->Label17), "算出不可");
    EXPECT_EQ(Design.RockLf, "");
    EXPECT_EQ(Flags(), "10000");
}

TEST_F(RockLengthTest, ABarChangedInTheSteelStepShowsOnReturn) {
    NBrock2* w = Open(Worked);
    Design.RockBarIndex = 4;  // D22, ds 22.2: La2 = 100000/(π·0.0222·1600000) = 0.896 → 0.9
    w->HandleActivate();
    EXPECT_EQ(S(w->Label14), "   22.2");
    ExpectLengths(w, "    2.0", "    0.9", "    5.5");
    EXPECT_EQ(Flags(), "00000");
}

TEST_F(RockLengthTest, EveryBoxAtItsLimits) {
    // A load of 0.1 kN needs only 0.1 m of either bond, so every accepted
    // anchorage length passes and leaving its box warns of nothing. The
    // lengths go first: each box ends emptied, and an emptied anchorage
    // length is judged no more when the bond entries empty the bond lengths.
    NBrock2* w = Open([] { Design.Pt = "0.1"; });
    const LimitCase cases[] = {
        {"Text5", &Design.RockLa, "0.1", "    0.1", "99.9", "   99.9", "0.09", "100",
         RangeMessage("La", "0.1", "99.9"), "2.05", DecimalsMessage("La", 1), "２", "    2.0",
         "10000"},
        {"Text7", &Design.RockLf, "0.1", "    0.1", "99.9", "   99.9", "0", "99.91",
         RangeMessage("Lf", "0.1", "99.9"), "1.55", DecimalsMessage("Lf", 1), "１．５", "    1.5",
         "10000"},
        {"Text1", &Design.RockDa, "1", "    1", "999", "  999", "0", "1000",
         RangeMessage("da", "1", "999"), "65.5", WholeNumber("da"), "６５", "   65", "10000"},
        {"Text2", &Design.RockTauG, "0.01", "    0.01", "9.99", "    9.99", "0", "10",
         RangeMessage("τ", "0.01", "9.99"), "0.201", DecimalsMessage("τ", 2), "０．４９",
         "    0.49", "10000"},
        {"Text3", &Design.RockTauB, "0.01", "    0.01", "9.99", "    9.99", "0.009", "9.991",
         RangeMessage("τb", "0.01", "9.99"), "1.605", DecimalsMessage("τb", 2), "１．６",
         "    1.60", "10000"},
        {"Text4", &Design.RockFs, "0.1", "    0.1", "9.9", "    9.9", "0", "10",
         RangeMessage("Fs", "0.1", "9.9"), "2.55", DecimalsMessage("Fs", 1), "２．５", "    2.5",
         "10000"},
    };
    for (const LimitCase& c : cases) CheckLimits(w, c);
    EXPECT_EQ(Fore(w->Text5), kBlack);
}

TEST_F(RockLengthTest, ARefusedLengthHoldsEveryButtonWithoutTheShortWarning) {
    // The stored 1.9 is short of 2.0; only an accepted length warns of it.
    FillDesign(3);
    Worked();
    Design.RockLa = "    1.9";
    NBrock2* w = OpenInChain<NBrock2>(3);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Fore(w->Text5), kRed);
    ExpectRefusedEntryHoldsEveryButton(w, w->Text5, QStringLiteral("100"),
                                       RangeMessage("La", "0.1", "99.9"), &Design.RockLa, messages,
                                       host->selectShown);
}

TEST_F(RockLengthTest, TheSinkSendsTheFocusToTheDrillHole) {
    NBrock2* w = Open(Worked);
    w->cmdResult->setFocus();
    PumpEvents();
    QTest::keyClick(w->cmdResult, Qt::Key_Tab);
    PumpEvents();
    EXPECT_EQ(Focused(), "Text1");
    EXPECT_EQ(Flags(), "00000");
}

}  // namespace
}  // namespace talvo::test
