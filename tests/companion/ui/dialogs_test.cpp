#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <map>
#include <memory>

#include "companion/checks.h"
#include "companion/fixture.h"
#include "companion/study.h"
#include "companion/ui/frmCondition.h"
#include "companion/ui/frmDeltaFs.h"
#include "companion/ui/frmPermission.h"
#include "companion/ui/frmResult.h"
#include "companion/ui/frmStandardSpan.h"
#include "companion/ui/frmVolume.h"
#include "platform/desktop.h"
#include "platform/grid.h"
#include "platform/mdichild.h"
#include "platform/qtmessagebox.h"
#include "shell/numtext.h"
#include "shell/tables.h"
#include "support/qt/clicks.h"
#include "support/qt/shots.h"
#include "support/scripted_messages.h"

namespace talvo::companion {
namespace {

using talvo::test::ScriptedMessages;

// The results window with a calculated study behind the dialogs.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitAllTables();
        InitCompanion();
        test::EnterConditions();
        window_ = std::make_unique<FrmResult>();
        window_->show();
        window_->cmdCalculate->click();
        ASSERT_FALSE(KekkaL[0][0].empty());
    }
    void TearDown() override { window_.reset(); }

    bool ResultsKept() const { return !window_->sprLength->TextAt(1, 1).isEmpty(); }

    // Types into a box of the dialog and leaves it.
    static bool Enter(FrmCondition& dlg, int box, const char* text) {
        dlg.box[static_cast<std::size_t>(box)]->setText(QString::fromUtf8(text));
        return dlg.LeaveBox(box);
    }

    std::unique_ptr<FrmResult> window_;
};

TEST_F(DialogTest, SlopeConversionAndEntryChecks) {
    FrmCondition dlg(window_.get());
    EXPECT_TRUE(dlg.optSlope[0]->isChecked());
    EXPECT_TRUE(dlg.box[FrmCondition::Ratio]->isEnabled());
    EXPECT_FALSE(dlg.box[FrmCondition::Angle]->isEnabled());
    EXPECT_EQ(dlg.box[FrmCondition::Frame]->text(), QStringLiteral("    24.0"));

    struct Case {
        int box;
        const char* typed;
        const char* other;  // the converted slope value, or nullptr
        const char* shown;
    };
    const Case cases[] = {
        {FrmCondition::Ratio, "1.5", "33.69", "  1.50"},
        {FrmCondition::Ratio, "9.99", "5.72", "  9.99"},
        {FrmCondition::Angle, "45", "1.00", "    45.00"},
        {FrmCondition::Angle, "89.71", "0.01", "    89.71"},
        {FrmCondition::Frame, "24.56", nullptr, "    24.6"},
        {FrmCondition::Iron, "１８０", nullptr, "   180"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Enter(dlg, c.box, c.typed)) << c.typed;
        EXPECT_EQ(dlg.box[static_cast<std::size_t>(c.box)]->text(), QString::fromUtf8(c.shown));
        if (c.other) {
            EXPECT_EQ(c.box == FrmCondition::Ratio ? EditSlopeAngle : EditSlopeRatio, c.other)
                << c.typed;
        }
    }
    {
        ScriptedMessages messages;
        messages.Expect("値が有効範囲にありません。\r有効範囲（0.1～99.9）");
        EXPECT_FALSE(Enter(dlg, FrmCondition::Frame, "100"));
        EXPECT_EQ(dlg.box[FrmCondition::Frame]->text(), QStringLiteral("    24.6"));
        messages.Expect(
            "値が正しくありません。\r増加させる安全率 ΔFs には数値を入力してください。\r"
            "有効範囲（0.01～1）");
        EXPECT_FALSE(Enter(dlg, FrmCondition::Safety, "0.2.1"));
        EXPECT_EQ(EditDeltaFs, "0.20");
    }
    // A cleared slope box is accepted and leaves the other value alone.
    EXPECT_TRUE(Enter(dlg, FrmCondition::Ratio, ""));
    EXPECT_EQ(EditSlopeRatio, "");
    EXPECT_EQ(EditSlopeAngle, "89.71");  // the last angle entry
    talvo::test::SaveShotIfAsked(&dlg, "companion_conditions");
    // Cancel commits nothing and keeps the results.
    dlg.Command2->click();
    EXPECT_EQ(FrameWeight, "24.0");
    EXPECT_TRUE(ResultsKept());
}

TEST_F(DialogTest, OkClearsResultsOnlyWhenSomethingChanged) {
    SlopeInputMode = 1;
    {
        FrmCondition dlg(window_.get());
        EXPECT_TRUE(dlg.optSlope[1]->isChecked());
        EXPECT_FALSE(dlg.box[FrmCondition::Ratio]->isEnabled());
        dlg.OkClick();
    }
    EXPECT_TRUE(ResultsKept());
    {
        FrmCondition dlg(window_.get());
        dlg.optSlope[0]->click();  // mode change alone counts
        dlg.OkClick();
    }
    EXPECT_EQ(SlopeInputMode, 0);
    EXPECT_FALSE(ResultsKept());
    EXPECT_EQ(KekkaL[2][0], "");
    // Clearing a value that reads as 0 (the distance 0.000) is a change too.
    window_->cmdCalculate->click();
    ASSERT_TRUE(ResultsKept());
    {
        FrmCondition dlg(window_.get());
        ASSERT_TRUE(Enter(dlg, FrmCondition::Distance, ""));
        dlg.OkClick();
    }
    EXPECT_EQ(ArcTopDistance, "");
    EXPECT_FALSE(ResultsKept());
}

TEST_F(DialogTest, InfillSwitchLocksTheThicknessRow) {
    {
        FrmCondition dlg(window_.get());
        dlg.chkConsider->click();
        EXPECT_FALSE(dlg.box[FrmCondition::Pack]->isEnabled());
        EXPECT_FALSE(dlg.cmdWeightReference[1]->isEnabled());
        dlg.OkClick();
    }
    EXPECT_EQ(InfillMode, 0);
    EXPECT_FALSE(ResultsKept());
    for (int c = 1; c <= 2; ++c) {
        EXPECT_EQ(window_->sprFrame->TextAt(c, 7), QStringLiteral("          -   "));
        EXPECT_FALSE(window_->sprFrame->item(6, c - 1)->flags() & Qt::ItemIsEditable);
    }
    {
        FrmCondition dlg(window_.get());
        dlg.chkConsider->click();
        dlg.OkClick();
    }
    EXPECT_EQ(window_->sprFrame->TextAt(2, 7), QStringLiteral("         100"));
    EXPECT_TRUE(window_->sprFrame->item(6, 1)->flags() & Qt::ItemIsEditable);
}

TEST_F(DialogTest, ReferencePicksAreWrittenIntoTheBoxes) {
    FrmCondition dlg(window_.get());
    DeltaFs = "0.50";
    // ΔFs: opens on 1.0 whatever is stored; a double-click on 0.2 picks it.
    dlg.SetDialogRunner([](QDialog& d) {
        auto& fs = static_cast<FrmDeltaFs&>(d);
        EXPECT_TRUE(fs.optFs[0]->isChecked());
        QTest::mouseDClick(fs.optFs[1], Qt::LeftButton);
        return d.result();
    });
    dlg.cmdGrapthReference->click();
    EXPECT_EQ(EditDeltaFs, "     0.20");
    EXPECT_EQ(dlg.box[FrmCondition::Safety]->text(), QStringLiteral("     0.20"));

    // Allowable stresses: third standard, fourth row.
    dlg.SetDialogRunner([](QDialog& d) {
        auto& ps = static_cast<FrmPermission&>(d);
        // The heads over the allowable stresses of the concrete and the bars.
        int heads = 0;
        for (QLabel* l : ps.findChildren<QLabel*>()) heads += l->text() == "許容応力度";
        EXPECT_EQ(heads, 2);
        ps.cmbAssociation->setCurrentIndex(2);
        ps.sprStress->setCurrentCell(3, 0);
        ps.cmdOK->click();
        return d.result();
    });
    dlg.cmdStressReference->click();
    EXPECT_EQ(StandardChoice, 2);
    EXPECT_EQ(EditSigmaCa, AllowableStressTable[2][3].SigmaCa);
    EXPECT_EQ(EditSigmaSa, AllowableStressTable[2][3].SigmaSa);
    EXPECT_EQ(dlg.box[FrmCondition::Iron]->text().toStdString(),
              FormatKeta(AllowableStressTable[2][3].SigmaSa, 6, 0));

    // Unit weights of the infill: the caption, and Enter on row 2.
    dlg.SetDialogRunner([](QDialog& d) {
        auto& vol = static_cast<FrmVolume&>(d);
        EXPECT_EQ(vol.windowTitle(), QStringLiteral("中詰め材の単位体積重量"));
        EXPECT_EQ(vol.sprVolume->TextAt(2, 2).toStdString(),
                  FormatKeta(UnitWeightTable[1][1].Value, 13, 1));
        vol.sprVolume->setCurrentCell(1, 0);
        QTest::keyClick(vol.sprVolume, Qt::Key_Return);
        return d.result();
    });
    dlg.cmdWeightReference[1]->click();
    EXPECT_EQ(EditInfillWeight, FormatKeta(UnitWeightTable[1][1].Value, 6, 1));
    EXPECT_EQ(dlg.box[FrmCondition::Pack]->text().toStdString(), EditInfillWeight);

    // Cancel of the conditions after all these picks commits nothing.
    dlg.Command2->click();
    EXPECT_EQ(DeltaFs, "0.50");
    EXPECT_EQ(SigmaSa, "180");
    EXPECT_TRUE(ResultsKept());
}

// In angle mode an angle whose gradient falls outside 0.01 to 9.99 (to two
// decimals) is refused as the engineer leaves the box, with the range that
// can be calculated; the box shows the last accepted angle again.
TEST_F(DialogTest, AnglesWithoutACalculableGradientAreRefused) {
    FrmCondition dlg(window_.get());
    dlg.show();
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    QTest::mouseClick(dlg.optSlope[1], Qt::LeftButton);
    QLineEdit* angle = dlg.box[FrmCondition::Angle];
    ASSERT_TRUE(angle->isEnabled());
    struct Case {
        const char* typed;
        bool accepted;
        const char* shown;
        const char* ratio;
    };
    const Case cases[] = {
        {"5.72", true, "     5.72", "9.98"},   {"5.71", false, "     5.72", "9.98"},
        {"0.01", false, "     5.72", "9.98"},  {"89.71", true, "    89.71", "0.01"},
        {"89.72", false, "    89.71", "0.01"}, {"89.99", false, "    89.71", "0.01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ScriptedMessages messages;
        if (!c.accepted) messages.Expect("値が有効範囲にありません。\r有効範囲（5.72～89.71）");
        QTest::mouseClick(angle, Qt::LeftButton);
        angle->selectAll();
        QTest::keyClicks(angle, c.typed);
        QTest::keyClick(angle, Qt::Key_Tab);
        EXPECT_EQ(angle->text().trimmed(), QString::fromUtf8(c.shown).trimmed());
        EXPECT_EQ(EditSlopeAngle, TrimBlanks(c.shown));
        EXPECT_EQ(EditSlopeRatio, c.ratio);
        // A refused entry keeps the focus in the box.
        EXPECT_EQ(angle->hasFocus(), !c.accepted);
    }
    dlg.Command2->click();
}

// The conditions dialog opens 200 twips right of and below the results
// window, frame on frame.
TEST_F(DialogTest, ConditionsOpenBesideTheResultsWindow) {
    window_->move(100, 80);
    // A window manager places the window in its own time.
    QTest::qWait(200);
    QRect opened;
    talvo::test::WhenModal<FrmCondition>([&](FrmCondition* dlg) {
        opened = dlg->frameGeometry();
        QTest::mouseClick(dlg->Command2, Qt::LeftButton);
    });
    QTest::mouseClick(window_->cmdCondition, Qt::LeftButton);
    EXPECT_EQ(opened.topLeft(), window_->frameGeometry().topLeft() +
                                    QPoint(TwipsToPixelsX(200), TwipsToPixelsY(200)));
}

// Escape is bound to no button of these dialogs: they stay open.
TEST_F(DialogTest, EscapeLeavesTheDialogsOpen) {
    FrmCondition dlg(window_.get());
    FrmDeltaFs fs(&dlg, &dlg);
    FrmPermission ps(&dlg, &dlg);
    UnitWeightGroup = 0;
    FrmVolume vol(&dlg, &dlg);
    for (QDialog* d : std::initializer_list<QDialog*>{&dlg, &fs, &ps, &vol}) {
        d->show();
        QTest::keyClick(d, Qt::Key_Escape);
        EXPECT_TRUE(d->isVisible()) << d->objectName().toStdString();
        d->hide();
    }
}

// The text of a label as it is drawn, without its markup.
QString DrawnText(const QLabel* label) {
    QString t = label->text();
    return t.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
}

// Every unit label of the companion's windows, as they open, stands at least
// as tall as a capital of the labels beside it ("m" is a small letter only,
// "kN/m³" has its capitals), in the program's own face and in the face of a
// Japanese desktop, whose small letters are smaller still. The degree sign
// is a raised mark, not letters, and is left as it is.
TEST_F(DialogTest, UnitLabelsStandAsTallAsTheCapitalsBesideThem) {
    const QStringList units = {QStringLiteral("m"), QStringLiteral("mm"), QStringLiteral("kN/m3"),
                               QStringLiteral("N/mm2"), QStringLiteral("(単位 N/mm2)")};
    const QFont programFace = QApplication::font();
    for (const char* face : {"", "IPAGothic"}) {
        SCOPED_TRACE(*face ? face : "program face");
        if (*face) QApplication::setFont(QFont(QString::fromLatin1(face), 9));
        FrmCondition dlg(window_.get());
        FrmDeltaFs fs(&dlg, &dlg);
        FrmPermission ps(&dlg, &dlg);
        UnitWeightGroup = 0;
        FrmVolume vol(&dlg, &dlg);
        FrmStandardSpan span(window_.get());
        std::map<QString, int> seen;
        for (QWidget* w :
             std::initializer_list<QWidget*>{window_.get(), &dlg, &fs, &ps, &vol, &span}) {
            w->show();
            QApplication::processEvents();
            for (QLabel* label : w->findChildren<QLabel*>()) {
                const QString text = DrawnText(label);
                // The window's own labels, not those of the dialogs over it.
                if (label->window() != w || !units.contains(text)) continue;
                SCOPED_TRACE(w->objectName().toStdString() + " " + text.toStdString());
                ++seen[text];
                // The capitals beside it: the labels of its row, or the text
                // of the window around it when it stands alone.
                double capital = 0;
                for (QLabel* other : label->parentWidget()->findChildren<QLabel*>(
                         QString(), Qt::FindDirectChildrenOnly)) {
                    if (other == label || units.contains(DrawnText(other))) continue;
                    const int mid = other->geometry().center().y();
                    if (mid < label->geometry().top() || mid > label->geometry().bottom()) continue;
                    capital = std::max(
                        capital, QFontMetricsF(other->font()).tightBoundingRect("H").height());
                }
                if (capital == 0)
                    capital = QFontMetricsF(label->parentWidget()->font())
                                  .tightBoundingRect("H")
                                  .height();
                const double drawn = QFontMetricsF(label->font()).tightBoundingRect(text).height();
                EXPECT_GE(drawn, capital - 1) << "capitals " << capital;
                // The whole text is in the label.
                EXPECT_GE(label->width(), label->sizeHint().width());
            }
            if (w == &dlg)
                talvo::test::SaveShotIfAsked(
                    &dlg, QStringLiteral("companion_conditions_units_%1")
                              .arg(*face ? QString::fromLatin1(face) : QStringLiteral("program")));
            if (w != window_.get()) w->hide();
        }
        // The distance's "m", the three unit weights and the two stresses of
        // the conditions, and the stress table's unit line were among them.
        EXPECT_EQ(seen[QStringLiteral("m")], 1);
        EXPECT_EQ(seen[QStringLiteral("kN/m3")], 3);
        EXPECT_EQ(seen[QStringLiteral("N/mm2")], 2);
        EXPECT_EQ(seen[QStringLiteral("(単位 N/mm2)")], 1);
        QApplication::setFont(programFace);
    }
}

TEST_F(DialogTest, StandardSpans) {
    // Rows 2 and 3 are the start patterns: assigning them keeps the results.
    {
        FrmStandardSpan dlg(window_.get());
        EXPECT_EQ(dlg.sprFrameSpan->TextAt(7, 6), QStringLiteral("D22×4本～D29×4本"));
        dlg.sprFrameSpan->setCurrentCell(1, 0);
        dlg.cmdPattern[0]->click();
    }
    EXPECT_TRUE(ResultsKept());
    // Row 6 to pattern 2.
    {
        FrmStandardSpan dlg(window_.get());
        talvo::test::SaveShotIfAsked(&dlg, "companion_standard_span");
        dlg.sprFrameSpan->setCurrentCell(5, 3);
        dlg.cmdPattern[1]->click();
    }
    EXPECT_EQ(PatWidth[1], "600");
    EXPECT_EQ(PatHeight[1], "600");
    EXPECT_EQ(PatEffHeight[1], "510");
    EXPECT_EQ(PatSpanYoko[1], "3.000");
    EXPECT_EQ(PatBarIndex[1], 4);
    EXPECT_EQ(PatBarCount[1], "4");
    EXPECT_EQ(window_->sprFrame->TextAt(2, 8), QStringLiteral("D22"));
    EXPECT_EQ(window_->sprFrame->TextAt(2, 4), QStringLiteral("         600"));
    EXPECT_TRUE(window_->sprLength->TextAt(3, 1).isEmpty());
    EXPECT_TRUE(ResultsKept());
    EXPECT_EQ(PatOverhang[1], "0.000");
    // An infill of 250 mm is red under the 200 section, normal under the 300 one.
    PatInfillThick[0] = "250";
    for (auto [row, red] : {std::pair{1, true}, std::pair{2, false}}) {
        FrmStandardSpan dlg(window_.get());
        dlg.sprFrameSpan->setCurrentCell(row, 0);
        dlg.cmdPattern[0]->click();
        EXPECT_EQ(window_->sprFrame->ForeColorAt(1, 7), red ? 255 : 0) << row;
    }
    // With the same-thickness option the infill takes the frame height.
    {
        FrmStandardSpan dlg(window_.get());
        dlg.chkSame->setChecked(true);
        dlg.sprFrameSpan->setCurrentCell(3, 0);
        dlg.cmdPattern[0]->click();
    }
    EXPECT_EQ(PatInfillThick[0], "400");
    EXPECT_EQ(window_->sprFrame->TextAt(1, 7), QStringLiteral("         400"));
    // A section whose bars do not fit under the cover the settings hold is
    // red as it is assigned, and left out for that reason; the next one,
    // whose bars fit, clears the mark. The 600 × 600 row: 510 + 100 + 22.2/2
    // is over 600, 510 + 78 + 11.1 is not.
    for (auto [cover, red] : {std::pair{"100", true}, std::pair{"78", false}}) {
        SCOPED_TRACE(cover);
        RebarCountRule.Cover.fill(cover);
        FrmStandardSpan dlg(window_.get());
        dlg.sprFrameSpan->setCurrentCell(5, 0);
        dlg.cmdPattern[1]->click();
        EXPECT_EQ(window_->sprFrame->ForeColorAt(2, 9), red ? 255 : 0);
        EXPECT_EQ(window_->sprFrame->ForeColorAt(2, 5), 0);
        window_->cmdCalculate->click();
        EXPECT_EQ(window_->lblLeftOut->text().toStdString(),
                  red ? "パターン2 は計算していません。\n　主鉄筋が枠高に収まりません。" : "");
    }
}

// A key pressed where the focus is.
void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* to = QApplication::focusWidget();
    ASSERT_NE(to, nullptr) << "nothing holds the focus";
    QTest::keyClick(to, static_cast<Qt::Key>(key), modifiers);
    QApplication::processEvents();
}

// Runs `act` on the modal window of type T once it is up and the focus has
// come into it, as a person waits for a dialog before typing (a busy machine
// may deliver the activation a moment after the window stands). After two
// seconds it acts all the same, so that its checks fail and it closes the
// window.
template <class T>
QPointer<QTimer> WhenFocusedIn(std::function<void(T*)> act) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, act, tries] {
        auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!w) return;
        QWidget* focus = QApplication::focusWidget();
        if ((!focus || !w->isAncestorOf(focus)) && ++*tries < 200) return;
        timer->stop();
        timer->deleteLater();
        act(w);
    });
    timer->start();
    return timer;
}

// Waits until `target` (or, for a window, a widget inside it) holds the
// focus: on a desktop the focus arrives a moment after the activation.
bool FocusArrives(QWidget* target) {
    for (int i = 0; i < 200; ++i) {
        QWidget* f = QApplication::focusWidget();
        if (f && (f == target || target->isAncestorOf(f))) return true;
        QTest::qWait(10);
    }
    return false;
}

// Tabs on until `target` has the focus; the number of Tabs, -1 when never.
int TabTo(QWidget* target) {
    for (int i = 0; i < 40; ++i) {
        if (target->hasFocus()) return i;
        Key(Qt::Key_Tab);
    }
    return target->hasFocus() ? 40 : -1;
}

// The standard frame spans by keys: the table holds the focus at opening, on
// the row the pattern of the column in use holds; an arrow moves the row
// chosen, Tab leaves the table for the buttons without moving it, and Space
// on パターンnに代入 assigns that row, as Return in the table does to the
// pattern in use.
TEST_F(DialogTest, StandardSpansAreChosenByKeys) {
    struct Case {
        int column;  // of the results grid the engineer stands in
        int openRow;
        int key;
        int pattern;
        const char* width;
        int barIndex;
        const char* barCount;
        bool returnInTable = false;  // instead of Tab to the pattern's button and Space
    };
    // Pattern 1 starts as the 200 section (row 2), pattern 2 as the 300 one.
    const Case cases[] = {
        {0, 2, Qt::Key_Down, 0, "300", 1, "2"},
        {1, 3, Qt::Key_Up, 1, "200", 0, "2"},
        // Pattern 1 now holds the 300 section: the table opens on it.
        {0, 3, Qt::Key_Down, 1, "400", 2, "2"},
        // Return in the table gives the row chosen to the pattern in use.
        {1, 4, Qt::Key_Down, 1, "500", 2, "4", true},
        {0, 3, Qt::Key_Up, 0, "200", 0, "2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column * 10 + c.pattern);
        window_->sprFrame->setCurrentCell(0, c.column);
        window_->cmdFrameSpan->setFocus(Qt::TabFocusReason);
        bool seen = false;
        WhenFocusedIn<FrmStandardSpan>([&](FrmStandardSpan* d) {
            seen = true;
            EXPECT_TRUE(d->sprFrameSpan->hasFocus());
            EXPECT_EQ(d->sprFrameSpan->currentRow() + 1, c.openRow);
            Key(c.key);
            if (c.returnInTable) {
                Key(Qt::Key_Return);
            } else {
                const int row = d->sprFrameSpan->currentRow();
                EXPECT_EQ(TabTo(d->cmdPattern[static_cast<std::size_t>(c.pattern)]), 2 + c.pattern);
                EXPECT_EQ(d->sprFrameSpan->currentRow(), row);
                Key(Qt::Key_Space);
            }
            if (d->isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                d->reject();
            }
        });
        QTest::keyClick(window_->cmdFrameSpan, Qt::Key_Space);
        QApplication::processEvents();
        EXPECT_TRUE(seen);
        EXPECT_EQ(PatWidth[c.pattern], c.width);
        EXPECT_EQ(PatHeight[c.pattern], c.width);
        EXPECT_EQ(PatBarIndex[c.pattern], c.barIndex);
        EXPECT_EQ(PatBarCount[c.pattern], c.barCount);
        window_->activateWindow();
        QApplication::processEvents();
    }
}

// The allowable stresses and unit weights of the conditions by keys: each
// opens with its table holding the focus on the row of the value the
// conditions hold; Down or Up moves the choice, Tab leaves the table without
// moving it, and Return (in the table or on OK) takes the row chosen.
TEST_F(DialogTest, ReferenceTablesAreChosenByKeys) {
    FrmCondition dlg(window_.get());
    dlg.show();
    QApplication::processEvents();
    struct Case {
        const char* name;
        std::function<void()> open;
        std::function<Grid*()> table;
        int openRow;
        int key;
        bool tabToOk;
        std::function<std::string()> written;
        const char* expected;
    };
    // σca 8.0 and σsa 180 are the second row of the fourth standard.
    const Case cases[] = {
        {"stresses", [&] { dlg.cmdStressReference->click(); },
         [] {
             auto* d = qobject_cast<FrmPermission*>(QApplication::activeModalWidget());
             return d ? d->sprStress : nullptr;
         },
         2, Qt::Key_Down, false, [] { return EditSigmaCa + "/" + EditSigmaSa; }, "9.0/180"},
        {"stresses, Return on OK", [&] { dlg.cmdStressReference->click(); },
         [] {
             auto* d = qobject_cast<FrmPermission*>(QApplication::activeModalWidget());
             return d ? d->sprStress : nullptr;
         },
         3, Qt::Key_Up, true, [] { return EditSigmaCa + "/" + EditSigmaSa; }, "8.0/180"},
        {"infill weight",
         [&] {
             dlg.box[FrmCondition::Pack]->setText(QStringLiteral("  21.0"));
             dlg.cmdWeightReference[1]->click();
         },
         [] {
             auto* d = qobject_cast<FrmVolume*>(QApplication::activeModalWidget());
             return d ? d->sprVolume : nullptr;
         },
         3, Qt::Key_Up, true,
         [] { return QString::fromStdString(EditInfillWeight).trimmed().toStdString(); }, "18.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool seen = false;
        WhenFocusedIn<QDialog>([&](QDialog* d) {
            seen = true;
            Grid* table = c.table();
            ASSERT_NE(table, nullptr);
            EXPECT_TRUE(table->hasFocus());
            EXPECT_EQ(table->currentRow() + 1, c.openRow);
            Key(c.key);
            const int row = table->currentRow();
            if (c.tabToOk) {
                Key(Qt::Key_Tab);
                EXPECT_FALSE(table->hasFocus());
                EXPECT_EQ(table->currentRow(), row);
            }
            Key(Qt::Key_Return);
            if (d->isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                d->reject();
            }
        });
        c.open();
        QApplication::processEvents();
        EXPECT_TRUE(seen);
        EXPECT_EQ(c.written(), c.expected);
        dlg.activateWindow();
        QApplication::processEvents();
    }
    dlg.Command2->click();
}

// The object name of the widget holding the focus ("" when none).
std::string Focused() {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName().toStdString() : std::string();
}

// The widgets the focus goes to, Tab after Tab, by their names.
std::vector<std::string> TabWalk(int tabs) {
    std::vector<std::string> seen;
    for (int i = 0; i < tabs; ++i) {
        Key(Qt::Key_Tab);
        seen.push_back(Focused());
    }
    return seen;
}

// A Return as the keyboard sends it to the widget with the focus; `repeats`
// more follow as a key held down repeats it.
void HoldReturn(int repeats) {
    Key(Qt::Key_Return);
    for (int i = 0; i < repeats; ++i) {
        QWidget* to = QApplication::focusWidget();
        if (!to) return;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                        true);
        QApplication::sendEvent(to, &press);
        QApplication::processEvents();
    }
}

// Closes a dialog a test expected closed, failing the test.
void MustBeClosed(QDialog* d) {
    if (!d->isVisible()) return;
    ADD_FAILURE() << d->objectName().toStdString() << " stayed open";
    d->reject();
}

// 条件設定 by keys: it opens with the focus in the slope box in use, and Tab
// walks the dialog as it stands on the screen, top to bottom and left to
// right: each 参考値 button after the boxes it fills, 考慮する beside the
// infill's box, the dialog's buttons last, round to the slope choice (one
// stop, at the option chosen). Shift+Tab walks the same way back.
TEST_F(DialogTest, ConditionsTabFollowsTheScreen) {
    const std::vector<std::string> ratioWalk = {"txtSafety",
                                                "cmdGrapthReference",
                                                "txtDistance",
                                                "txtFrame",
                                                "cmdWeightReference(0)",
                                                "chkConsider",
                                                "txtPack",
                                                "cmdWeightReference(1)",
                                                "txtMass",
                                                "cmdWeightReference(3)",
                                                "txtConcrete",
                                                "txtIron",
                                                "cmdStressReference",
                                                "Command1",
                                                "Command2",
                                                "Command6",
                                                "optSlope(0)",
                                                "txtRatio"};
    struct Case {
        const char* name;
        int slopeMode, infillMode;
        std::map<std::string, std::string> replaced;  // in the ratio walk; "" drops a stop
    };
    const Case cases[] = {
        {"ratio, infill considered", 0, 1, {}},
        {"angle, infill not considered",
         1,
         0,
         {{"optSlope(0)", "optSlope(1)"},
          {"txtRatio", "txtAngle"},
          {"txtPack", ""},
          {"cmdWeightReference(1)", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SlopeInputMode = static_cast<std::int16_t>(c.slopeMode);
        InfillMode = static_cast<std::int16_t>(c.infillMode);
        std::vector<std::string> walk;
        for (const std::string& stop : ratioWalk) {
            const auto r = c.replaced.find(stop);
            if (r == c.replaced.end())
                walk.push_back(stop);
            else if (!r->second.empty())
                walk.push_back(r->second);
        }
        FrmCondition dlg(window_.get());
        dlg.show();
        dlg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        ASSERT_TRUE(FocusArrives(&dlg));
        EXPECT_EQ(Focused(), walk.back());
        EXPECT_EQ(TabWalk(static_cast<int>(walk.size())), walk);
        std::vector<std::string> back;
        for (std::size_t i = 0; i < walk.size(); ++i) {
            Key(Qt::Key_Backtab, Qt::ShiftModifier);
            back.push_back(Focused());
        }
        std::vector<std::string> reversed(walk.rbegin() + 1, walk.rend());
        reversed.push_back(walk.back());
        EXPECT_EQ(back, reversed);
        dlg.reject();
    }
    SlopeInputMode = 0;
    InfillMode = 1;
}

// 条件設定 by Return: Return in a box goes on to the next box, round the
// boxes as they are in use (the infill's only while it is considered, the
// slope box of the input chosen), and never closes the dialog. Leaving the
// box runs its check: a refused entry keeps the focus, and Return pressed
// again checks the box again, going on once its text stands.
TEST_F(DialogTest, ConditionsReturnGoesOnToTheNextBox) {
    struct Walk {
        const char* name;
        int slopeMode, infillMode;
        std::vector<std::string> stops;  // from the box the dialog opens in
    };
    const Walk walks[] = {
        {"ratio, infill considered",
         0,
         1,
         {"txtSafety", "txtDistance", "txtFrame", "txtPack", "txtMass", "txtConcrete", "txtIron",
          "txtRatio"}},
        {"angle, infill not considered",
         1,
         0,
         {"txtSafety", "txtDistance", "txtFrame", "txtMass", "txtConcrete", "txtIron", "txtAngle"}},
    };
    for (const Walk& w : walks) {
        SCOPED_TRACE(w.name);
        SlopeInputMode = static_cast<std::int16_t>(w.slopeMode);
        InfillMode = static_cast<std::int16_t>(w.infillMode);
        FrmCondition dlg(window_.get());
        dlg.show();
        dlg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        ASSERT_TRUE(FocusArrives(&dlg));
        EXPECT_FALSE(dlg.Command1->isDefault());
        ScriptedMessages none;
        std::vector<std::string> stops;
        for (std::size_t i = 0; i < w.stops.size() && dlg.isVisible(); ++i) {
            Key(i % 2 ? Qt::Key_Enter : Qt::Key_Return,
                i % 2 ? Qt::KeypadModifier : Qt::NoModifier);
            stops.push_back(Focused());
        }
        EXPECT_EQ(stops, w.stops);
        EXPECT_TRUE(dlg.isVisible());
        dlg.reject();
    }
    SlopeInputMode = 0;
    InfillMode = 1;

    struct Refusal {
        int box;
        const char* typed;
        const char* message;
        bool refusedAgain;  // the text stays and is refused by the next Return too
        const char* next;
        std::string pending;
    };
    const Refusal refusals[] = {
        {FrmCondition::Frame, "100", "値が有効範囲にありません。\r有効範囲（0.1～99.9）", false,
         "txtPack", "24.0"},
        {FrmCondition::Iron, "18O",
         "値が正しくありません。\r鉄筋の許容引張応力度 σsa には数値を入力してください。\r"
         "有効範囲（1～999）",
         true, "txtRatio", "180"},
    };
    FrmCondition dlg(window_.get());
    dlg.show();
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    ASSERT_TRUE(FocusArrives(&dlg));
    for (const Refusal& r : refusals) {
        QLineEdit* b = dlg.box[static_cast<std::size_t>(r.box)];
        SCOPED_TRACE(r.typed);
        ASSERT_GT(TabTo(b), 0);
        QTest::keyClicks(b, r.typed);
        {
            ScriptedMessages messages;
            messages.Expect(r.message);
            if (r.refusedAgain) messages.Expect(r.message);
            Key(Qt::Key_Return);
            EXPECT_EQ(Focused(), b->objectName().toStdString());
            if (r.refusedAgain) {
                Key(Qt::Key_Return);
                EXPECT_EQ(Focused(), b->objectName().toStdString());
            }
            EXPECT_TRUE(messages.AllShown());
        }
        // Typed over, as the refused text stands selected, or left as it
        // was given back: the box now stands and Return goes on.
        if (r.refusedAgain) QTest::keyClicks(b, r.pending.c_str());
        ScriptedMessages none;
        Key(Qt::Key_Return);
        EXPECT_EQ(Focused(), r.next);
        EXPECT_EQ(ConditionPending(r.box), r.pending);
        EXPECT_TRUE(dlg.isVisible());
    }
    dlg.reject();
}

// 条件設定's slope input by its letters: Alt+S chooses the angle and Alt+P
// the ratio, each going on into the box it opens, so that the digits typed
// next are that box's entry, checked and converted when Return leaves it.
// An entry refused on the way keeps its box and the input as it was.
TEST_F(DialogTest, ConditionsSlopeLettersGoIntoTheBoxTheyOpen) {
    struct Case {
        const char* what;
        int slopeMode;          // the input the dialog opens with
        const char* before;     // typed into the box with the focus first ("" none)
        Qt::Key letter;         // pressed with Alt
        const char* typed;      // then typed
        const char* stored;     // as the box's entry keeps it
        const char* focus;      // the box that holds the focus after the letter
        int mode;               // the input chosen after it
        const char* message;    // the refusal shown on the way ("" none)
        const char* converted;  // the other entry, worked out of the one typed
    };
    const Case cases[] = {
        {"Alt+S in the ratio box", 0, "", Qt::Key_S, "45", "45", "txtAngle", 1, "", "1.00"},
        {"Alt+P in the angle box", 1, "", Qt::Key_P, "1.5", "1.50", "txtRatio", 0, "", "33.69"},
        {"Alt+S past a refused ratio", 0, "99999", Qt::Key_S, "", "", "txtRatio", 0,
         "値が有効範囲にありません。\r有効範囲（0.01～9.99）", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SlopeInputMode = static_cast<std::int16_t>(c.slopeMode);
        FrmCondition dlg(window_.get());
        dlg.show();
        dlg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        ASSERT_TRUE(FocusArrives(&dlg));
        if (*c.before) QTest::keyClicks(QApplication::focusWidget(), c.before);
        {
            ScriptedMessages messages;
            if (*c.message) messages.Expect(c.message);
            QTest::keyClick(dlg.windowHandle(), c.letter, Qt::AltModifier);
            QTest::qWait(150);  // no pressed look to wait for, nor a click behind it
            QApplication::processEvents();
            EXPECT_TRUE(messages.AllShown());
        }
        EXPECT_EQ(Focused(), c.focus);
        EXPECT_EQ(EditSlopeInputMode, c.mode);
        if (*c.typed) {
            ScriptedMessages none;
            QTest::keyClicks(QApplication::focusWidget(), c.typed);
            Key(Qt::Key_Return);
            EXPECT_EQ(Focused(), "txtSafety");
            const int typedBox = c.mode == 1 ? FrmCondition::Angle : FrmCondition::Ratio;
            EXPECT_EQ(ConditionPending(typedBox), c.stored);
            EXPECT_EQ(c.mode == 1 ? EditSlopeRatio : EditSlopeAngle, c.converted);
        }
        dlg.reject();
    }
    SlopeInputMode = 0;
}

// OK is pressed by its own keys: Tab to it, then Space or Return, and it
// shows when it has the focus. From the last box, Tab, Tab and the key
// commit the entries and leave the infill as it was.
TEST_F(DialogTest, ConditionsTakeOkByKeys) {
    for (Qt::Key press : {Qt::Key_Space, Qt::Key_Return}) {
        SCOPED_TRACE(press == Qt::Key_Space ? "Space" : "Return");
        FrameWeight = "24.0";
        FrmCondition dlg(window_.get());
        dlg.show();
        dlg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        const QImage unfocused = dlg.Command1->grab().toImage();
        ASSERT_TRUE(FocusArrives(&dlg));
        ASSERT_GT(TabTo(dlg.box[FrmCondition::Frame]), 0);
        QTest::keyClicks(QApplication::focusWidget(), "22");
        dlg.box[FrmCondition::Iron]->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(FocusArrives(dlg.box[FrmCondition::Iron]));
        EXPECT_EQ(TabWalk(2), (std::vector<std::string>{"cmdStressReference", "Command1"}));
        EXPECT_NE(dlg.Command1->grab().toImage(), unfocused);
        talvo::test::SaveShotIfAsked(&dlg, "companion_conditions_ok_focused");
        ScriptedMessages none;
        Key(press);
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(FrameWeight, "22");
        EXPECT_EQ(InfillMode, 1);
    }
}

// Return on a focused button presses it as Space does: キャンセル drops the
// frame weight typed on the way. Escape presses nothing.
TEST_F(DialogTest, ConditionsTakeReturnOnTheFocusedButton) {
    FrameWeight = "24.0";
    window_->cmdCondition->setFocus(Qt::TabFocusReason);
    bool seen = false;
    auto waiting = WhenFocusedIn<FrmCondition>([&](FrmCondition* d) {
        seen = true;
        EXPECT_EQ(Focused(), "txtRatio");
        ASSERT_GT(TabTo(d->box[FrmCondition::Frame]), 0);
        QTest::keyClicks(QApplication::focusWidget(), "22");
        ASSERT_GT(TabTo(d->Command2), 0);
        EXPECT_EQ(EditFrameWeight, "22");
        Key(Qt::Key_Escape);
        EXPECT_TRUE(d->isVisible());
        Key(Qt::Key_Return);
        MustBeClosed(d);
    });
    QTest::keyClick(window_->cmdCondition, Qt::Key_Space);
    QApplication::processEvents();
    delete waiting;
    EXPECT_TRUE(seen);
    EXPECT_EQ(FrameWeight, "24.0");
}

// A Return held down on a reference button opens its table once; the
// repeats that follow reach the table and pick nothing. Return on the
// focused キャンセル then drops the pick.
TEST_F(DialogTest, HeldReturnPressesAReferenceButtonOnce) {
    FrmCondition dlg(window_.get());
    dlg.show();
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    struct Case {
        QPushButton* button;
        std::function<std::string()> pending;
    };
    UnitWeightGroup = 0;
    const Case cases[] = {
        {dlg.cmdStressReference, [] { return EditSigmaCa + "/" + EditSigmaSa; }},
        {dlg.cmdWeightReference[0], [] { return EditFrameWeight; }},
        {dlg.cmdGrapthReference, [] { return EditDeltaFs; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button->objectName().toStdString());
        const std::string before = c.pending();
        c.button->setFocus(Qt::TabFocusReason);
        int opened = 0;
        auto waiting = WhenFocusedIn<ReferenceDialog>([&](ReferenceDialog* d) {
            ++opened;
            // The repeats of the Return that opened it.
            for (int i = 0; i < 3 && d->isVisible(); ++i) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier,
                                QStringLiteral("\r"), true);
                QApplication::sendEvent(QApplication::focusWidget(), &press);
                QApplication::processEvents();
            }
            ASSERT_TRUE(d->isVisible());
            EXPECT_EQ(c.pending(), before);
            EXPECT_GE(TabTo(d->cmdCancel), 0);
            Key(Qt::Key_Return);
            MustBeClosed(d);
        });
        HoldReturn(0);
        QApplication::processEvents();
        delete waiting;
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(c.pending(), before);
        dlg.activateWindow();
        QApplication::processEvents();
    }
    dlg.Command2->click();
}

// A Return held down does no more than its first press. Held on the results
// window's buttons, it opens 条件設定 and 標準枠スパン once, and the repeats
// that reach the dialog press nothing there: the focus stays in the first
// box, no row is assigned.
TEST_F(DialogTest, HeldReturnOpensADialogAndPressesNothingInIt) {
    struct Opening {
        const char* name;
        QPushButton* button;
        const char* focus;  // where the focus opens and stays
    };
    const Opening openings[] = {
        {"条件設定", window_->cmdCondition, "txtRatio"},
        {"標準枠スパン", window_->cmdFrameSpan, "sprFrameSpan"},
    };
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    for (const Opening& o : openings) {
        SCOPED_TRACE(o.name);
        const std::string width = PatWidth[0];
        const std::string ratio = EditSlopeRatio;
        o.button->setFocus(Qt::TabFocusReason);
        int opened = 0;
        auto waiting = WhenFocusedIn<QDialog>([&](QDialog* d) {
            ++opened;
            EXPECT_EQ(Focused(), o.focus);
            for (int i = 0; i < 3 && d->isVisible(); ++i) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier,
                                QStringLiteral("\r"), true);
                QApplication::sendEvent(QApplication::focusWidget(), &press);
                QApplication::processEvents();
            }
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(Focused(), o.focus);
            d->reject();
        });
        HoldReturn(0);
        QApplication::processEvents();
        delete waiting;
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(PatWidth[0], width);
        window_->activateWindow();
        QApplication::processEvents();
    }
}

// A Return held down on the ヘルプ of a dialog opens the help once.
TEST_F(DialogTest, HeldReturnOnADialogsHelpOpensItOnce) {
    HelpPath = "/nonexistent/talvo1si.hlp";
    int helpOpened = 0;
    UrlOpener previous = SetUrlOpener([&](const QUrl&) {
        ++helpOpened;
        return true;
    });
    FrmCondition dlg(window_.get());
    FrmPermission ps(&dlg, &dlg);
    FrmStandardSpan span(window_.get());
    const std::pair<QDialog*, QPushButton*> helps[] = {
        {&dlg, dlg.Command6}, {&ps, ps.cmdHelp}, {&span, span.cmdHelp}};
    for (const auto& [d, help] : helps) {
        SCOPED_TRACE(d->objectName().toStdString());
        d->show();
        // The window hidden before may hand the activation on a moment later.
        for (int i = 0; i < 200 && !help->hasFocus(); ++i) {
            d->activateWindow();
            help->setFocus(Qt::TabFocusReason);
            QTest::qWait(10);
        }
        ASSERT_TRUE(help->hasFocus());
        helpOpened = 0;
        HoldReturn(3);
        EXPECT_EQ(helpOpened, 1);
        EXPECT_TRUE(d->isVisible());
        d->hide();
    }
    SetUrlOpener(previous);
}

// 設計基準強度および許容応力度: a row of one standard is no choice in
// another. Switching the standard by keys marks the row of the stresses the
// conditions hold in the new standard, or no row, and with no row marked
// Return picks nothing (OK stands greyed); a row the engineer then marks is
// taken.
TEST_F(DialogTest, SwitchingTheStandardMarksOnlyTheRowInUse) {
    FrmCondition dlg(window_.get());
    dlg.show();
    QApplication::processEvents();
    // σca 8.0 and σsa 180: the second row of the fourth standard, in no row
    // of the third.
    bool seen = false;
    auto waiting = WhenFocusedIn<FrmPermission>([&](FrmPermission* d) {
        seen = true;
        ASSERT_EQ(Focused(), "sprStress");
        EXPECT_EQ(d->cmbAssociation->currentIndex(), 3);
        EXPECT_EQ(d->sprStress->currentRow() + 1, 2);
        Key(Qt::Key_Down);
        Key(Qt::Key_Down);  // row 4 of the fourth standard: 10.0/180
        Key(Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(Focused(), "cmbAssociation");
        Key(Qt::Key_Up);  // the third standard
        EXPECT_EQ(d->cmbAssociation->currentIndex(), 2);
        EXPECT_EQ(d->sprStress->currentRow(), -1);
        EXPECT_TRUE(d->sprStress->selectedItems().isEmpty());
        EXPECT_FALSE(d->cmdOK->isEnabled());
        Key(Qt::Key_Return);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(EditSigmaCa + "/" + EditSigmaSa, "8.0/180");
        // Back on the fourth standard the row in use is marked again.
        Key(Qt::Key_Down);
        EXPECT_EQ(d->sprStress->currentRow() + 1, 2);
        EXPECT_TRUE(d->cmdOK->isEnabled());
        Key(Qt::Key_Up);
        // The engineer marks the first row of the third standard and takes it.
        Key(Qt::Key_Tab);
        ASSERT_EQ(Focused(), "sprStress");
        Key(Qt::Key_Down);
        EXPECT_EQ(d->sprStress->currentRow() + 1, 1);
        EXPECT_TRUE(d->cmdOK->isEnabled());
        Key(Qt::Key_Return);
        MustBeClosed(d);
    });
    QTest::keyClick(dlg.cmdStressReference, Qt::Key_Space);
    QApplication::processEvents();
    delete waiting;
    EXPECT_TRUE(seen);
    EXPECT_EQ(StandardChoice, 2);
    EXPECT_EQ(EditSigmaCa + "/" + EditSigmaSa, "7.0/176");
    dlg.Command2->click();
}

// 設計基準強度および許容応力度 and the unit weights answer a row without the
// values the conditions take as the design program's catalogues do: a
// message, and the dialog stays open with nothing written; a row with values
// is then picked by Return.
TEST_F(DialogTest, AnEmptyReferenceRowIsNotPicked) {
    SigmaCa.clear();
    SigmaSa.clear();
    FrmCondition dlg(window_.get());
    dlg.show();
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    struct Case {
        const char* name;
        QPushButton* button;
        const char* table;
        int down;  // Down keys from the opening row to an empty one
        int up;    // Up keys from there to the row picked
        bool returnOnOk;
        std::function<std::string()> pending;
        const char* picked;  // after Up back to the opening row
    };
    UnitWeightGroup = 0;
    FrameWeight = "21.0";
    dlg.box[FrmCondition::Frame]->setText(QStringLiteral("  21.0"));
    EditFrameWeight = "21.0";
    const Case cases[] = {
        {"stresses", dlg.cmdStressReference, "sprStress", 2, 2, false,
         [] { return EditSigmaCa + "/" + EditSigmaSa; }, "5.0/160"},
        {"stresses, OK", dlg.cmdStressReference, "sprStress", 3, 3, true,
         [] { return EditSigmaCa + "/" + EditSigmaSa; }, "5.0/160"},
        {"frame weight", dlg.cmdWeightReference[0], "sprVolume", 4, 1, false,
         [] { return TrimBlanks(EditFrameWeight); }, "24.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditSigmaCa.clear();
        EditSigmaSa.clear();
        const std::string before = c.pending();
        bool seen = false;
        auto waiting = WhenFocusedIn<ReferenceDialog>([&](ReferenceDialog* d) {
            seen = true;
            EXPECT_EQ(Focused(), c.table);
            for (int i = 0; i < c.down; ++i) Key(Qt::Key_Down);
            {
                ScriptedMessages messages;
                messages.Expect("選択した行には値がありません。");
                if (c.returnOnOk) {
                    EXPECT_EQ(TabWalk(1), std::vector<std::string>{"cmdOK"});
                }
                Key(Qt::Key_Return);
                EXPECT_TRUE(messages.AllShown());
            }
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(c.pending(), before);
            if (c.returnOnOk) Key(Qt::Key_Tab, Qt::ShiftModifier);
            for (int i = 0; i < c.up; ++i) Key(Qt::Key_Up);
            Key(Qt::Key_Return);
            MustBeClosed(d);
        });
        QTest::keyClick(c.button, Qt::Key_Space);
        QApplication::processEvents();
        delete waiting;
        EXPECT_TRUE(seen);
        EXPECT_EQ(c.pending(), c.picked);
        dlg.activateWindow();
        QApplication::processEvents();
    }
    dlg.Command2->click();
}

// 標準枠スパン: the button Return presses is the one framed as the default.
// It opens with the table in the focus and パターンnに代入 of the pattern in
// use framed; a button Tab reaches takes the frame (and Return) while it
// holds the focus, and the frame goes back when the focus leaves the buttons.
// A Return held on a button assigns once.
TEST_F(DialogTest, StandardSpansFrameTheButtonReturnPresses) {
    struct Case {
        int column;      // of the results grid the engineer stands in
        int tabs;        // from the table
        const char* to;  // the button then holding the focus, "" for the table
        int pattern;     // that Return assigns to
    };
    const Case cases[] = {
        {1, 0, "", 1},
        {0, 0, "", 0},
        {1, 2, "cmdPattern(0)", 0},
        {0, 3, "cmdPattern(1)", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.column) + c.to);
        InitCompanion();
        window_->sprFrame->setCurrentCell(0, c.column);
        window_->cmdFrameSpan->setFocus(Qt::TabFocusReason);
        bool seen = false;
        auto waiting = WhenFocusedIn<FrmStandardSpan>([&](FrmStandardSpan* d) {
            seen = true;
            EXPECT_EQ(Focused(), "sprFrameSpan");
            EXPECT_TRUE(d->cmdPattern[static_cast<std::size_t>(c.column)]->isDefault());
            EXPECT_FALSE(d->cmdPattern[static_cast<std::size_t>(1 - c.column)]->isDefault());
            Key(Qt::Key_Down);  // the 300 or 400 section
            const std::vector<std::string> walk = {"chkSame", "cmdPattern(0)", "cmdPattern(1)"};
            EXPECT_EQ(TabWalk(c.tabs),
                      std::vector<std::string>(walk.begin(), walk.begin() + c.tabs));
            if (c.tabs > 0) {
                for (int p = 0; p < 2; ++p)
                    EXPECT_EQ(d->cmdPattern[static_cast<std::size_t>(p)]->isDefault(),
                              p == c.pattern)
                        << p;
            }
            if (c.column == 0 && c.tabs == 0)
                talvo::test::SaveShotIfAsked(d, "companion_standard_span_default");
            HoldReturn(3);
            MustBeClosed(d);
        });
        QTest::keyClick(window_->cmdFrameSpan, Qt::Key_Space);
        QApplication::processEvents();
        delete waiting;
        EXPECT_TRUE(seen);
        // One row down from the pattern's own section: 200 → 300, 300 → 400.
        EXPECT_EQ(TrimBlanks(PatWidth[c.pattern]), c.column == 0 ? "300" : "400");
        EXPECT_EQ(TrimBlanks(PatWidth[1 - c.pattern]), c.pattern == 0 ? "300" : "200");
        window_->activateWindow();
        QApplication::processEvents();
    }
}

// 条件設定: a text that holds no number is refused with a message that
// names the box and the range it takes; the box keeps the text, all of it
// selected, with the focus, to be put right. A click on OK refuses it once,
// and キャンセル is reached without another message. A number out of range
// gets the last accepted value back; a plus sign, which the design program's
// boxes refuse too, makes no number.
TEST_F(DialogTest, AnEntryWithoutANumberNamesItsBoxAndStays) {
    FrmCondition dlg(window_.get());
    dlg.show();
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    struct Case {
        int box;
        const char* typed;
        const char* message;  // nullptr: accepted
        const char* shown;    // the box's text afterwards
        const char* pending;
    };
    const Case cases[] = {
        {FrmCondition::Iron, "18O",
         "値が正しくありません。\r鉄筋の許容引張応力度 σsa には数値を入力してください。\r"
         "有効範囲（1～999）",
         "18O", "180"},
        {FrmCondition::Frame, "2e1",
         "値が正しくありません。\rのり枠の単位体積重量 γc には数値を入力してください。\r"
         "有効範囲（0.1～99.9）",
         "2e1", "24.0"},
        {FrmCondition::Distance, ".",
         "値が正しくありません。\rのり肩から崩壊円弧上端の距離 L3 "
         "には数値を入力してください。\r有効範囲（0～99.999）",
         ".", "0.000"},
        {FrmCondition::Concrete, "-5", "値が有効範囲にありません。\r有効範囲（0.1～99.9）", "8.0",
         "8.0"},
        {FrmCondition::Mass, "+18.5",
         "値が正しくありません。\r移動土塊の単位体積重量 γt には数値を入力してください。\r"
         "有効範囲（0.1～99.9）",
         "+18.5", "18.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QLineEdit* b = dlg.box[static_cast<std::size_t>(c.box)];
        ScriptedMessages messages;
        if (c.message) messages.Expect(c.message);
        messages.OnShow([&] {
            if (c.box != FrmCondition::Iron) return;
            std::unique_ptr<QMessageBox> shown(QtMessageSink::Build(messages.Shown().back(), &dlg));
            shown->show();
            QApplication::processEvents();
            talvo::test::SaveShotIfAsked(shown.get(), "companion_conditions_no_number_message");
            // The box shown took the activation; the scripted answer gives
            // it back as the closing box would.
            shown.reset();
            dlg.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dlg));
        });
        QTest::mouseClick(b, Qt::LeftButton);
        b->selectAll();
        QTest::keyClicks(b, c.typed);
        Key(Qt::Key_Tab);
        EXPECT_TRUE(messages.AllShown());
        EXPECT_EQ(b->text().trimmed().toStdString(), c.shown);
        EXPECT_EQ(ConditionPending(c.box), c.pending);
        if (c.message) {
            EXPECT_EQ(Focused(), b->objectName().toStdString());
            EXPECT_EQ(b->selectedText(), b->text());
            // Typed over, as the text selected is, the value goes in.
            QTest::keyClicks(b, c.pending);
        }
    }
    // The iron's box holding "18O": a click on OK refuses it once and
    // commits nothing; キャンセル then closes the dialog with no message.
    {
        QLineEdit* iron = dlg.box[FrmCondition::Iron];
        QTest::mouseClick(iron, Qt::LeftButton);
        iron->selectAll();
        QTest::keyClicks(iron, "18O");
        ScriptedMessages refusal;
        refusal.Expect(cases[0].message);
        QTest::mouseClick(dlg.Command1, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(refusal.Shown().size(), 1u);
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(Focused(), "txtIron");
        EXPECT_EQ(iron->text(), QStringLiteral("18O"));
    }
    ScriptedMessages none;
    QTest::mouseClick(dlg.Command2, Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(SigmaSa, "180");
    EXPECT_EQ(FrameWeight, "24.0");
    EXPECT_TRUE(ResultsKept());
}

}  // namespace
}  // namespace talvo::companion
