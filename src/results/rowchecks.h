// The checks of a result row, stated once: the bar count against the bars
// that fit across the frame, the provided area As against the required one,
// σs, σc, τc and τo against σsa, σca, τca and τoa, and the stirrup spacings
// against the stirrup settings. The results window's colours, the bar
// fitting, the section check's choice of stirrups, the stepping, the
// question before printing, page 1's result table and the chapters' check
// lines all take their verdicts from here; nothing else compares a row's
// value with its limit.
//
// Every comparison is the design's one (CompareNumbers, calc/workedfrom.h):
// a tie passes. The allowable stresses are compared as
// their entries hold them: whenever the row's set is worked out each entry
// is in its box's range, with no more decimals than the results window
// shows under its column, so that is the number the engineer reads there.
//
// A check whose value holds no number (the section check stopped before
// it) was not made: it does not pass. Every surface shows kNotWorkedOut in
// red in its place, the fitting goes on adding bars while it is not made,
// and the question before printing asks about it, as about a failed one.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "calc/workedfrom.h"
#include "results/resulttable.h"

namespace talvo {

enum class RowCheck { BarCount, Area, SigmaS, SigmaC, TauC, TauO, Pitch, PitchReq };
inline constexpr std::size_t kRowCheckCount = 8;

// What a check of a row is beside its comparison: the grid column of the
// value it judges, whether the fitting adds a bar while it does not hold (τc
// over τca is answered by stirrups, the spacings by the stirrup settings,
// the count is what the fitting chooses), and whether a print row on which it
// fails is asked about before printing (τc over τca, answered by stirrups,
// and the required spacing, only a guide to the adopted one, are not; a
// check not made is asked about whichever it is).
struct RowCheckRule {
    RowCheck check;
    ResultColumn column;
    bool addsBars;
    bool stopsPrint;
};
const std::array<RowCheckRule, kRowCheckCount>& RowCheckTable();

// The limits a set's rows are held against, read once for a set.
struct RowLimits {
    double requiredAs = 0;  // mm²
    // σsa, σca, τca, τoa; none where the entry holds no number.
    std::array<std::optional<double>, 4> allowables{};
    double minSpacing = 0, spacingCap = 0;  // mm
};
RowLimits RowLimitsOf(int set);

// How many bars of the row's bar size fit across its frame; 0 for a size
// outside the table.
int BarsThatFit(int set, int row);

// The verdict of one check of table row `row` of `set`:
//   - the count holds from 1 bar up to the bars that fit; 0 bars carry
//     nothing and hold nothing;
//   - As holds at the required area or above;
//   - each stress holds at its allowable or below;
//   - the adopted spacing holds at the minimum spacing or above; "Err" (the
//     bars and stirrups do not fit the section) fails; a row without a
//     spacing has none to fail;
//   - the required spacing of a row with stirrups holds from the minimum
//     spacing to the cap of its depth; "***", "Err" and none fail; a row
//     without stirrups requires none.
// `atLimit`: it holds with its value exactly at its limit.
struct RowVerdict {
    Verdict verdict = Verdict::NotMade;
    bool atLimit = false;
};
RowVerdict JudgeRowCheck(RowCheck check, int set, int row, const RowLimits& limits);
RowVerdict JudgeRowCheck(RowCheck check, int set, int row);

// Every check of the row, indexed by RowCheck (RowCheckTable's order).
using RowVerdicts = std::array<Verdict, kRowCheckCount>;
RowVerdicts JudgeRow(int set, int row);
inline Verdict VerdictOf(const RowVerdicts& verdicts, RowCheck check) {
    return verdicts[static_cast<std::size_t>(check)];
}

// The colour of a judged cell: red where its check does not hold, else the
// cell's mark (ResultColor: blue on a count the engineer stepped, otherwise
// plain black).
inline std::int32_t VerdictColor(Verdict v, std::int32_t mark) {
    return v == Verdict::Holds ? mark : ColorOut;
}

}  // namespace talvo
