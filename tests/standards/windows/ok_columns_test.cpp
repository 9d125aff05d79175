// Every settings dialog's OK and every catalogue's 編集 OK, column by column:
// a distinct value typed into each cell or box reaches the table field its
// column heads, and no other; a design worked out with a changed bar table
// takes the bar's area from it. Each test runs twice: the numbers typed as
// the cells show them, and typed in full width (０ to ９ and ．), which must
// store the same numbers; names are typed as they are in both. Every number
// column types a 7 in some row, among other digits.
//
// The field each column must reach is named here from the table's own
// structure, never read off the dialog's descriptors.
#include <QTest>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "results/rebuild.h"
#include "shell/numtext.h"
#include "standards/windows/Catalogues.h"
#include "standards/windows/SettingsDialogs.h"
#include "standards/windows/dialog_fixture.h"
#include "support/filled_design.h"
#include "support/judged.h"

namespace talvo::test {
namespace {

// One column of a dialog: where row `row` of it is typed, what is typed
// there, and the table field that column stands for.
struct Column {
    const char* heading;
    int col = 0;                                // its grid column; 0 for a box
    std::function<QLineEdit*(int row)> box;     // its box in row `row`
    std::function<std::string(int row)> typed;  // half-width, as the cell shows its number
    std::function<double(int row)> number;      // the field, when the column holds a number
    std::function<std::string(int row)> name;   // the field, when it holds a name
};

std::string Num(double v, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}

// A column typed row r = 1.. with base + r × step, in `decimals` decimals.
std::function<std::string(int)> Series(double base, double step, int decimals) {
    return [=](int r) { return Num(base + r * step, decimals); };
}

double Stored(const std::string& text) {
    return NumVal(TrimBlanks(text));
}

enum class Digits { Half, Full };

// `text` with its digits and its point in full width.
std::string FullWidth(const std::string& text) {
    static const char* const kDigits[] = {"０", "１", "２", "３", "４",
                                          "５", "６", "７", "８", "９"};
    std::string out;
    for (const char c : text) {
        if (c >= '0' && c <= '9')
            out += kDigits[c - '0'];
        else if (c == '.')
            out += "．";
        else
            out += c;
    }
    return out;
}

class OkColumns : public DialogTest, public ::testing::WithParamInterface<Digits> {
protected:
    // A number as the engineer types it in this run.
    static std::string Typed(const std::string& half) {
        return GetParam() == Digits::Full ? FullWidth(half) : half;
    }
    static QString TypedQ(const std::string& half) { return QString::fromStdString(Typed(half)); }
    // Every row of every column typed as the engineer does: a cell opened,
    // typed over and left by Return; a box typed over and left by Tab.
    void TypeAll(Grid* grid, const std::vector<Column>& columns, int rows) {
        for (int r = 1; r <= rows; ++r) {
            for (const Column& c : columns) {
                SCOPED_TRACE(std::string(c.heading) + " row " + std::to_string(r));
                const QString text =
                    c.number ? TypedQ(c.typed(r)) : QString::fromStdString(c.typed(r));
                if (c.col > 0) {
                    EditCell(grid, c.col, r, text);
                } else {
                    QLineEdit* box = c.box(r);
                    Type(box, text);
                    QTest::keyClick(box, Qt::Key_Tab);
                    PumpEvents();
                }
            }
        }
    }
    static void ExpectAll(const std::vector<Column>& columns, int rows) {
        for (int r = 1; r <= rows; ++r) {
            for (const Column& c : columns) {
                const std::string where = std::string(c.heading) + " row " + std::to_string(r);
                if (c.number)
                    EXPECT_DOUBLE_EQ(c.number(r), NumVal(c.typed(r))) << where;
                else
                    EXPECT_EQ(c.name(r), c.typed(r)) << where;
            }
        }
    }
    Catalogue* ToEditMode(Catalogue* d) {
        Show(d);
        d->cmdEdit->click();
        PumpEvents();
        EXPECT_TRUE(d->InEditMode());
        return d;
    }
};

std::size_t At(int row) {
    return static_cast<std::size_t>(row - 1);
}

TEST_P(OkColumns, TheBarTableTakesEveryCellIntoItsOwnField) {
    const std::vector<Column> columns = {
        {"呼び名",
         1,
         {},
         [](int r) { return "Z" + Num(r, 0); },
         {},
         [](int r) { return RebarSpecTable[At(r)].Name; }},
        {"単位質量",
         2,
         {},
         Series(10.1, 1, 1),
         [](int r) { return RebarSpecTable[At(r)].UnitMass; },
         {}},
        {"公称直径",
         3,
         {},
         Series(30.2, 1, 1),
         [](int r) { return RebarSpecTable[At(r)].Diameter; },
         {}},
        {"公称断面積",
         4,
         {},
         Series(50.23, 1, 2),
         [](int r) { return RebarSpecTable[At(r)].Area; },
         {}},
        {"公称周長",
         5,
         {},
         Series(70.4, 1, 1),
         [](int r) { return RebarSpecTable[At(r)].Perimeter; },
         {}},
    };
    auto* d = Show(new FKikaku);
    TypeAll(d->sprStandard, columns, 12);
    PressOk();
    ASSERT_FALSE(Open());
    ExpectAll(columns, 12);
}

TEST_P(OkColumns, TheSnowRuleTakesEachBoxIntoItsOwnField) {
    auto* d = Show(new FSekisetu);
    const auto field = [](std::string& f) { return [&f](int) { return Stored(f); }; };
    const auto text = [](const char* t) { return [t](int) { return std::string(t); }; };
    const auto box = [](QLineEdit* b) { return [b](int) { return b; }; };
    const std::vector<Column> columns = {
        {"勾配 1", 0, box(d->Text1[0]), text("1.27"), field(SnowRule.GradientLimit[0]), {}},
        {"勾配 2", 0, box(d->Text1[1]), text("4.57"), field(SnowRule.GradientLimit[1]), {}},
        {"未満の積雪深", 0, box(d->Text2[0]), text("17"), field(SnowRule.DepthPercent[0]), {}},
        {"間の積雪深", 0, box(d->Text2[1]), text("37"), field(SnowRule.DepthPercent[1]), {}},
        {"以上の積雪深", 0, box(d->Text2[2]), text("75"), field(SnowRule.DepthPercent[2]), {}},
    };
    TypeAll(nullptr, columns, 1);
    PressOk();
    ASSERT_FALSE(Open());
    ExpectAll(columns, 1);
}

TEST_P(OkColumns, TheFormulasTakeEachBoxIntoItsOwnField) {
    auto* d = Show(new FSansyutu);
    // Row r is the span count r − 1; the four fractions of a row typed
    // 55 + 5(r − 1) on, all of them apart.
    const auto column = [&](const char* heading, std::array<QLineEdit*, 5>& boxes, int n,
                            std::array<std::int16_t, 5>& field) {
        return Column{heading,
                      0,
                      [&boxes](int r) { return boxes[At(r)]; },
                      [n](int r) { return Num(50 + 5 * r + n, 0); },
                      [&field](int r) { return static_cast<double>(field[At(r)]); },
                      {}};
    };
    const std::vector<Column> columns = {
        column("Mmax 分子", d->Text1, 0, SpanCoefficients.MmaxNum),
        column("Mmax 分母", d->Text2, 1, SpanCoefficients.MmaxDen),
        column("Smax 分子", d->Text3, 2, SpanCoefficients.SmaxNum),
        column("Smax 分母", d->Text4, 3, SpanCoefficients.SmaxDen),
    };
    TypeAll(nullptr, columns, 5);
    PressOk();
    ASSERT_FALSE(Open());
    ExpectAll(columns, 5);
}

TEST_P(OkColumns, TheStirrupSettingsTakeEachControlIntoItsOwnField) {
    StirrupDefaults.MaxHalfDepth = 1;
    StirrupDefaults.BarIndex = 2;
    auto* d = Show(new FStarrap);
    const auto box = [](QLineEdit* b) { return [b](int) { return b; }; };
    const auto text = [](const char* t) { return [t](int) { return std::string(t); }; };
    const auto field = [](std::int16_t& f) { return [&f](int) { return static_cast<double>(f); }; };
    const std::vector<Column> columns = {
        {"最小間隔", 0, box(d->Text1), text("127"), field(StirrupDefaults.MinSpacing), {}},
        {"最大間隔", 0, box(d->Text2), text("457"), field(StirrupDefaults.MaxSpacing), {}},
        {"丸め", 0, box(d->Text3), text("37"), field(StirrupDefaults.SpacingStep), {}},
        {"本数", 0, box(d->Text4), text("7"), field(StirrupDefaults.BarCount), {}},
    };
    TypeAll(nullptr, columns, 1);
    // The bar one size up by its arrow key, the half-depth limit off, the
    // second Sc formula.
    d->Text7->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(d->Text7, Qt::Key_Up);
    QTest::mouseClick(d->Check1, Qt::LeftButton, {}, QPoint(6, d->Check1->height() / 2));
    QTest::mouseClick(d->Option2, Qt::LeftButton, {}, QPoint(6, d->Option2->height() / 2));
    PumpEvents();
    PressOk();
    ASSERT_FALSE(Open());
    ExpectAll(columns, 1);
    EXPECT_EQ(StirrupDefaults.BarIndex, 3);
    EXPECT_EQ(StirrupDefaults.MaxHalfDepth, 0);
    EXPECT_EQ(StirrupDefaults.ScFormula, 1);
}

TEST_P(OkColumns, TheCountConditionsTakeEveryCellAndBoundIntoTheirOwnFields) {
    auto* d = Show(new FSyutekkin);
    const auto cell = [](const char* heading, int col, double base, std::array<std::string, 6>& f) {
        return Column{
            heading, col, {}, Series(base, 1, 0), [&f](int r) { return Stored(f[At(r)]); }, {}};
    };
    // Row r is the width class r − 1; the bounds rise with the classes, as
    // they must.
    const std::vector<Column> columns = {
        {"上限",
         0,
         [d](int r) { return d->Text4[At(r)]; },
         Series(39, 112, 0),
         [](int r) { return Stored(RebarCountRule.WidthClassMax[At(r)]); },
         {}},
        cell("箱抜き径 ロックボルト工", 1, 11, RebarCountRule.BoxOutDia[0]),
        cell("箱抜き径 グラウンドアンカー工", 2, 165, RebarCountRule.BoxOutDia[1]),
        cell("水平のあき", 3, 268, RebarCountRule.ClearSpacing),
        cell("最小かぶり", 4, 370, RebarCountRule.Cover),
    };
    TypeAll(d->sprCondition, columns, 6);
    PressOk();
    ASSERT_FALSE(Open());
    ExpectAll(columns, 6);
}

// The catalogues: each name and value typed in edit mode, 編集 OK pressed.
struct CatalogueCase {
    const char* caption;
    int workType;
    int weightGroup;
    std::function<Catalogue*()> make;
    std::vector<Column> columns;
};

std::vector<Column> NameAndValue(std::array<RefValue, 5>& table, double base, double step,
                                 int decimals) {
    return {{"名称",
             1,
             {},
             [](int r) { return "名" + Num(r, 0); },
             {},
             [&table](int r) { return table[At(r)].Name; }},
            {"値",
             2,
             {},
             Series(base, step, decimals),
             [&table](int r) { return Stored(table[At(r)].Value); },
             {}}};
}

TEST_P(OkColumns, EveryCatalogueTakesEveryCellIntoItsOwnField) {
    std::vector<CatalogueCase> cases = {
        {"鋼材の許容応力度",
         4,
         0,
         [] { return new FKouzai; },
         {{"鋼材",
           1,
           {},
           [](int r) { return "SDX" + Num(r, 0); },
           {},
           [](int r) { return SteelStressTable[At(r)].Name; }},
          {"τsa",
           2,
           {},
           Series(160, 11, 0),
           [](int r) { return Stored(SteelStressTable[At(r)].TauSa); },
           {}},
          {"σsa",
           3,
           {},
           Series(345, 13, 0),
           [](int r) { return Stored(SteelStressTable[At(r)].SigmaSa); },
           {}}}},
        {"引き抜きに対する安全率 (ロックボルト工)", 3, 0, [] { return new FHikiAnzen; },
         NameAndValue(PullOutSafetyTable[0], 1.5, 1.1, 1)},
        {"引き抜きに対する安全率 (グラウンドアンカー工)", 4, 0, [] { return new FHikiAnzen; },
         NameAndValue(PullOutSafetyTable[1], 3.2, 1.1, 1)},
        {"プレートの許容曲げ応力度", 4, 0, [] { return new Fmage; },
         NameAndValue(PlateStressTable, 111, 17, 0)},
    };
    for (int g = 0; g < 4; ++g)
        cases.push_back(
            {"単位体積重量", 0, g, [] { return new FJyuuryo; },
             NameAndValue(UnitWeightTable[static_cast<std::size_t>(g)], 10.3 + 20 * g, 1.1, 1)});
    for (const CatalogueCase& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + " " + std::to_string(c.weightGroup));
        InitAllTables();
        Design.WorkType = static_cast<std::int16_t>(c.workType);
        UnitWeightGroup = static_cast<std::int16_t>(c.weightGroup);
        Catalogue* d = ToEditMode(c.make());
        TypeAll(d->CatalogueGrid(), c.columns, 5);
        PressOk();
        EXPECT_FALSE(d->InEditMode());
        ExpectAll(c.columns, 5);
    }
}

TEST_P(OkColumns, TheFourStandardsTakeEveryCellAndNameIntoTheirOwnFields) {
    StandardTab = 0;
    auto* d = static_cast<FKijyunti*>(ToEditMode(new FKijyunti));
    const auto column = [](const char* heading, int col, double base, double step, int decimals,
                           int standard, std::string StressSet::*field) {
        return Column{
            heading,
            col,
            {},
            Series(base + standard * 10 * step, step, decimals),
            [standard, field](int r) {
                return Stored(AllowableStressTable[static_cast<std::size_t>(standard)][At(r)].*
                              field);
            },
            {}};
    };
    std::vector<std::vector<Column>> standards;
    for (int s = 0; s < 4; ++s) {
        standards.push_back({
            column("σck", 1, 23, 1, 0, s, &StressSet::SigmaCk),
            column("σca", 2, 40.3, 0.1, 1, s, &StressSet::SigmaCa),
            column("τca", 3, 0.13, 0.01, 2, s, &StressSet::TauCa),
            column("τoa", 4, 5.3, 0.1, 1, s, &StressSet::TauOa),
            column("σsa", 5, 603, 1, 0, s, &StressSet::SigmaSa),
        });
    }
    for (int s = 0; s < 4; ++s) {
        SCOPED_TRACE(s);
        d->SSTab1->SetTab(s);
        PumpEvents();
        TypeAll(d->sprStandard, standards[static_cast<std::size_t>(s)], 5);
        Type(d->Text7[static_cast<std::size_t>(s)], ("規格" + Num(s, 0)).c_str());
        QTest::keyClick(d->Text7[static_cast<std::size_t>(s)], Qt::Key_Tab);
        PumpEvents();
    }
    PressOk();
    EXPECT_FALSE(d->InEditMode());
    for (int s = 0; s < 4; ++s) {
        SCOPED_TRACE(s);
        ExpectAll(standards[static_cast<std::size_t>(s)], 5);
        EXPECT_EQ(StandardName[static_cast<std::size_t>(s)], "規格" + Num(s, 0));
    }
}

// The area typed for the bar a design uses is the area its checks take: the
// main anchor bar's τs = Q·1000 / (As·100) · Fs (to its one decimal) and each result row's
// provided As = count × area.
TEST_P(OkColumns, ADesignWorkedOutAfterTheBarTableTakesTheTypedArea) {
    FillDesign(0);
    Design.AncBarFs = "    1.5";
    Design.AncBarIndex = 1;  // D13, the bar of result rows the frame holds
    SetAllRecalc(true);
    test::RunResults();
    const int bar = Design.AncBarIndex;
    const std::string tauBefore = Design.AncBarTauS;
    ASSERT_FALSE(tauBefore.empty());
    const double area = 3.217;  // cm², so far from the bar's own
    ASSERT_GT(std::abs(RebarSpecTable[static_cast<std::size_t>(bar)].Area - area), 0.5);

    auto* d = Show(new FKikaku);
    EditCell(d->sprStandard, 4, bar + 1, TypedQ(Num(area, 3)));
    EditCell(d->sprStandard, 5, bar + 1, TypedQ("9.9"));  // the perimeter apart from it
    PressOk();
    ASSERT_FALSE(Open());
    test::RunResults();

    const double tau = NumVal(Design.YokoQ) * 1000.0 / (area * 100.0) * NumVal(Design.AncBarFs);
    EXPECT_NEAR(NumVal(Design.AncBarTauS), tau, 0.1) << tauBefore;
    EXPECT_NE(TrimBlanks(Design.AncBarTauS), TrimBlanks(tauBefore));
    int rows = 0;
    for (std::size_t k = 0; k < Design.KekkaAs.size(); ++k) {
        if (Design.KekkaBar[k] != bar || NumVal(Design.KekkaBarCount[k]) <= 0) continue;
        ++rows;
        EXPECT_NEAR(NumVal(Design.KekkaAs[k]), NumVal(Design.KekkaBarCount[k]) * area * 100, 0.051)
            << "row " << k;
    }
    EXPECT_GT(rows, 0);
}

INSTANTIATE_TEST_SUITE_P(TypedIn, OkColumns, ::testing::Values(Digits::Half, Digits::Full),
                         [](const ::testing::TestParamInfo<Digits>& info) {
                             return info.param == Digits::Full ? "FullWidthDigits"
                                                               : "HalfWidthDigits";
                         });

}  // namespace
}  // namespace talvo::test
