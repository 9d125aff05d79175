/*
 * Holds the rules behind the standard-value setting dialogs: the deformed-bar table, design snow
 * depth, stirrup defaults, Mmax and Smax span coefficients, and main-rebar count conditions. For
 * each of these, a spec function gives the range of a box and a Texts function formats the stored
 * values for display. Ordering helpers keep paired or cascading bounds consistent while the
 * engineer edits. A Commit function refuses an incomplete set, writes the globals, and raises the
 * Recalc flags of the results the change affects.
 */
#include "standards/settingtables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "calc/conditions.h"
#include "report/engine/headings.h"
#include "shell/codec.h"
#include "shell/design.h"
#include "shell/globals.h"
#include "shell/message.h"
#include "shell/numtext.h"
#include "shell/tables.h"

namespace talvo::standards {

namespace {

// A 16-bit table value from a working text: its number to the nearest integer.
std::int16_t ToInt16(const std::string& text) {
    // Rounding comes before the clamp, so 12.5 gives 13 (halves round away from zero), and an
    // out-of-range number saturates at the int16 bounds instead of wrapping.
    const double v = std::round(NumVal(text));
    return static_cast<std::int16_t>(std::clamp(v, -32768.0, 32767.0));
}

std::string IntText(std::int16_t v) {
    return std::to_string(v);
}

}  // namespace

// ---- Deformed-bar table ----

FieldSpec RebarColumnSpec(int col) {
    // Columns follow RebarRowTexts: 2 is unit mass, 3 is diameter, 4 is area, and any other is the
    // perimeter. Decimals grow as the value shrinks: a unit mass of 0.56 shows 3 decimals, a
    // diameter of 12.7 shows 1, and an area of 0.7133 shows 4.
    FieldSpec s;
    s.check = FieldCheck::Range;
    s.places = 8;
    switch (col) {
        case 2:
        case 3:
            s.min = 0.001;
            s.max = 99.9;
            s.rangeMessage = "値が有効範囲にありません。(有効範囲　0.001～99.9)";
            s.decimalsFor = [](double v) { return v >= 10 ? 1 : v >= 1 ? 2 : 3; };
            break;
        case 4:
            s.min = 0.0001;
            s.max = 99.99;
            s.rangeMessage = "値が有効範囲にありません。(有効範囲　0.0001～99.99)";
            s.decimalsFor = [](double v) { return v >= 10 ? 2 : v >= 1 ? 3 : 4; };
            break;
        default:
            s.min = 0.1;
            s.max = 99.9;
            s.decimals = 1;
            s.rangeMessage = "値が有効範囲にありません。(有効範囲　0.1～99.9)";
            break;
    }
    return s;
}

std::array<std::string, 5> RebarRowTexts(int i) {
    // at() throws for a row outside the table instead of reading past it.
    const RebarSpec& r = RebarSpecTable.at(static_cast<std::size_t>(i));
    const double values[4] = {r.UnitMass, r.Diameter, r.Area, r.Perimeter};
    std::array<std::string, 5> out;
    out[0] = std::string(kBarNamePad) + r.Name;
    for (int k = 0; k < 4; ++k) {
        const FieldSpec spec = RebarColumnSpec(k + 2);
        // Makes the same choice as DecimalsOf in fields.cpp, which is file-local there.
        const int decimals = spec.decimalsFor ? spec.decimalsFor(values[k]) : spec.decimals;
        out[static_cast<std::size_t>(k + 1)] =
            report::NumToFixStr(values[k], -1E+308, 1, 8, decimals);
    }
    return out;
}

std::string CheckBarName(std::string_view typed) {
    // Leading blanks are dropped before measuring while trailing ones are kept; a name of blanks
    // only becomes empty.
    const std::size_t from = typed.find_first_not_of(' ');
    const std::string_view name =
        from == std::string_view::npos ? std::string_view() : typed.substr(from);
    // The length is counted in CP932 bytes, so a double-byte character counts twice. A name that
    // is too long is warned about but still stored, cut to kBarNameBytes.
    if (cp932::ByteCount(name) > kBarNameBytes)
        MsgBox(kBarNameTooLong, MsgButtons::Ok, MsgIcon::Exclamation);
    // Cut at a character boundary: never half of a double-byte character.
    return std::string(kBarNamePad) + cp932::CutToBytes(name, kBarNameBytes);
}

// Unlike CheckBarName, this trims both ends and adds no pad; it is the stored form and the
// emptiness test used by RebarTableComplete.
std::string BarNameOf(std::string_view cell) {
    return cp932::CutToBytes(TrimBlanks(cell), kBarNameBytes);
}

bool RebarTableComplete(const std::array<std::string, 12>& nameCells,
                        const std::array<std::array<std::string, 4>, 12>& numbers) {
    bool incomplete = false;
    // The loop stops after the first incomplete row, so one warning covers the whole table.
    for (std::size_t i = 0; i < 12 && !incomplete; ++i) {
        // A name of blanks only is as empty as no name.
        if (BarNameOf(nameCells[i]).empty()) incomplete = true;
        for (const std::string& t : numbers[i])
            if (t.empty()) incomplete = true;
    }
    return WarnIfIncomplete(incomplete);
}

bool CommitRebarTable(const std::array<std::string, 12>& nameCells,
                      const std::array<std::array<std::string, 4>, 12>& numbers) {
    // Nothing is written unless all 12 rows are complete, so a refused commit leaves the table as
    // it was.
    if (!RebarTableComplete(nameCells, numbers)) return false;
    for (std::size_t i = 0; i < 12; ++i) {
        RebarSpec& r = RebarSpecTable[i];
        r.Name = BarNameOf(nameCells[i]);
        r.UnitMass = NumVal(numbers[i][0]);
        r.Diameter = NumVal(numbers[i][1]);
        r.Area = NumVal(numbers[i][2]);
        r.Perimeter = NumVal(numbers[i][3]);
    }
    // The anchor bar step reads this table, so its τs is flagged for recomputation when the work
    // type is valid and the frame has no anchors. Rock-bolt designs also redo their loads, and the
    // results are always redone.
    if (calcfield::ValidWorkType(Design.WorkType) && !AnchoredFrame(Design)) RecalcAnchorBar = 1;
    if (RockBolts(Design)) RecalcLoad = 1;
    RecalcResult = 1;
    return true;
}

// ---- Design snow depth ----

FieldSpec SnowLimitSpec(int i) {
    // The range of limit i shifts by i/100: limit 0 takes 0.01 to 9.98 and limit 1 takes 0.02 to
    // 9.99.
    FieldSpec s = ValueSpec(i / 100.0 + 0.01, i / 100.0 + 9.98, 2, 2);
    s.refocusOnRefusal = true;
    return s;
}

FieldSpec SnowPercentSpec() {
    FieldSpec s = ValueSpec(0, 100, 0, 5);
    s.refocusOnRefusal = true;
    return s;
}

std::array<std::string, 5> SnowTexts() {
    return {FormatNum(SnowRule.GradientLimit[0], 2, 2), FormatNum(SnowRule.GradientLimit[1], 2, 2),
            FormatNum(SnowRule.DepthPercent[0], 5, 0), FormatNum(SnowRule.DepthPercent[1], 5, 0),
            FormatNum(SnowRule.DepthPercent[2], 5, 0)};
}

// Returns the index of the limit it rewrote, or -1 when none moved.
int OrderSnowLimits(std::array<std::string, 2>& limits, int edited) {
    if (edited != 0 && edited != 1) return -1;
    // An empty limit is not compared: the order is restored once both are filled.
    if (limits[0].empty() || limits[1].empty()) return -1;
    // Only a strictly increasing pair is left alone; equal limits are pushed apart as well.
    if (NumVal(limits[0]) < NumVal(limits[1])) return -1;
    const int other = 1 - edited;
    const FieldSpec range = SnowLimitSpec(other);
    // The other limit moves 0.01 past the edited one, clamped to its own range. For example, limit
    // 0 edited to 5.00 over a limit 1 of 4.00 sets limit 1 to 5.01.
    double moved = NumVal(limits[static_cast<std::size_t>(edited)]) + (edited == 0 ? 0.01 : -0.01);
    moved = std::clamp(moved, range.min, range.max);
    limits[static_cast<std::size_t>(other)] = FormatNum(NumStr(moved), 2, 2);
    return other;
}

bool CommitSnowRule(const std::array<std::string, 5>& texts) {
    // The texts are stored as they stand; SnowTexts formats them again for display.
    if (!WarnIfIncomplete(FirstEmpty({texts.begin(), texts.end()}) >= 0)) return false;
    SnowRule.GradientLimit = {texts[0], texts[1]};
    SnowRule.DepthPercent = {texts[2], texts[3], texts[4]};
    RecalcLoad = 1;
    RecalcForce = 1;
    return true;
}

// ---- Stirrup settings ----

FieldSpec StirrupSpec(int box) {
    // All three specs take whole numbers in five places: box 2 takes 1 to 100, box 3 takes 1 to
    // 99, and any other box takes 1 to 999.
    switch (box) {
        case 2:
            return ValueSpec(1, 100, 0, 5);
        case 3:
            return ValueSpec(1, 99, 0, 5);
        default:
            return ValueSpec(1, 999, 0, 5);
    }
}

std::array<std::string, 4> StirrupTexts() {
    return {FormatNum(IntText(StirrupDefaults.MinSpacing), 5, 0),
            FormatNum(IntText(StirrupDefaults.MaxSpacing), 5, 0),
            FormatNum(IntText(StirrupDefaults.SpacingStep), 5, 0),
            FormatNum(IntText(StirrupDefaults.BarCount), 5, 0)};
}

// The edited value wins. When the maximum falls below the minimum, the unedited value is set equal
// to the edited one and its index is returned (0 for the minimum, 1 for the maximum). Equal values
// count as ordered.
int OrderStirrupSpacing(std::string& minimum, std::string& maximum, bool minimumEdited) {
    if (NumVal(maximum) >= NumVal(minimum)) return -1;
    if (minimumEdited) {
        maximum = minimum;
        return 1;
    }
    minimum = maximum;
    return 0;
}

int StirrupBarIndex() {
    // A stored index outside the table is pinned to 0 to 11, the rows of the 12-row bar table.
    return std::clamp<int>(StirrupDefaults.BarIndex, 0, 11);
}

bool CommitStirrups(const std::array<std::string, 4>& texts, bool maxHalfDepth, int scFormula,
                    int barIndex) {
    if (!WarnIfIncomplete(FirstEmpty({texts.begin(), texts.end()}) >= 0)) return false;
    StirrupDefaults.MinSpacing = ToInt16(texts[0]);
    StirrupDefaults.MaxSpacing = ToInt16(texts[1]);
    StirrupDefaults.SpacingStep = ToInt16(texts[2]);
    StirrupDefaults.BarCount = ToInt16(texts[3]);
    StirrupDefaults.MaxHalfDepth = maxHalfDepth ? 1 : 0;
    // Any nonzero formula choice is stored as 1.
    StirrupDefaults.ScFormula = scFormula != 0 ? 1 : 0;
    // The picked bar is clamped in the same way as StirrupBarIndex, so the stored index stays
    // within 0 to 11.
    StirrupDefaults.BarIndex = static_cast<std::int16_t>(std::clamp(barIndex, 0, 11));
    RecalcResult = 1;
    return true;
}

// ---- Mmax and Smax formulas ----

FieldSpec SpanCoefficientSpec() {
    // Numerators and denominators alike are whole numbers from 1 to 99 in two places.
    return ValueSpec(1, 99, 0, 2);
}

std::array<std::string, 4> SpanRowTexts(int i) {
    const auto k = static_cast<std::size_t>(i);
    return {FormatNum(IntText(SpanCoefficients.MmaxNum.at(k)), 2, 0),
            FormatNum(IntText(SpanCoefficients.MmaxDen.at(k)), 2, 0),
            FormatNum(IntText(SpanCoefficients.SmaxNum.at(k)), 2, 0),
            FormatNum(IntText(SpanCoefficients.SmaxDen.at(k)), 2, 0)};
}

bool CommitSpanCoefficients(const std::array<std::array<std::string, 4>, 5>& rows) {
    // All 20 boxes must be filled before any coefficient is written.
    bool incomplete = false;
    for (const auto& row : rows)
        for (const std::string& t : row)
            if (t.empty()) incomplete = true;
    if (!WarnIfIncomplete(incomplete)) return false;
    for (std::size_t j = 0; j < 5; ++j) {
        SpanCoefficients.MmaxNum[j] = ToInt16(rows[j][0]);
        SpanCoefficients.MmaxDen[j] = ToInt16(rows[j][1]);
        SpanCoefficients.SmaxNum[j] = ToInt16(rows[j][2]);
        SpanCoefficients.SmaxDen[j] = ToInt16(rows[j][3]);
    }
    RecalcLoad = 1;
    RecalcForce = 1;
    return true;
}

// ---- Main-rebar count conditions ----

FieldSpec WidthBoundSpec(int c) {
    // The bound of class c ranges over 101+2c to 990+2c: class 0 takes 101 to 990 and class 5
    // takes 111 to 1000.
    FieldSpec s = ValueSpec(101 + 2 * c, 990 + 2 * c, 0, 4);
    s.empty = EmptyEntry::Restore;
    return s;
}

FieldSpec ConditionSpec() {
    FieldSpec s = ValueSpec(0, 999, 0, 9);
    s.empty = EmptyEntry::KeepLast;
    return s;
}

std::array<std::string, 5> CountRuleTexts(int c) {
    const auto k = static_cast<std::size_t>(c);
    return {FormatNum(RebarCountRule.WidthClassMax.at(k), 4, 0),
            FormatNum(RebarCountRule.BoxOutDia[0].at(k), 9, 0),
            FormatNum(RebarCountRule.BoxOutDia[1].at(k), 9, 0),
            FormatNum(RebarCountRule.ClearSpacing.at(k), 9, 0),
            FormatNum(RebarCountRule.Cover.at(k), 9, 0)};
}

std::string NextClassText(std::string_view bound) {
    // The next class starts one above this bound: a bound of 300 gives " 301 ～ 1000".
    return " " + NumStr(NumVal(TrimBlanks(bound)) + 1) + " ～ 1000";
}

std::vector<int> CascadeWidthBounds(std::array<std::string, 6>& bounds, int edited) {
    std::vector<int> moved;
    // Nothing moves for an index outside 0 to 5 or for an emptied bound.
    if (edited < 0 || edited > 5 || bounds[static_cast<std::size_t>(edited)].empty()) return moved;
    const auto move = [&](int j, double value) {
        const FieldSpec range = WidthBoundSpec(j);
        bounds[static_cast<std::size_t>(j)] = NumStr(std::clamp(value, range.min, range.max));
        moved.push_back(j);
    };
    // Down: each bound below the one above it, which may just have moved.
    double upper = NumVal(bounds[static_cast<std::size_t>(edited)]);
    // Each lower bound that reaches the one above it is set 2 below it. For example, editing class
    // 2 to 400 over a class 1 of 450 and a class 0 of 399 sets class 1 to 398 and then class 0 to
    // 396.
    for (int j = edited - 1; j >= 0; --j) {
        const std::string& t = bounds[static_cast<std::size_t>(j)];
        if (t.empty()) continue;
        if (NumVal(t) >= upper) move(j, upper - 2);
        // The bound is read back after any move, so the next one is compared with the clamped
        // value; an empty bound is skipped and the last filled one carries over.
        upper = NumVal(bounds[static_cast<std::size_t>(j)]);
    }
    // Up to class 4: each bound above the one below it. The last class ends
    // at 1000 whatever its bound holds, and is never moved.
    double lower = NumVal(bounds[static_cast<std::size_t>(edited)]);
    for (int j = edited + 1; j <= 4; ++j) {
        const std::string& t = bounds[static_cast<std::size_t>(j)];
        if (t.empty()) continue;
        // Skipping an empty bound keeps the comparison with the last filled bound below it.
        if (NumVal(t) <= lower) move(j, lower + 2);
        lower = NumVal(bounds[static_cast<std::size_t>(j)]);
    }
    // Returns the indices of the bounds rewritten, the downward ones first.
    return moved;
}

bool CommitRebarCountRule(const std::array<std::array<std::string, 5>, 6>& rows) {
    bool incomplete = false;
    for (const auto& row : rows)
        for (const std::string& t : row)
            if (TrimBlanks(t).empty()) incomplete = true;
    if (!WarnIfIncomplete(incomplete)) return false;
    for (std::size_t c = 0; c < 6; ++c) {
        RebarCountRule.WidthClassMax[c] = TrimBlanks(rows[c][0]);
        RebarCountRule.BoxOutDia[0][c] = TrimBlanks(rows[c][1]);
        RebarCountRule.BoxOutDia[1][c] = TrimBlanks(rows[c][2]);
        RebarCountRule.ClearSpacing[c] = TrimBlanks(rows[c][3]);
        RebarCountRule.Cover[c] = TrimBlanks(rows[c][4]);
    }
    RecalcResult = 1;
    return true;
}

}  // namespace talvo::standards
