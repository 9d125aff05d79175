#include "results/resulttable.h"

#include "calc/conditions.h"
#include "results/designchecks.h"
#include "results/requiredentries.h"
#include "results/rowaccess.h"
#include "results/rowchecks.h"
#include "shell/globals.h"
#include "shell/numtext.h"
#include "shell/tables.h"

namespace talvo {

using results_detail::BarName;
using results_detail::GridRow;

bool ValidResultRow(int set, int row) {
    return (set == 0 || set == 1) && row >= kRowsPerSet * set && row < kRowsPerSet * (set + 1);
}

std::int32_t& CellColor(int set, int column, int row) {
    return ResultColor[static_cast<std::size_t>(set)][static_cast<std::size_t>(column - 1)]
                      [static_cast<std::size_t>(GridRow(set, row))];
}

bool SingleSetMode(const DesignData& d) {
    return OneResultSet(d);
}

bool SingleSetMode() {
    return SingleSetMode(Design);
}

std::string SingleSetCaption() {
    return HorizontalBeamsOnly(Design) ? "横　枠" : "縦　横";
}

namespace {

const std::string kNone;

// The design forces of a set of the design `d` for its work type; none for
// a work type outside the per-type arrays.
const std::string& ForceOf(const DesignData& d, int set, const std::array<std::string, 5>& tate,
                           const std::array<std::string, 5>& yoko, const std::string& common) {
    if (SectionShared(d)) return common;
    const int t = d.WorkType;
    if (t < 0 || t > 4) return kNone;
    return set == 0 ? tate[static_cast<std::size_t>(t)] : yoko[static_cast<std::size_t>(t)];
}

// A number in its cell: FormatNum's form with `places`, or, when its
// integer part runs past the `room` its cell shows (the characters the
// cell's width holds, less the decimals), "*"s filling that room: a number
// the cell cut at its left would read as another one. The rooms are those of
// the window's cells; the pages fit their places by the same rule.
std::string CellNum(std::string_view text, int places, int decimals, int room) {
    return FitToPlace(FormatNum(text, places, decimals), room, 0);
}

// A design force as the window shows it: a value not worked out (no number
// in its text) stays empty, never a 0.00.
std::string ForceText(const std::string& value) {
    if (!HoldsNumber(value)) return "";
    return CellNum(FormatPattern(value, "0.00"), 5, 2, 5);
}

}  // namespace

const std::string& SetMmax(const DesignData& d, int set) {
    return ForceOf(d, set, d.TateMmax, d.YokoMmax, d.DesignMmax);
}

const std::string& SetSmax(const DesignData& d, int set) {
    return ForceOf(d, set, d.TateSmax, d.YokoSmax, d.DesignSmax);
}

const std::string& SetMmax(int set) {
    return SetMmax(Design, set);
}

const std::string& SetSmax(int set) {
    return SetSmax(Design, set);
}

double SetRequiredAs(int set) {
    if (SectionShared(Design)) return Design.DesignAsReq;
    return Design.RequiredAs[set == 0 ? 0 : 1];
}

ResultRowCells KekkaRowCells(const Judgement& judged, int set, int row) {
    ResultRowCells cells{};
    if (!ValidResultRow(set, row)) return cells;
    // A set not worked out chose no bars either: a bar and a count beside
    // the empty results would read as a section that was checked.
    if (ResultSetNotWorkedOut(judged, set)) return cells;
    const auto k = static_cast<std::size_t>(row);
    const DesignData& d = Design;
    const bool stirrups = d.KekkaStirrupBar[k] != kNoStirrup;
    cells[ColBar - 1].text = BarName(d.KekkaBar[k]);
    cells[ColBarCount - 1].text = CellNum(d.KekkaBarCount[k], 3, 0, 3);
    cells[ColAs - 1].text = CellNum(d.KekkaAs[k], 6, 1, 5);
    cells[ColSigmaS - 1].text = CellNum(d.KekkaSigmaS[k], 6, 1, 5);
    cells[ColSigmaC - 1].text = CellNum(d.KekkaSigmaC[k], 6, 2, 3);
    cells[ColTauC - 1].text = CellNum(d.KekkaTauC[k], 6, 3, 2);
    cells[ColTauO - 1].text = CellNum(d.KekkaTauO[k], 6, 2, 3);
    // The judged cells take the colours of the row's checks, and one that
    // could not be made shows it, never a blank that would read as nothing
    // to judge.
    const RowVerdicts verdicts = JudgeRow(set, row);
    if (stirrups) {
        cells[ColStirrupBar - 1].text = BarName(d.KekkaStirrupBar[k]);
        cells[ColStirrupCount - 1].text = CellNum(d.KekkaStirrupCount[k], 3, 0, 3);
    }
    // The spacings keep their stored texts ("Err", "***" and all) while
    // they fit.
    cells[ColPitch - 1].text = FitToPlace(d.KekkaStirrupPitch[k], 4, 0);
    cells[ColPitchReq - 1].text = stirrups ? "[" + FitToPlace(d.KekkaStirrupPitchReq[k], 3, 0) + "]"
                                           : std::string(kNoSpacingRequired);
    for (int c = 1; c <= kResultColumns; ++c) cells[c - 1].color = CellColor(set, c, row);
    for (const RowCheckRule& rule : RowCheckTable()) {
        const Verdict v = VerdictOf(verdicts, rule.check);
        ResultCell& cell = cells[static_cast<std::size_t>(rule.column - 1)];
        if (v == Verdict::NotMade) cell.text = kNotWorkedOut;
        cell.color = VerdictColor(v, cell.color);
    }
    return cells;
}

ResultDisplays ResultDisplaysOf(const Judgement& judged, int set) {
    ResultDisplays out;
    out.mmax = ForceText(SetMmax(set));
    out.smax = ForceText(SetSmax(set));
    out.requiredAs = CellNum(FormatPattern(SetRequiredAs(set), "0.0"), 6, 1, 5);
    out.allowables = {CellNum(Design.SigmaSa, 6, 0, 6), CellNum(Design.SigmaCa, 6, 1, 4),
                      CellNum(Design.TauCa, 6, 2, 3), CellNum(Design.TauOa, 6, 1, 4)};
    out.unmade = ResultSetNotWorkedOut(judged, set);
    if (!out.unmade) return out;
    // Each value by what it reads: a moment that stands is shown though the
    // shear or an allowable of its set is not given.
    if (SetValueShownNotWorkedOut(judged, set, SetValue::Mmax)) out.mmax = kNotWorkedOut;
    if (SetValueShownNotWorkedOut(judged, set, SetValue::Smax)) out.smax = kNotWorkedOut;
    if (SetValueShownNotWorkedOut(judged, set, SetValue::RequiredAs))
        out.requiredAs = kNotWorkedOut;
    return out;
}

bool SetValueShownNotWorkedOut(const Judgement& judged, int set, SetValue value) {
    if (!ResultSetNotWorkedOut(judged, set)) return false;
    const auto unworked = [&](SetValue v, const std::string& text) {
        return !HoldsNumber(text) || judged.SetValueNotWorkedOut(set, v);
    };
    switch (value) {
        case SetValue::Mmax:
            return unworked(SetValue::Mmax, SetMmax(set));
        case SetValue::Smax:
            return unworked(SetValue::Smax, SetSmax(set));
        case SetValue::RequiredAs:
            return unworked(SetValue::Mmax, SetMmax(set)) ||
                   judged.SetValueNotWorkedOut(set, SetValue::RequiredAs);
        case SetValue::Rows:
            break;
    }
    return true;
}

void EmptyRowResults(const Judgement& judged, int set, int row) {
    if (!ValidResultRow(set, row)) return;
    const auto k = static_cast<std::size_t>(row);
    DesignData& d = Design;
    const bool notGiven = judged.SetValueNotWorkedOut(set, SetValue::Rows);
    const bool unchecked = notGiven || !HoldsNumber(SetMmax(set)) || !HoldsNumber(SetSmax(set));
    if (!unchecked && NumVal(d.KekkaBarCount[k]) != 0) return;
    // Nothing was checked, so nothing is marked either. The count fitted
    // against allowables or forces not given stays as the fit left it: a set
    // not worked out shows and prints no bars at all (ResultSetNotWorkedOut).
    if (notGiven)
        for (int c = 1; c <= kResultColumns; ++c) CellColor(set, c, row) = 0;
    // No bar has an area all the same: 0.0, short of the required one.
    if (unchecked) d.KekkaAs[k].clear();
    d.KekkaSigmaS[k].clear();
    d.KekkaSigmaC[k].clear();
    d.KekkaTauC[k].clear();
    d.KekkaTauO[k].clear();
    d.KekkaStirrupBar[k] = kNoStirrup;
    d.KekkaStirrupCount[k].clear();
    d.KekkaStirrupPitch[k].clear();
    d.KekkaStirrupPitchReq[k].clear();
    // The stirrup pages follow the stirrup bar: a row without one has none.
    StirrupNeeded[static_cast<std::size_t>(set)][static_cast<std::size_t>(GridRow(set, row))] =
        false;
}

}  // namespace talvo
